#!/usr/bin/env bash
# End to end with a real accessibility client: the installed Vantopad under its own Xvfb, session
# bus and AT-SPI bus, read and driven by accessibility.py through pyatspi. It checks the window's
# tree (names, roles, no decoration), dials a number by pressing keys through their AT-SPI
# actions, presses Call and checks what a recording tel: handler received.
#   accessibility.sh BUILD_DIR
# Exits 77 (skipped) when the accessibility bus cannot be started here.
set -euo pipefail
build=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)

test_name=accessibility
source "$here/x11-session.sh"

[ -x /usr/libexec/at-spi-bus-launcher ] && [ -x /usr/libexec/at-spi2-registryd ] ||
  skip "at-spi2-core is not installed (no at-spi-bus-launcher or at-spi2-registryd)"
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || skip "python3-pyatspi is not installed"
command -v dbus-run-session >/dev/null || skip "dbus-run-session is not installed"

cmake --install "$build" --prefix "$work/prefix" >/dev/null
use_throwaway_home "$work/prefix/share"
unset AT_SPI_BUS_ADDRESS
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0
register_tel_recorder
start_xvfb

run_session() {
  set -euo pipefail
  stop_ours() {
    local file
    for file in "$work/vantopad.pid" "$work/registry.pid" "$work/bus.pid"; do
      [ -f "$file" ] && kill "$(cat "$file")" 2>/dev/null || true
    done
  }
  trap stop_ours EXIT
  # The accessibility bus, started here (not by activation) so that it is ours to stop.
  /usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/bus.log" 2>&1 &
  echo $! > "$work/bus.pid"
  bus_named() {
    dbus-send --session --dest=org.freedesktop.DBus --print-reply=literal /org/freedesktop/DBus \
      org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q true
  }
  if ! wait_for 10 bus_named; then
    echo "accessibility: SKIP: the AT-SPI bus launcher did not take its bus name wait_for 10 s" \
      "(it said: $(tail -3 "$work/bus.log" | tr '\n' ' '))" >&2
    exit 77
  fi
  local address
  address=$(dbus-send --session --dest=org.a11y.Bus --print-reply=literal /org/a11y/bus \
    org.a11y.Bus.GetAddress 2>/dev/null | tr -d ' ') || true
  if [ -z "$address" ]; then
    echo "accessibility: SKIP: the AT-SPI bus has no address" >&2
    exit 77
  fi
  /usr/libexec/at-spi2-registryd >"$work/registry.log" 2>&1 &
  echo $! > "$work/registry.pid"

  "$work/prefix/bin/vantopad" >"$work/vantopad.log" 2>&1 &
  echo $! > "$work/vantopad.pid"
  wait_for 20 grep -q "method finished running" "$work/vantopad.log" || fail "the launch did not end"

  timeout 120 /usr/bin/python3 "$here/accessibility.py" "$work/dialled" ||
    fail "the accessibility client found a fault (above)"
  echo "accessibility: passed"
}
export -f run_session
export here
dbus-run-session -- bash -c run_session
