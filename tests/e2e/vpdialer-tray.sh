#!/usr/bin/env bash
# VPDialer in a system tray under Xvfb: a click on its tray icon opens the panel, a number typed
# there and sent with Return reaches the desktop's tel: handler, and the panel's Keypad button
# starts Vantopad through its vantop: link.
# Usage: vpdialer-tray.sh VPDIALER VANTOPAD
set -euo pipefail

usage_error() {
    echo "vpdialer-tray: $*" >&2
    exit 1
}

[ $# -eq 2 ] || usage_error "usage: vpdialer-tray.sh VPDIALER VANTOPAD"
vpdialer=$(realpath "$1")
vantopad=$(realpath "$2")
[ -x "$vpdialer" ] || usage_error "$vpdialer is not a program"
[ -x "$vantopad" ] || usage_error "$vantopad is not a program"

if [ "${VP_E2E_STAGE:-}" != inside ]; then
    for tool in Xvfb trayer xdotool xdg-mime xdg-open dbus-run-session; do
        command -v "$tool" >/dev/null || usage_error "$tool is missing (scripts/install-deps test)"
    done
    # No private network namespace: inside one, Xvfb sees none of the other X servers' abstract
    # sockets and, choosing with -displayfd, always takes :0, whose socket file in
    # /tmp/.X11-unix it then shares with whatever other server has that number. The programs
    # meet through the private session bus below, and the usage pings go to a dead proxy.
    # The bus is started without a display, so nothing it starts inherits the caller's.
    unset DISPLAY WAYLAND_DISPLAY XAUTHORITY
    # xdg-open starts a session bus of its own when there is none; this one ends with the test.
    VP_E2E_STAGE=inside exec dbus-run-session -- bash "$0" "$vpdialer" "$vantopad"
fi

test_name="vpdialer-tray"
# shellcheck source=x11-session.sh
source "$(dirname "$(realpath "$0")")/x11-session.sh"

# The home has the release note seen on an earlier launch: Vantopad, once started, shows no
# alert that would take the focus (and close VPDialer's menu) in the middle of the test.
use_throwaway_home "$(dirname "$(dirname "$vantopad")")/share"
# tel: links are written down in $work/dialled; vantop: links start the built Vantopad, whose
# pid is kept (and so stopped at the end).
register_tel_recorder
mkdir -p "$work/bin"
cat >"$work/bin/start-vantopad" <<EOF
#!/bin/sh
echo \$\$ >"$work/vantopad.pid"
exec "$vantopad" "\$@" >>"$work/vantopad.log" 2>&1
EOF
chmod +x "$work/bin/start-vantopad"
cat >"$XDG_DATA_HOME/applications/vantopad.desktop" <<EOF
[Desktop Entry]
Type=Application
Name=Vantopad
Exec=$work/bin/start-vantopad %u
MimeType=x-scheme-handler/vantop;
EOF
xdg-mime default vantopad.desktop x-scheme-handler/vantop
[ "$(xdg-mime query default x-scheme-handler/tel)" = test-dialler.desktop ] ||
    fail "the tel: handler could not be registered"

# The display and its system tray.
start_xvfb
dbus-update-activation-environment DISPLAY
trayer --edge top --align right --widthtype pixel --width 120 --heighttype pixel --height 32 \
    --transparent false >"$work/trayer.log" 2>&1 &
pids+=($!)
wait_for 10 xdotool search --onlyvisible --class trayer || fail "trayer did not show its tray"

LC_ALL=en_US.UTF-8 "$vpdialer" >"$work/vpdialer.log" 2>&1 &
vpdialer_pid=$!
pids+=("$vpdialer_pid")

# VPDialer's windows are its tray icon, embedded in the tray, and the panel of 320 by 150.
window_of_size() {  # prints the visible VPDialer window whose width is (or is not, with !) $1
    local window geometry
    for window in $(xdotool search --onlyvisible --class vpdialer 2>/dev/null); do
        geometry=$(xdotool getwindowgeometry --shell "$window") || continue
        eval "$geometry"
        if { [ "$1" = "!" ] && [ "$WIDTH" -ne "$2" ]; } || [ "$1" = "$WIDTH" ]; then
            echo "$window"
            return 0
        fi
    done
    return 1
}
if ! wait_for 20 window_of_size ! 320; then
    window_of_size 320 >/dev/null && fail "VPDialer found no system tray and opened its window"
    fail "VPDialer's icon did not appear in the tray"
fi
icon=$(window_of_size ! 320)
eval "$(xdotool getwindowgeometry --shell "$icon")"
xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2)) click 1
wait_for 10 window_of_size 320 || fail "a click on the tray icon did not open the panel"
panel=$(window_of_size 320)
panel_focused() { [ "$(xdotool getwindowfocus)" = "$panel" ]; }
wait_for 10 panel_focused || fail "the panel did not take the focus"

xdotool type --delay 40 5551234567
xdotool key Return
wait_for 10 test -s "$work/dialled" || fail "no tel: link reached the handler"
sleep 0.5  # a second, wrong link would come at once
[ "$(cat "$work/dialled")" = "tel:555-123-4567" ] ||
    fail "the handler received '$(paste -sd ' ' "$work/dialled")' instead of 'tel:555-123-4567'"

# The Keypad button (openAppButton) sits at 240,68 in the panel, 68 by 40.
eval "$(xdotool getwindowgeometry --shell "$panel")"
xdotool mousemove $((X + 274)) $((Y + 88)) click 1
wait_for 20 test -s "$work/vantopad.pid" || fail "the Keypad button did not open a vantop: link"
wait_for 20 xdotool search --onlyvisible --class vantopad || fail "Vantopad's window did not appear"
# Its launch ends with a check that could still bring up a notice.
wait_for 20 grep -q "method finished running" "$work/vantopad.log" || fail "Vantopad's launch did not end"

kill -0 "$vpdialer_pid" 2>/dev/null || fail "VPDialer ended during the test"

# The tray menu's last item, Quit, ends VPDialer cleanly (a leak check runs then).
eval "$(xdotool getwindowgeometry --shell "$icon")"
xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2)) click 3
menu_shown() {  # a VPDialer window that is neither the icon nor the panel
    xdotool search --onlyvisible --class vpdialer | grep -vx -e "$icon" -e "$panel"
}
wait_for 10 menu_shown || fail "a right click on the tray icon did not open its menu"
xdotool key Up Return
vpdialer_ended() { ! kill -0 "$vpdialer_pid" 2>/dev/null; }
wait_for 20 vpdialer_ended || fail "the tray menu's Quit did not end VPDialer"
status=0
wait "$vpdialer_pid" || status=$?
[ $status -eq 0 ] || fail "VPDialer quit with status $status"
if grep -Eq 'ERROR: AddressSanitizer|runtime error:' "$work"/*.log; then
    fail "a sanitizer reported an error"
fi
echo "vpdialer-tray: PASS"
