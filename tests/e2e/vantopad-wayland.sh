#!/usr/bin/env bash
# End to end under Wayland: Vantopad as a native Wayland client of a headless sway takes a
# number typed with wtype and hands it, on Return, to the desktop's tel: handler; a second start
# hands over to the running window and exits.
# Usage: vantopad-wayland.sh VANTOPAD
set -euo pipefail
test_name="vantopad-wayland"
[ $# -eq 1 ] || { echo "usage: vantopad-wayland.sh VANTOPAD" >&2; exit 2; }
vantopad=$(realpath "$1")
[ -x "$vantopad" ] || { echo "$test_name: $vantopad is not a program" >&2; exit 1; }
source "$(dirname "$(realpath "$0")")/wayland-session.sh"
as_user test -x "$vantopad" || skip "the desktop's user cannot run $vantopad (its folders are closed)"

start_as_user "$work/vantopad.log" "$vantopad"
vantopad_pid=$last_pid
wait_for 20 app_window com.vantopad.Vantopad || fail "Vantopad's window did not appear"
wait_for 10 app_focused com.vantopad.Vantopad || fail "Vantopad's window did not get the focus"
check_no_gl_driver "$vantopad_pid" Vantopad
# The launch check has ended once it logs; keys typed before are taken all the same.
wait_for 20 grep -q "method finished running" "$work/vantopad.log" || fail "the launch did not end"

dial_by_keyboard "$work/vantopad.log"

# A second start reaches the first through the session bus and exits by itself.
as_user timeout 10 "$vantopad" >"$work/second.log" 2>&1 ||
    fail "the second start did not exit by itself"
kill -0 "$vantopad_pid" 2>/dev/null || fail "the first Vantopad quit"
windows=$(as_user swaymsg -t get_tree | grep -c '"app_id": "com.vantopad.Vantopad"')
[ "$windows" -eq 1 ] || fail "$windows Vantopad windows are open instead of one"
app_focused com.vantopad.Vantopad || fail "the first window lost the focus"

if grep -Eq 'ERROR: AddressSanitizer|runtime error:' "$work"/*.log; then
    fail "a sanitizer reported an error"
fi
echo "$test_name: PASS"
