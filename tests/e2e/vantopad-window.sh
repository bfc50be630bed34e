#!/usr/bin/env bash
# End to end: the installed Vantopad under Xvfb in a throw-away home, with a tel: handler that
# writes down what it receives. Types a number, presses the call key and checks the exact URL the
# handler got; then starts the program a second time and checks that the first window comes
# forward while the second process exits.
#   vantopad-window.sh BUILD_DIR   (installs the build into a temporary prefix)
#   vantopad-window.sh PROGRAM     (a vantopad installed or unpacked in PREFIX/bin)
set -euo pipefail
program=
if [ -d "$1" ]; then build=$(cd "$1" && pwd); else program=$(realpath "$1"); fi

work=$(mktemp -d)
pids=()
cleanup() {
  for file in "$work"/*.pid; do [ -f "$file" ] && pids+=("$(cat "$file")"); done
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "vantopad-window: $*" >&2; [ -f "$work/vantopad.log" ] && tail -20 "$work/vantopad.log" >&2; exit 1; }

# An X client waits for its server without a bound; none may hold the test up for long.
xdotool() { timeout 10 xdotool "$@"; }
xwininfo() { timeout 10 xwininfo "$@"; }

# Waits up to $1 seconds for the command to succeed.
within() {
  local seconds=$1; shift
  local deadline=$((SECONDS + seconds))
  until "$@"; do
    [ $SECONDS -lt $deadline ] || return 1
    sleep 0.1
  done
}

if [ -z "$program" ]; then
  cmake --install "$build" --prefix "$work/prefix" >/dev/null
  program="$work/prefix/bin/vantopad"
fi
prefix=$(dirname "$(dirname "$program")")

export HOME="$work/home"
export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share"
export XDG_CONFIG_DIRS="$work/etc" XDG_DATA_DIRS="$prefix/share:/usr/share"
export XDG_RUNTIME_DIR="$work/runtime"
unset XDG_CURRENT_DESKTOP DESKTOP_SESSION WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb
unset LC_ALL
export LANG=C.UTF-8 LC_TELEPHONE=en_US.UTF-8
mkdir -p "$XDG_CONFIG_HOME/vantopad" "$XDG_DATA_HOME/applications" "$XDG_RUNTIME_DIR" "$work/etc"
chmod 700 "$XDG_RUNTIME_DIR"

# The release note was seen on an earlier launch, so nothing covers the keypad.
printf '[General]\nopenedYet0556="YES"\n' > "$XDG_CONFIG_HOME/vantopad/com.vantopadDefaults.ini"

cat > "$work/dialler" <<SCRIPT
#!/bin/sh
printf '%s\n' "\$1" >> "$work/dialled"
SCRIPT
chmod +x "$work/dialler"
cat > "$XDG_DATA_HOME/applications/test-dialler.desktop" <<ENTRY
[Desktop Entry]
Type=Application
Name=Test Dialler
Exec=$work/dialler %u
MimeType=x-scheme-handler/tel;
ENTRY
xdg-mime default test-dialler.desktop x-scheme-handler/tel

# Xvfb writes its display number, then a line end, once it listens: the number is read only
# when the line is whole, from a descriptor only Xvfb holds. -noreset: the server does not start
# over each time its last client leaves, between two of the calls below.
Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 -nolisten tcp 3>"$work/displayfd" \
  >"$work/xvfb.log" 2>&1 &
pids+=($!)
display_written() { IFS= read -r display_number 2>/dev/null <"$work/displayfd" && [ -n "$display_number" ]; }
within 10 display_written || fail "Xvfb did not start"
IFS= read -r display_number <"$work/displayfd"
[[ $display_number =~ ^[0-9]+$ ]] || fail "Xvfb wrote '$display_number' for its display"
export DISPLAY=":$display_number"

run_session() {
  set -euo pipefail
  "$program" >"$work/vantopad.log" 2>&1 &
  local first=$!
  echo "$first" > "$work/first.pid"
  find_window() { xdotool search --onlyvisible --classname vantopad 2>/dev/null | head -1; }
  window_shown() { [ -n "$(find_window)" ]; }
  within 20 window_shown || fail "the Vantopad window did not appear"
  local window
  window=$(find_window)
  # The launch check has ended once it logs; keys typed before are taken all the same.
  within 20 grep -q "method finished running" "$work/vantopad.log" || fail "the launch did not end"

  xdotool windowfocus --sync "$window"
  xdotool type --delay 40 "5551234567"
  within 5 grep -q "countryCode = US" "$work/vantopad.log" || fail "the keys did not reach Vantopad"
  xdotool key Return
  within 15 test -s "$work/dialled" || fail "the tel: handler got nothing"
  [ "$(cat "$work/dialled")" = "tel:555-123-4567" ] ||
    fail "the handler got '$(cat "$work/dialled")' instead of tel:555-123-4567"

  # The call hid the window. Put another window on top, then start Vantopad again: it must hand
  # over and exit, and the first window must come back on top (xwininfo lists the topmost first).
  xmessage -name other "other window" &
  local other=$!
  echo "$other" > "$work/other.pid"
  other_shown() { [ -n "$(xdotool search --onlyvisible --name other 2>/dev/null | head -1)" ]; }
  within 10 other_shown || fail "the other window did not appear"
  topmost() { xwininfo -root -children | awk '/^ +0x/ && !/1x1\+/ { print $1; exit }'; }
  xdotool windowraise "$(xdotool search --onlyvisible --name other | head -1)"
  local hex
  hex=$(printf '0x%x' "$window")
  [ "$(topmost)" != "$hex" ] || fail "the other window is not on top to begin with"
  timeout 10 "$program" >"$work/second.log" 2>&1 ||
    fail "the second start did not exit by itself"
  first_on_top() { [ "$(topmost)" = "$hex" ]; }
  within 10 first_on_top || fail "the first window did not come forward"
  [ "$(xdotool search --class vantopad | wc -l)" -ge 1 ] || fail "the first window is gone"
  kill -0 "$first" || fail "the first Vantopad quit"
  kill "$other" "$first" 2>/dev/null || true
  echo "vantopad-window: passed"
}
export -f run_session within fail xdotool xwininfo
export work program
dbus-run-session -- bash -c run_session
