# shellcheck shell=bash
# The AT-SPI bus of an end-to-end test's own, sourced after x11-session.sh by the tests an
# accessibility client reads. Both functions run inside the test's private session bus
# (dbus-run-session), and both are exported for it. $work and $test_name come from
# x11-session.sh and its caller.
# shellcheck disable=SC2154

# Starts the accessibility bus and its registry (not by activation, so that they are ours to
# stop: their process ids go to $work/bus.pid and $work/registry.pid). Exits 77 (skipped) when
# the bus does not come up.
start_accessibility_bus() {
  /usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/bus.log" 2>&1 &
  echo $! >"$work/bus.pid"
  bus_named() {
    dbus-send --session --dest=org.freedesktop.DBus --print-reply=literal /org/freedesktop/DBus \
      org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q true
  }
  if ! wait_for 10 bus_named; then
    echo "$test_name: SKIP: the AT-SPI bus launcher did not take its bus name within 10 s" \
      "(it said: $(tail -3 "$work/bus.log" | tr '\n' ' '))" >&2
    exit 77
  fi
  local address
  address=$(dbus-send --session --dest=org.a11y.Bus --print-reply=literal /org/a11y/bus \
    org.a11y.Bus.GetAddress 2>/dev/null | tr -d ' ') || true
  if [ -z "$address" ]; then
    echo "$test_name: SKIP: the AT-SPI bus has no address" >&2
    exit 77
  fi
  /usr/libexec/at-spi2-registryd >"$work/registry.log" 2>&1 &
  echo $! >"$work/registry.pid"
}

# Stops Vantopad, the registry and the bus, as far as they were started.
stop_accessibility_session() {
  local file
  for file in "$work/vantopad.pid" "$work/registry.pid" "$work/bus.pid"; do
    [ -f "$file" ] && kill "$(cat "$file")" 2>/dev/null || true
  done
}
export -f start_accessibility_bus stop_accessibility_session
