# shellcheck shell=bash
# A headless Wayland desktop for the end-to-end tests, sourced by the *-wayland.sh scripts:
# sway with its headless back end, a session bus and a throw-away home with a tel: handler that
# writes down what it receives, all of an unprivileged user (sway refuses to run as root; as
# root the desktop belongs to nobody). Exits 77 (skip) where sway cannot start.
#
# Gives: $work (removed at the end), as_user COMMAND... (runs it in the desktop),
# start_as_user LOG COMMAND... (in the background: last_pid), started (pids, stopped in
# reverse order at the end), wait_for SECONDS COMMAND..., fail MESSAGE,
# app_window APP_ID (prints "pid x y width height" of its window's content), $dialled (the
# handler's record) and $test_name (for messages). On failure the screen is saved with grim
# and the logs are shown.

test_name=${test_name:-wayland}

fail() {
    echo "$test_name: FAIL: $*" >&2
    exit 1
}

skip() {
    echo "$test_name: SKIP: $*" >&2
    exit 77
}

# shellcheck source=processes.sh
source "$(dirname "${BASH_SOURCE[0]}")/processes.sh"

for tool in sway swaymsg wtype grim dbus-daemon xdg-mime xdg-open; do
    command -v "$tool" >/dev/null || skip "$tool is missing (scripts/install-deps test)"
done

user_switch=()
if [ "$(id -u)" -eq 0 ]; then
    command -v setpriv >/dev/null || skip "setpriv is missing: sway cannot run as root"
    id nobody >/dev/null 2>&1 || skip "there is no user nobody to run sway as"
    user_switch=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
    desktop_user=nobody
    desktop_group=nogroup
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/$test_name.XXXXXX")
chmod 755 "$work"
started=()
screenshot_dir=$PWD

cleanup() {
    local status=$?
    if [ $status -ne 0 ] && [ $status -ne 77 ] && [ -S "${runtime:-}/${WAYLAND_SOCKET:-none}" ]; then
        local shot="$screenshot_dir/$test_name-failure.png"
        if as_user grim "$home/failure.png" 2>/dev/null && cp "$home/failure.png" "$shot" 2>/dev/null; then
            echo "$test_name: the screen at the failure: $shot" >&2
        fi
    fi
    for ((i = ${#started[@]} - 1; i >= 0; i--)); do stop "${started[i]}"; done
    if [ $status -ne 0 ]; then
        for log in "$work"/*.log; do
            [ -s "$log" ] || continue
            echo "--- $(basename "$log")" >&2
            tail -n 40 "$log" >&2
        done
    fi
    rm -rf "$work"
    exit $status
}
trap cleanup EXIT
trap 'exit 1' INT TERM

# The user's own folders; the runtime folder private to it, as a login would make it.
home="$work/home"
runtime="$work/runtime"
mkdir -p "$home/.config/vantopad" "$home/.local/share/applications" "$home/.cache" "$runtime" \
    "$work/share" "$work/bin"
chmod 700 "$runtime"
dialled="$home/dialled"

# The release note was seen on an earlier launch, so no alert covers the keypad.
printf '[General]\nopenedYet0556="YES"\n' >"$home/.config/vantopad/com.vantopadDefaults.ini"

cat >"$work/bin/record-tel" <<EOF
#!/bin/sh
printf '%s\n' "\$1" >>"$dialled"
env >"$dialled.env"
EOF
chmod 755 "$work/bin/record-tel"
cat >"$home/.local/share/applications/record-tel.desktop" <<EOF
[Desktop Entry]
Type=Application
Name=Record tel links
Exec=$work/bin/record-tel %u
MimeType=x-scheme-handler/tel;
NoDisplay=true
EOF

cat >"$work/sway.config" <<EOF
xwayland disable
output * resolution 1024x768 position 0 0
default_border normal
focus_on_window_activation focus
EOF
[ -z "${desktop_user:-}" ] || chown -R "$desktop_user:$desktop_group" "$home" "$runtime"

# The desktop's environment, nothing else: no display, bus or desktop of the caller's. Only
# this test's own folder of shared data, so that no installed vantop: handler answers.
user_environment=(
    env -i PATH=/usr/local/bin:/usr/bin:/bin HOME="$home" USER="${desktop_user:-$(id -un)}"
    XDG_RUNTIME_DIR="$runtime" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share"
    XDG_CACHE_HOME="$home/.cache" XDG_DATA_DIRS="$work/share" XDG_CONFIG_DIRS="$work/share"
    LANG=C.UTF-8 LC_TELEPHONE=en_US.UTF-8
    # Usage pings fail at once rather than at their time-out.
    http_proxy=http://127.0.0.1:9 https_proxy=http://127.0.0.1:9
)
# A sanitizer build keeps its settings here, leak check included. Qt's Wayland client and
# libwayland have no frame pointers, so stacks are taken by the slow unwinder, deep enough to reach
# the frames that this desktop's own suppressions name (the later setting of a flag wins).
[ -z "${UBSAN_OPTIONS:-}" ] || user_environment+=("UBSAN_OPTIONS=$UBSAN_OPTIONS")
user_environment+=(
    "ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}fast_unwind_on_malloc=0:malloc_context_size=40"
    "LSAN_OPTIONS=${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$(cd "$(dirname "${BASH_SOURCE[0]}")/../sanitizer" && pwd)/lsan-wayland.supp"
)
# The command line that runs a command in the desktop, in desktop_command. Each variable of the
# desktop only once it exists: sway, for one, takes an empty SWAYSOCK as the path for its socket.
set_desktop_command() {
    desktop_command=("${user_switch[@]}" "${user_environment[@]}" QT_QPA_PLATFORM=wayland)
    [ -z "${WAYLAND_SOCKET:-}" ] || desktop_command+=(WAYLAND_DISPLAY="$WAYLAND_SOCKET")
    [ -z "${SWAYSOCK:-}" ] || desktop_command+=(SWAYSOCK="$SWAYSOCK")
    [ ! -S "$runtime/bus" ] || desktop_command+=(DBUS_SESSION_BUS_ADDRESS="unix:path=$runtime/bus")
}
# Runs a command in the desktop and waits for it, 20 s at most.
as_user() {
    set_desktop_command
    timeout 20 "${desktop_command[@]}" "$@"
}
# Starts the command in the desktop in the background, its output to the log; its pid (the
# program's own: setpriv and env replace themselves with it) in last_pid and in started.
start_as_user() {
    local log=$1
    shift
    set_desktop_command
    "${desktop_command[@]}" "$@" >"$log" 2>&1 &
    last_pid=$!
    started+=("$last_pid")
}

as_user xdg-mime default record-tel.desktop x-scheme-handler/tel
[ "$(as_user xdg-mime query default x-scheme-handler/tel)" = record-tel.desktop ] ||
    fail "the tel: handler could not be registered"

start_as_user "$work/sway.log" env WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 \
    WLR_RENDERER=pixman sway --config "$work/sway.config"
wayland_socket() {
    local socket
    for socket in "$runtime"/wayland-*; do
        [ -S "$socket" ] && basename "$socket" && return 0
    done
    return 1
}
if ! wait_for 10 wayland_socket; then
    tail -n 20 "$work/sway.log" >&2
    skip "sway did not start headless"
fi
WAYLAND_SOCKET=$(wayland_socket)
wait_for 10 compgen -G "$runtime/sway-ipc.*.sock" || skip "sway gave no IPC socket"
SWAYSOCK=$(compgen -G "$runtime/sway-ipc.*.sock" | head -n 1)

start_as_user "$work/bus.log" dbus-daemon --session --nofork --address="unix:path=$runtime/bus"
wait_for 10 test -S "$runtime/bus" || fail "the session bus did not start"

# "pid x y width height" of the content of the (first) window with that app_id, a native
# Wayland (xdg-shell) window.
app_window() {
    as_user swaymsg -t get_tree | /usr/bin/python3 -c '
import json, sys
def walk(node):
    if node.get("app_id") == sys.argv[1] and node.get("shell") == "xdg_shell":
        r, w = node["rect"], node["window_rect"]
        print(node["pid"], r["x"] + w["x"], r["y"] + w["y"], w["width"], w["height"])
        sys.exit(0)
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        walk(child)
walk(json.load(sys.stdin))
sys.exit(1)' "$1"
}

# Whether the window with that app_id has the keyboard focus.
app_focused() {
    as_user swaymsg -t get_tree | /usr/bin/python3 -c '
import json, sys
def walk(node):
    if node.get("app_id") == sys.argv[1] and node.get("focused"):
        sys.exit(0)
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        walk(child)
walk(json.load(sys.stdin))
sys.exit(1)' "$1"
}

# Types with wtype. Each wtype sends its own keymap first; a key sent at once after it can be
# lost, so it waits a moment before the first key.
type_keys() {
    as_user wtype -s 300 "$@"
}

# Types 5551234567, then Return, into the focused window, and checks that the tel: handler got
# exactly tel:555-123-4567. $1 is the program's log, which shows each key as it is formatted.
dial_by_keyboard() {
    local log=$1
    type_keys 5551234567
    wait_for 5 grep -q "countryCode = US" "$log" || fail "the keys did not reach the program"
    type_keys -k Return
    wait_for 15 test -s "$dialled" || fail "the tel: handler got nothing"
    sleep 0.5  # a second, wrong link would come at once
    [ "$(cat "$dialled")" = "tel:555-123-4567" ] ||
        fail "the handler got '$(paste -sd ' ' "$dialled")' instead of tel:555-123-4567"
    # The programs keep OpenGL out for themselves only: the handler may well draw with GL.
    ! grep -q '^QT_WAYLAND_CLIENT_BUFFER_INTEGRATION=' "$dialled.env" ||
        fail "the tel: handler inherited the program's choice of no GL buffers"
}

# Fails unless the process with that pid, a raster program showing its window, has no GL driver
# loaded (Mesa's EGL, a DRI driver or GBM).
check_no_gl_driver() {
    local pid=$1 name=$2 driver
    driver=$(awk '$6 ~ /libEGL_mesa|_dri\.so|libgbm/ {print $6}' "/proc/$pid/maps" | sort -u | paste -sd ' ')
    [ -z "$driver" ] || fail "$name loaded a GL driver for its raster window: $driver"
}
