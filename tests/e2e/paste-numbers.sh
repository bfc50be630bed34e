#!/usr/bin/env bash
# End to end through the real X clipboard: numbers written with full-width digits, no-break
# spaces, Arabic-Indic digits or among Cyrillic letters are pasted into Vantopad's window and
# into VPDialer's (which opens a window where there is no system tray), and the desktop's tel:
# handler must get the digits they show.
#   paste-numbers.sh VANTOPAD VPDIALER CLIPBOARD_OWNER
set -euo pipefail

[ $# -eq 3 ] || { echo "usage: paste-numbers.sh VANTOPAD VPDIALER CLIPBOARD_OWNER" >&2; exit 1; }
vantopad=$(realpath "$1")
vpdialer=$(realpath "$2")
owner=$(realpath "$3")

if [ "${VP_E2E_STAGE:-}" != inside ]; then
  # A session bus of the test's own, through which each program keeps one instance; it is
  # started without a display, so nothing it starts inherits the caller's.
  unset DISPLAY WAYLAND_DISPLAY XAUTHORITY
  command -v dbus-run-session >/dev/null || { echo "paste-numbers: SKIP: dbus-run-session is missing" >&2; exit 77; }
  VP_E2E_STAGE=inside exec dbus-run-session -- bash "$0" "$vantopad" "$vpdialer" "$owner"
fi

test_name=paste-numbers
# shellcheck source=x11-session.sh
source "$(dirname "$(realpath "$0")")/x11-session.sh"

use_throwaway_home "$(dirname "$(dirname "$vantopad")")/share"
register_tel_recorder
start_xvfb

# Puts the text on the clipboard, held by a process of the test's own until the next one;
# "--file PATH" puts the file's text there.
take_clipboard() {
  if [ -f "$work/owner.pid" ]; then stop "$(cat "$work/owner.pid")"; fi
  "$owner" "$@" >"$work/owner.out" 2>"$work/owner.log" &
  echo $! >"$work/owner.pid"
  wait_for 10 grep -qx ready "$work/owner.out" || fail "the clipboard could not be taken"
}
dialled_count() { if [ -f "$work/dialled" ]; then wc -l <"$work/dialled"; else echo 0; fi; }
# Waits for the handler's line $1 and checks that it is $2.
expect_dialled() {
  has_line() { [ "$(dialled_count)" -ge "$1" ]; }
  wait_for 15 has_line "$1" || fail "the tel: handler got no link for '$2'"
  local got
  got=$(sed -n "${1}p" "$work/dialled")
  [ "$got" = "$2" ] || fail "the handler got '$got' instead of $2"
}
# Pastes the text into the focused window $1, then sends Return, which calls.
paste_and_call() {
  take_clipboard "$2"
  xdotool windowfocus --sync "$1"
  xdotool key ctrl+v
  xdotool key Return
}

# Vantopad: each call hides the window; a second start brings it back.
start_vantopad "$vantopad" vantopad
paste_and_call "$(vantopad_window)" "０３－１２３４－５６７８"
expect_dialled 1 "tel:03-1234-5678"
timeout 10 "$vantopad" >"$work/second.log" 2>&1 || fail "the second start did not exit by itself"
shown() { [ -n "$(vantopad_window)" ]; }
wait_for 10 shown || fail "the Vantopad window did not come back"
paste_and_call "$(vantopad_window)" $'+44\u00a020\u00a07946\u00a00958'
expect_dialled 2 "tel:+442079460958"

# VPDialer, in the window it opens without a tray.
LC_ALL=en_US.UTF-8 "$vpdialer" >"$work/vpdialer.log" 2>&1 &
echo $! >"$work/vpdialer.pid"
vpdialer_window() { xdotool search --onlyvisible --class vpdialer 2>/dev/null | head -1; }
vpdialer_shown() { [ -n "$(vpdialer_window)" ]; }
wait_for 20 vpdialer_shown || fail "the VPDialer window did not appear"
paste_and_call "$(vpdialer_window)" "٥٥٥١٢٣٤٥٦٧"
expect_dialled 3 "tel:555-123-4567"
paste_and_call "$(vpdialer_window)" "Call Ева 555"
expect_dialled 4 "tel:255-555"

# 10 MiB of digits: the field refuses them whole at once, with Vantopad's alert (a second VPDialer
# window), and is left as it was, so the number pasted after it is called alone.
head -c $((10 * 1024 * 1024)) /dev/zero | tr '\0' '7' >"$work/huge"
take_clipboard --file "$work/huge"
xdotool windowfocus --sync "$(vpdialer_window)"
xdotool key ctrl+v
alert_shown() { [ "$(xdotool search --onlyvisible --class vpdialer 2>/dev/null | wc -l)" -ge 2 ]; }
# Once in CI (once in about ten full runs, on a busy machine) this first paste came to nothing, no
# alert followed, for a cause not found yet: it is tried once more, and what the clipboard's
# owner said is shown. A refusal that never comes fails either way.
if ! wait_for 10 alert_shown; then
  echo "paste-numbers: no alert 10 s after the 10 MiB paste; pasting it once more" >&2
  cat "$work/owner.log" >&2 || true
  xdotool windowfocus --sync "$(vpdialer_window)"
  xdotool key ctrl+v
  wait_for 20 alert_shown || fail "VPDialer showed no alert for a 10 MiB paste"
fi
xdotool key Return
alert_gone() { ! alert_shown; }
wait_for 10 alert_gone || fail "the alert for a 10 MiB paste did not close"
paste_and_call "$(vpdialer_window)" "5551234"
expect_dialled 5 "tel:555-1234"

echo "paste-numbers: passed"
