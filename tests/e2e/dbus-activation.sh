#!/usr/bin/env bash
# End to end: the desktop's D-Bus activation of the installed programs. The build is installed
# into a temporary prefix and a private session bus is given that prefix's D-Bus service folder
# as its only one. Calling org.freedesktop.Application.Activate on com.vantopad.Vantopad starts
# the installed Vantopad, whose window shows; while it runs, Activate and Open with a vantop://
# link bring that window back on top without a second process; once it has ended, Open alone
# starts it again. Activate on com.vantopad.VPDialer starts VPDialer in a system tray and opens
# its panel.
#   dbus-activation.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)

test_name=dbus-activation
source "$(dirname "$(realpath "$0")")/x11-session.sh"

for tool in dbus-daemon gdbus xdotool xwininfo xmessage trayer; do
  command -v "$tool" >/dev/null || skip "$tool is not installed"
done
unset DBUS_SESSION_BUS_ADDRESS DBUS_STARTER_ADDRESS DBUS_STARTER_BUS_TYPE XAUTHORITY

prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null
services="$prefix/share/dbus-1/services"
for program in vantopad vpdialer; do
  case $program in vantopad) id=com.vantopad.Vantopad ;; *) id=com.vantopad.VPDialer ;; esac
  [ -f "$services/$id.service" ] || fail "the install has no $services/$id.service"
  grep -qx "Name=$id" "$services/$id.service" || fail "$id.service does not name $id"
  grep -qx "Exec=$prefix/bin/$program" "$services/$id.service" ||
    fail "$id.service does not start $prefix/bin/$program: $(grep '^Exec=' "$services/$id.service")"
done

use_throwaway_home "$prefix/share"
start_xvfb

# The bus: only the prefix's services, no others of the machine. What the programs it starts
# write to standard error goes to its own log.
cat >"$work/session.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:path=$work/bus</listen>
  <servicedir>$services</servicedir>
  <limit name="service_start_timeout">20000</limit>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
CONF
export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/bus"
dbus-daemon --config-file="$work/session.conf" --nofork --nopidfile >"$work/bus.log" 2>&1 &
pids+=($!)
bus_up() { gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
             --method org.freedesktop.DBus.GetId; }
wait_for 10 bus_up || skip "the private session bus did not start: $(cat "$work/bus.log")"

# org.freedesktop.Application on the program $1 (a bus name); the rest is the method's arguments.
application() {
  local id=$1 method=$2
  shift 2
  timeout 30 gdbus call --session --timeout 25 --dest "$id" --object-path "/${id//.//}" \
    --method "org.freedesktop.Application.$method" "$@"
}
has_owner() {
  gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
    --method org.freedesktop.DBus.NameHasOwner "$1" | grep -q true
}
owner_pid() {  # the process id of the name's owner, as the bus knows it
  gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
    --method org.freedesktop.DBus.GetConnectionUnixProcessID "$1" | tr -dc '0-9 ' | awk '{ print $NF }'
}
# Keeps the program started by the bus under the id $2, to be stopped at the end whatever happens,
# and checks that it is the installed program $1.
keep_owner() {
  local pid
  pid=$(owner_pid "$3")
  [ -n "$pid" ] || fail "$3 has no owner after its activation"
  echo "$pid" >"$work/$2.pid"
  [ "$(readlink "/proc/$pid/exe")" = "$prefix/bin/$1" ] ||
    fail "$3 is owned by $(readlink "/proc/$pid/exe"), not the installed $1"
}
topmost() { xwininfo -root -children | awk '/^ +0x/ && !/1x1\+/ { print $1; exit }'; }
# Puts another window over Vantopad's, so that coming forward shows.
cover() {
  xmessage -name other "other window" >/dev/null 2>&1 &
  echo $! >"$work/other.pid"
  other_shown() { [ -n "$(xdotool search --onlyvisible --name other 2>/dev/null | head -1)" ]; }
  wait_for 10 other_shown || fail "the other window did not appear"
  xdotool windowraise "$(xdotool search --onlyvisible --name other | head -1)"
  [ "$(topmost)" != "$1" ] || fail "the other window is not on top to begin with"
}
uncover() { stop "$(cat "$work/other.pid")"; rm -f "$work/other.pid"; }

vantopad=com.vantopad.Vantopad
has_owner $vantopad && fail "$vantopad has an owner before anything started it"
application $vantopad Activate '{}' >/dev/null || fail "Activate did not start Vantopad"
keep_owner vantopad first $vantopad
first=$(cat "$work/first.pid")
vantopad_shown() { [ -n "$(vantopad_window)" ]; }
wait_for 20 vantopad_shown || fail "the Vantopad the bus started shows no window"
wait_for 20 grep -q "method finished running" "$work/bus.log" ||
  fail "the log of the Vantopad the bus started does not show its launch"
window=$(printf '0x%x' "$(vantopad_window)")

first_on_top() { [ "$(topmost)" = "$window" ]; }
brings_forward() {  # the method $1, with its arguments after it
  cover "$window"
  application $vantopad "$@" >/dev/null || fail "$1 did not reach the running Vantopad"
  wait_for 10 first_on_top || fail "$1 did not bring the Vantopad window forward"
  [ "$(owner_pid $vantopad)" = "$first" ] || fail "$1 started a second Vantopad"
  uncover
}
brings_forward Activate '{}'
brings_forward Open "['vantop://']" '{}'
[ "$(pgrep -c -f "^$prefix/bin/vantopad")" -eq 1 ] || fail "more than one Vantopad runs"

# Ended, it is started again by a link alone.
stop "$first"
rm -f "$work/first.pid"
gone() { ! has_owner $vantopad; }
wait_for 10 gone || fail "$vantopad is still owned after Vantopad ended"
application $vantopad Open "['vantop://']" '{}' >/dev/null || fail "Open did not start Vantopad"
keep_owner vantopad second $vantopad
[ "$(cat "$work/second.pid")" != "$first" ] || fail "the ended Vantopad still owns its name"
wait_for 20 vantopad_shown || fail "the Vantopad started by Open shows no window"
stop "$(cat "$work/second.pid")"
rm -f "$work/second.pid"

# VPDialer in a system tray: started by Activate, it opens its panel (320 by 150) at once.
trayer --edge top --align right --widthtype pixel --width 120 --heighttype pixel --height 32 \
  --transparent false >"$work/trayer.log" 2>&1 &
pids+=($!)
wait_for 10 xdotool search --onlyvisible --class trayer || fail "trayer did not show its tray"
panel_shown() {
  local candidate
  for candidate in $(xdotool search --onlyvisible --class vpdialer 2>/dev/null); do
    eval "$(xdotool getwindowgeometry --shell "$candidate")"
    [ "$WIDTH" -eq 320 ] && [ "$HEIGHT" -eq 150 ] && return 0
  done
  return 1
}
application com.vantopad.VPDialer Activate '{}' >/dev/null || fail "Activate did not start VPDialer"
keep_owner vpdialer vpdialer com.vantopad.VPDialer
wait_for 20 panel_shown || fail "the VPDialer the bus started did not open its panel"

if grep -Eq 'ERROR: AddressSanitizer|runtime error:' "$work/bus.log"; then
  fail "a sanitizer reported an error"
fi
echo "dbus-activation: passed"
