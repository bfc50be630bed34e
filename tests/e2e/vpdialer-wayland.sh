#!/usr/bin/env bash
# End to end under Wayland: VPDialer as a native Wayland client of a headless sway, where no
# system tray is offered, shows its panel as a window at once; a number typed there with wtype
# reaches the desktop's tel: handler on Return, and the panel's Keypad button, with no vantop:
# handler registered, starts the Vantopad that lies beside VPDialer; a second start brings the
# panel forward.
# Usage: vpdialer-wayland.sh VPDIALER VANTOPAD
set -euo pipefail
test_name="vpdialer-wayland"
[ $# -eq 2 ] || { echo "usage: vpdialer-wayland.sh VPDIALER VANTOPAD" >&2; exit 2; }
vpdialer=$(realpath "$1")
vantopad=$(realpath "$2")
for program in "$vpdialer" "$vantopad"; do
    [ -x "$program" ] || { echo "$test_name: $program is not a program" >&2; exit 1; }
done
source "$(dirname "$(realpath "$0")")/wayland-session.sh"
as_user test -x "$vpdialer" || skip "the desktop's user cannot run $vpdialer (its folders are closed)"

start_as_user "$work/vpdialer.log" "$vpdialer"
vpdialer_pid=$last_pid
wait_for 20 app_window com.vantopad.VPDialer || fail "VPDialer's panel did not appear as a window"
wait_for 10 app_focused com.vantopad.VPDialer || fail "VPDialer's panel did not get the focus"
check_no_gl_driver "$vpdialer_pid" VPDialer
wait_for 10 grep -q "is last one called" "$work/vpdialer.log" || fail "the panel got no widget update"

dial_by_keyboard "$work/vpdialer.log"

# No pointer on a headless seat: the Keypad button is reached with the keyboard, after Call,
# Redial and Clear in the panel's focus order.
type_keys -k Tab -k Tab -k Tab -k Tab -k space
wait_for 10 grep -q "Sending to main app" "$work/vpdialer.log" || fail "the Keypad button did not act"
wait_for 20 app_window com.vantopad.Vantopad ||
    fail "the Keypad button did not start the Vantopad beside VPDialer"
read -r vantopad_pid _ < <(app_window com.vantopad.Vantopad)
started+=("$vantopad_pid")
[ "$(readlink "/proc/$vantopad_pid/exe")" = "$vantopad" ] ||
    fail "the Keypad button started $(readlink "/proc/$vantopad_pid/exe") instead of $vantopad"

# Vantopad's new window has the focus now. A second VPDialer hands over through the session bus
# and exits; the panel comes forward (mapped anew: under Wayland nothing can raise itself).
wait_for 10 app_focused com.vantopad.Vantopad || fail "Vantopad's window did not get the focus"
as_user timeout 10 "$vpdialer" >"$work/second.log" 2>&1 || fail "the second start did not exit by itself"
wait_for 10 app_focused com.vantopad.VPDialer || fail "the second start did not bring the panel forward"
[ "$(as_user swaymsg -t get_tree | grep -c '"app_id": "com.vantopad.VPDialer"')" -eq 1 ] ||
    fail "the second start opened a panel of its own"
# In turn a second Vantopad brings the keypad window forward over the panel.
as_user timeout 10 "$vantopad" >"$work/second-vantopad.log" 2>&1 ||
    fail "the second Vantopad did not exit by itself"
wait_for 10 app_focused com.vantopad.Vantopad || fail "the second Vantopad did not bring its window forward"
[ "$(as_user swaymsg -t get_tree | grep -c '"app_id": "com.vantopad.Vantopad"')" -eq 1 ] ||
    fail "the second Vantopad opened a window of its own"

kill -0 "$vpdialer_pid" 2>/dev/null || fail "VPDialer ended during the test"
# Closing the panel's window ends VPDialer cleanly (a leak check runs then).
as_user swaymsg '[app_id="com.vantopad.VPDialer"] kill' >/dev/null
vpdialer_ended() { ! kill -0 "$vpdialer_pid" 2>/dev/null; }
wait_for 20 vpdialer_ended || fail "closing the panel's window did not end VPDialer"
status=0
wait "$vpdialer_pid" || status=$?
[ $status -eq 0 ] || fail "VPDialer quit with status $status"
if grep -Eq 'ERROR: AddressSanitizer|runtime error:' "$work"/*.log; then
    fail "a sanitizer reported an error"
fi
echo "$test_name: PASS"
