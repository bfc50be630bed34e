#!/usr/bin/env bash
# Both programs answer --help and --version, and refuse an unknown option or a stray argument
# with a one-line message and the usage on standard error and status 2, without starting: not
# even while an instance runs, which a start that went ahead would bring forward (and exit 0).
# Vantopad takes the vantop:// link the desktop passes it. The answers need no display: they are
# given with no DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM at all, even when Qt's own options on
# the command line name a platform.
#   command-line.sh VANTOPAD VPDIALER VERSION
set -euo pipefail
vantopad=$1 vpdialer=$2 version=$3

command -v dbus-run-session >/dev/null || { echo "command-line: SKIP: no dbus-run-session" >&2; exit 77; }
# On a session bus of its own, which ends with the script.
if [ -z "${VP_COMMAND_LINE_BUS:-}" ]; then
  VP_COMMAND_LINE_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi

work=$(mktemp -d)
primary=
cleanup() {
  if [ -n "$primary" ]; then kill "$primary" 2>/dev/null || true; wait "$primary" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

export HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime"
export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

failures=0
fail() { echo "command-line: $*" >&2; failures=$((failures + 1)); }

# check NAME STATUS STDOUT_PATTERN STDERR_PATTERN PROGRAM ARGS...: runs the program for at most
# ten seconds and compares its status, and its output with extended regular expressions ('' for
# "empty", '*' for anything).
check() {
  local name=$1 want=$2 out_pattern=$3 err_pattern=$4; shift 4
  local got=0
  timeout 10 "$@" >"$work/out" 2>"$work/err" </dev/null || got=$?
  if [ "$got" = 124 ]; then fail "$name: did not exit within 10 s (it started)"; return; fi
  [ "$got" = "$want" ] || fail "$name: exit status $got instead of $want"
  matches() {
    case "$2" in
      '') [ ! -s "$1" ] ;;
      '*') true ;;
      *) grep -Eq -- "$2" "$1" ;;
    esac
  }
  matches "$work/out" "$out_pattern" || fail "$name: standard output does not match '$out_pattern':
$(head -5 "$work/out")"
  matches "$work/err" "$err_pattern" || fail "$name: standard error does not match '$err_pattern':
$(head -5 "$work/err")"
  if [ "$want" = 2 ]; then
    # The message is the first line, and one line; the usage follows.
    [ "$(sed -n 2p "$work/err")" = "" ] || fail "$name: the message is longer than one line"
    grep -q '^Usage: ' "$work/err" || fail "$name: no usage on standard error"
  fi
}

cases() {
  local program=$1 name=$2 base
  base=$(basename "$program")
  check "$base --version" 0 "^$name $version\$" '' "$program" --version
  check "$base -v" 0 "^$name $version\$" '' "$program" -v
  check "$base --help" 0 "^Usage: (.*/)?$base \[options\]" '' "$program" --help
  check "$base --help lists --version" 0 '^ +-v, --version +' '' "$program" --help
  check "$base --help-all lists Qt's options" 0 '^ +--platform <' '' "$program" --help-all
  check "$base --bogus" 2 '' "^$base: Unknown option 'bogus'\.\$" "$program" --bogus
  check "$base -x" 2 '' "^$base: Unknown option 'x'\.\$" "$program" -x
  check "$base stray" 2 '' "^$base: Unexpected argument 'stray'\.\$" "$program" stray
  check "$base tel:123" 2 '' "^$base: Unexpected argument 'tel:123'\.\$" "$program" tel:123
  check "$base --version --bogus" 2 '' "^$base: Unknown option 'bogus'\.\$" "$program" --version --bogus
  # Qt's options are Qt's: taken with one dash or two, with their values, and never refused.
  check "$base -platform xcb --version" 0 "^$name $version\$" '' "$program" -platform xcb --version
  check "$base --style=fusion --help" 0 "^Usage: " '' "$program" --style=fusion --help
  check "$base -reverse -display :9 --bogus" 2 '' "^$base: Unknown option 'bogus'\.\$" \
    "$program" -reverse -display :9 --bogus
  check "$base -qwindowtitle stray stray" 2 '' "^$base: Unexpected argument 'stray'\.\$" \
    "$program" -qwindowtitle stray stray
}

run_all() {
  cases "$vantopad" Vantopad
  cases "$vpdialer" VPDialer
  check "vpdialer vantop://" 2 '' "^vpdialer: Unexpected argument 'vantop://'\.\$" "$vpdialer" vantop://
  check "vantopad vantop:// vantop://" 2 '' "^vantopad: Unexpected argument 'vantop://'\.\$" \
    "$vantopad" vantop:// vantop://
  check "vantopad --help names the link" 0 'vantop://' '' "$vantopad" --help

  # What comes from outside is written escaped, as the log writes it, and cut: no escape sequence
  # reaches the terminal and no argument fills it. A link over 64 KiB is refused as such.
  local long_link long_stray
  long_link="vantop://$(head -c $((120 * 1024)) /dev/zero | tr '\0' 'a')"
  long_stray=$(head -c $((120 * 1024)) /dev/zero | tr '\0' 'b')
  check "vantopad an escape sequence" 2 '' \
    "^vantopad: Unexpected argument 'vantop://\\\\x1b\]0;PWNED\\\\x07\\\\x1b\[2J'\.\$" \
    "$vantopad" $'vantop://\e]0;PWNED\a\e[2J'
  if grep -q $'[\e\a]' "$work/err"; then fail "vantopad an escape sequence: raw control characters on standard error"; fi
  check "vantopad a 120 KiB link" 2 '' "^vantopad: The link is longer than 64 KiB\.\$" \
    "$vantopad" "$long_link"
  check "vpdialer a 120 KiB argument" 2 '' "^vpdialer: Unexpected argument 'b{1900,2000}…\$" \
    "$vpdialer" "$long_stray"
  [ "$(wc -c <"$work/err")" -lt 8192 ] || fail "vpdialer a 120 KiB argument: $(wc -c <"$work/err") bytes on standard error"

  # With Vantopad running, a refused command line still exits 2 (it did not hand over), and the
  # accepted forms hand over to the running window and exit 0.
  QT_QPA_PLATFORM=offscreen "$vantopad" >"$work/primary.log" 2>&1 &
  primary=$!
  # Its launch sequence has ended once it logs this line; it listens from before.
  local tries=0
  until grep -q "method finished running" "$work/primary.log"; do
    tries=$((tries + 1))
    kill -0 "$primary" 2>/dev/null || { fail "the first Vantopad ended: $(tail -3 "$work/primary.log")"; return; }
    [ $tries -lt 200 ] || { fail "the first Vantopad did not start within 20 s"; return; }
    sleep 0.1
  done
  check "vantopad --bogus beside a running one" 2 '' "^vantopad: Unknown option 'bogus'\.\$" "$vantopad" --bogus
  check "vantopad stray beside a running one" 2 '' "^vantopad: Unexpected argument 'stray'\.\$" "$vantopad" stray
  check "vantopad vantop://x beside a running one" 0 '*' '*' env QT_QPA_PLATFORM=offscreen "$vantopad" vantop://x
  check "vantopad beside a running one" 0 '*' '*' env QT_QPA_PLATFORM=offscreen "$vantopad"
  kill -0 "$primary" 2>/dev/null || fail "the first Vantopad did not keep running"
}

run_all
if [ $failures -ne 0 ]; then
  echo "command-line: $failures checks failed" >&2
  exit 1
fi
echo "command-line: passed"
