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
# shellcheck source=atspi-session.sh
source "$here/atspi-session.sh"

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
  trap stop_accessibility_session EXIT
  start_accessibility_bus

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
