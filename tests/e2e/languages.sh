#!/usr/bin/env bash
# End to end in the user's language: the installed Vantopad under German, Japanese and Arabic
# (LANG only; no locale needs to be generated, Qt reads the environment itself), each read by
# languages.py over its own AT-SPI bus: the menus, the keys and an alert in that language, the
# menus mirrored under Arabic and the keypad never. Each alert is photographed into
# BUILD_DIR/screenshots.
#   languages.sh BUILD_DIR
# Exits 77 (skipped) when the accessibility bus cannot be started here.
set -euo pipefail
build=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$here/../.." && pwd)

test_name=languages
source "$here/x11-session.sh"
# shellcheck source=atspi-session.sh
source "$here/atspi-session.sh"

[ -x /usr/libexec/at-spi-bus-launcher ] && [ -x /usr/libexec/at-spi2-registryd ] ||
  skip "at-spi2-core is not installed (no at-spi-bus-launcher or at-spi2-registryd)"
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || skip "python3-pyatspi is not installed"
command -v dbus-run-session >/dev/null || skip "dbus-run-session is not installed"
command -v import >/dev/null || skip "ImageMagick's import is not installed"

cmake --install "$build" --prefix "$work/prefix" >/dev/null
use_throwaway_home "$work/prefix/share"
unset AT_SPI_BUS_ADDRESS LANGUAGE LC_MESSAGES
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0
start_xvfb
mkdir -p "$build/screenshots"

run_session() {
  set -euo pipefail
  trap stop_accessibility_session EXIT
  start_accessibility_bus

  local locale language
  for locale in de_DE ja_JP ar_EG; do
    language=${locale%_*}
    LANG=$locale.UTF-8 start_vantopad "$work/prefix/bin/vantopad" vantopad
    grep -q "Interface language: $locale" "$work/vantopad.log" ||
      fail "under LANG=$locale.UTF-8 the log names no interface language $locale"
    xdotool windowfocus --sync "$(vantopad_window)"
    timeout 120 /usr/bin/python3 "$here/languages.py" \
      "$source_dir/resources/translations/vantopad_$language.ts" \
      "$build/screenshots/keypad-alert-$language.png" ||
      fail "under LANG=$locale.UTF-8 the accessibility client found a fault (above)"
    stop "$(cat "$work/vantopad.pid")"
    rm -f "$work/vantopad.pid"
  done
  echo "languages: passed"
}
export -f run_session stop
export here build source_dir
dbus-run-session -- bash -c run_session
