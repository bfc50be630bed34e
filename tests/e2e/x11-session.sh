# shellcheck shell=bash
# What the end-to-end tests under Xvfb share, sourced by them after setting test_name: a
# throw-away work folder whose processes are stopped on exit, bounded waits (wait_for), a fresh
# home with a recording tel: handler, and an Xvfb of the test's own.

# shellcheck source=processes.sh
source "$(dirname "${BASH_SOURCE[0]}")/processes.sh"

work=$(mktemp -d "${TMPDIR:-/tmp}/$test_name.XXXXXX")
pids=()  # stopped on exit, last first, as are those whose ids are written to $work/*.pid
cleanup() {
  local status=$? file i
  for file in "$work"/*.pid; do [ -f "$file" ] && pids+=("$(cat "$file")"); done
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do stop "${pids[i]}"; done
  # The logs of a failed test, but Vantopad's, which fail shows.
  if [ "$status" -ne 0 ] && [ "$status" -ne 77 ]; then
    for file in "$work"/*.log; do
      [ -s "$file" ] && [ "$file" != "$work/vantopad.log" ] || continue
      echo "--- $(basename "$file")" >&2
      tail -n 40 "$file" >&2
    done
  fi
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "$test_name: $*" >&2
  [ -f "$work/vantopad.log" ] && tail -20 "$work/vantopad.log" >&2
  exit 1
}
skip() { echo "$test_name: SKIP: $*" >&2; exit 77; }

# An X client waits for its server without a bound; none may hold the test up for long.
xdotool() { timeout 10 xdotool "$@"; }
xwininfo() { timeout 10 xwininfo "$@"; }
# The id of Vantopad's visible window, or nothing.
vantopad_window() { xdotool search --onlyvisible --classname vantopad 2>/dev/null | head -1; }

# Starts the program $1 with its log in $work/vantopad.log and its process id in $work/$2.pid,
# and waits until its window shows and its launch check has ended.
start_vantopad() {
  "$1" >"$work/vantopad.log" 2>&1 &
  echo $! >"$work/$2.pid"
  vantopad_shown() { [ -n "$(vantopad_window)" ]; }
  wait_for 20 vantopad_shown || fail "the Vantopad window did not appear"
  wait_for 20 grep -q "method finished running" "$work/vantopad.log" || fail "the launch did not end"
}
export -f wait_for fail skip xdotool xwininfo vantopad_window start_vantopad
export work test_name

# A fresh home that knows no desktop, the programs' data found under $1 (a prefix's share
# folder), the product service reached through a port where nothing listens (every fetch fails
# at once), and the release note already seen, so no sheet covers the keypad.
use_throwaway_home() {
  export HOME="$work/home"
  export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share"
  export XDG_CACHE_HOME="$HOME/.cache" XDG_STATE_HOME="$HOME/.local/state"
  # The system's data without its applications: a tel: handler or a browser the machine has
  # installed (Linphone, KDE Connect, GNOME Calls) must not answer for the test's own.
  mkdir -p "$work/system-share"
  local entry
  for entry in /usr/share/*; do
    [ "$entry" = /usr/share/applications ] || ln -s "$entry" "$work/system-share/"
  done
  export XDG_CONFIG_DIRS="$work/etc" XDG_DATA_DIRS="$1:$work/system-share"
  export XDG_RUNTIME_DIR="$work/runtime"
  # The test's own X display is set once its Xvfb runs; nothing may reach another one before.
  unset XDG_CURRENT_DESKTOP XDG_SESSION_DESKTOP DESKTOP_SESSION KDE_FULL_SESSION \
    GNOME_DESKTOP_SESSION_ID QT_QPA_PLATFORMTHEME WAYLAND_DISPLAY DISPLAY
  export QT_QPA_PLATFORM=xcb
  unset LC_ALL
  export LANG=C.UTF-8 LC_TELEPHONE=en_US.UTF-8
  export http_proxy=http://127.0.0.1:9 https_proxy=http://127.0.0.1:9 no_proxy=
  mkdir -p "$XDG_CONFIG_HOME/vantopad" "$XDG_DATA_HOME/applications" "$XDG_RUNTIME_DIR" "$work/etc"
  chmod 700 "$XDG_RUNTIME_DIR"
  printf '[General]\nopenedYet0556="YES"\n' >"$XDG_CONFIG_HOME/vantopad/com.vantopadDefaults.ini"
}

# The desktop's tel: handler: writes each URL it is given, a line each, to $work/dialled.
register_tel_recorder() {
  cat >"$work/dialler" <<SCRIPT
#!/bin/sh
printf '%s\n' "\$1" >> "$work/dialled"
SCRIPT
  chmod +x "$work/dialler"
  cat >"$XDG_DATA_HOME/applications/test-dialler.desktop" <<ENTRY
[Desktop Entry]
Type=Application
Name=Test Dialler
Exec=$work/dialler %u
MimeType=x-scheme-handler/tel;
ENTRY
  xdg-mime default test-dialler.desktop x-scheme-handler/tel
}

# Starts an Xvfb of the test's own on a free display and exports DISPLAY. Xvfb writes its display
# number, then a line end, once it listens: the number is read only when the line is whole, from
# a descriptor only Xvfb holds. -noreset: the server does not start over each time its last
# client leaves.
start_xvfb() {
  command -v Xvfb >/dev/null || skip "Xvfb is not installed"
  Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 -nolisten tcp 3>"$work/displayfd" \
    >"$work/xvfb.log" 2>&1 &
  pids+=($!)
  display_written() { IFS= read -r display_number 2>/dev/null <"$work/displayfd" && [ -n "$display_number" ]; }
  wait_for 10 display_written || fail "Xvfb did not start"
  IFS= read -r display_number <"$work/displayfd"
  [[ $display_number =~ ^[0-9]+$ ]] || fail "Xvfb wrote '$display_number' for its display"
  export DISPLAY=":$display_number"
}
