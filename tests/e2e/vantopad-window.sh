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

test_name=vantopad-window
source "$(dirname "$(realpath "$0")")/x11-session.sh"

if [ -z "$program" ]; then
  cmake --install "$build" --prefix "$work/prefix" >/dev/null
  program="$work/prefix/bin/vantopad"
fi
use_throwaway_home "$(dirname "$(dirname "$program")")/share"
register_tel_recorder
start_xvfb

run_session() {
  set -euo pipefail
  # The launch check has ended once it logs; keys typed before are taken all the same.
  start_vantopad "$program" first
  local first window
  first=$(cat "$work/first.pid")
  window=$(vantopad_window)

  xdotool windowfocus --sync "$window"
  xdotool type --delay 40 "5551234567"
  wait_for 5 grep -q "countryCode = US" "$work/vantopad.log" || fail "the keys did not reach Vantopad"
  xdotool key Return
  wait_for 15 test -s "$work/dialled" || fail "the tel: handler got nothing"
  [ "$(cat "$work/dialled")" = "tel:555-123-4567" ] ||
    fail "the handler got '$(cat "$work/dialled")' instead of tel:555-123-4567"

  # The call hid the window. Put another window on top, then start Vantopad again: it must hand
  # over and exit, and the first window must come back on top (xwininfo lists the topmost first).
  xmessage -name other "other window" &
  local other=$!
  echo "$other" > "$work/other.pid"
  other_shown() { [ -n "$(xdotool search --onlyvisible --name other 2>/dev/null | head -1)" ]; }
  wait_for 10 other_shown || fail "the other window did not appear"
  topmost() { xwininfo -root -children | awk '/^ +0x/ && !/1x1\+/ { print $1; exit }'; }
  xdotool windowraise "$(xdotool search --onlyvisible --name other | head -1)"
  local hex
  hex=$(printf '0x%x' "$window")
  [ "$(topmost)" != "$hex" ] || fail "the other window is not on top to begin with"
  timeout 10 "$program" >"$work/second.log" 2>&1 ||
    fail "the second start did not exit by itself"
  first_on_top() { [ "$(topmost)" = "$hex" ]; }
  wait_for 10 first_on_top || fail "the first window did not come forward"
  [ "$(xdotool search --class vantopad | wc -l)" -ge 1 ] || fail "the first window is gone"
  kill -0 "$first" || fail "the first Vantopad quit"
  kill "$other" "$first" 2>/dev/null || true
  echo "vantopad-window: passed"
}
export -f run_session
export program
dbus-run-session -- bash -c run_session
