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

skip() { echo "accessibility: SKIP: $*" >&2; exit 77; }
[ -x /usr/libexec/at-spi-bus-launcher ] && [ -x /usr/libexec/at-spi2-registryd ] ||
  skip "at-spi2-core is not installed (no at-spi-bus-launcher or at-spi2-registryd)"
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || skip "python3-pyatspi is not installed"
command -v Xvfb >/dev/null || skip "Xvfb is not installed"
command -v dbus-run-session >/dev/null || skip "dbus-run-session is not installed"

work=$(mktemp -d)
pids=()
cleanup() {
  for file in "$work"/*.pid; do [ -f "$file" ] && pids+=("$(cat "$file")"); done
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "accessibility: $*" >&2; [ -f "$work/vantopad.log" ] && tail -20 "$work/vantopad.log" >&2; exit 1; }

# Waits up to $1 seconds for the command to succeed.
within() {
  local seconds=$1; shift
  local deadline=$((SECONDS + seconds))
  until "$@"; do
    [ $SECONDS -lt $deadline ] || return 1
    sleep 0.1
  done
}

cmake --install "$build" --prefix "$work/prefix" >/dev/null

export HOME="$work/home"
export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share" XDG_CACHE_HOME="$HOME/.cache"
export XDG_CONFIG_DIRS="$work/etc" XDG_DATA_DIRS="$work/prefix/share:/usr/share"
export XDG_RUNTIME_DIR="$work/runtime"
unset XDG_CURRENT_DESKTOP DESKTOP_SESSION WAYLAND_DISPLAY AT_SPI_BUS_ADDRESS
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0
unset LC_ALL
export LANG=C.UTF-8 LC_TELEPHONE=en_US.UTF-8
# The product service is reached through a port where nothing listens, so every fetch fails at once.
export http_proxy=http://127.0.0.1:9 https_proxy=http://127.0.0.1:9 no_proxy=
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

exec 3<> "$work/displayfd" || true
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
within 10 test -s "$work/displayfd" || fail "Xvfb did not start"
export DISPLAY=":$(head -1 "$work/displayfd")"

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
  if ! within 10 bus_named; then
    echo "accessibility: SKIP: the AT-SPI bus launcher did not take its bus name within 10 s" \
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
  within 20 grep -q "method finished running" "$work/vantopad.log" || fail "the launch did not end"

  timeout 120 /usr/bin/python3 "$here/accessibility.py" "$work/dialled" ||
    fail "the accessibility client found a fault (above)"
  echo "accessibility: passed"
}
export -f run_session within fail
export work here
dbus-run-session -- bash -c run_session
