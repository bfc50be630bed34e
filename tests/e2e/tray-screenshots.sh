#!/usr/bin/env bash
# Photographs VPDialer's icon in trayer, an XEmbed tray that shows icons as drawn, on a light
# tray (#DCDAD5) and on a dark one (#2E3436), for the documentation.
# Usage: tray-screenshots.sh VPDIALER OUTPUT_FOLDER   (writes tray-light.png and tray-dark.png)
set -euo pipefail

[ $# -eq 2 ] || { echo "usage: tray-screenshots.sh VPDIALER OUTPUT_FOLDER" >&2; exit 2; }
vpdialer=$(realpath "$1")
mkdir -p "$2"
output=$(realpath "$2")

if [ "${VP_E2E_STAGE:-}" != inside ]; then
    unset DISPLAY WAYLAND_DISPLAY XAUTHORITY
    # No StatusNotifierItem host on this bus: Qt embeds the icon in trayer.
    VP_E2E_STAGE=inside exec dbus-run-session -- bash "$0" "$vpdialer" "$output"
fi

test_name="tray-screenshots"
# shellcheck source=x11-session.sh
source "$(dirname "$(realpath "$0")")/x11-session.sh"
for tool in trayer xdotool import; do
    command -v "$tool" >/dev/null || skip "$tool is missing"
done
use_throwaway_home "$(dirname "$(dirname "$vpdialer")")/share"
start_xvfb

for shade in light:0xDCDAD5 dark:0x2E3436; do
    name=${shade%%:*} tint=${shade#*:}
    trayer --edge top --align right --widthtype pixel --width 64 --heighttype pixel --height 32 \
        --transparent true --alpha 0 --tint "$tint" >"$work/trayer.log" 2>&1 &
    trayer_pid=$!
    pids+=("$trayer_pid")
    wait_for 10 xdotool search --onlyvisible --class trayer || fail "trayer did not show its tray"
    LC_ALL=en_US.UTF-8 "$vpdialer" >"$work/vpdialer.log" 2>&1 &
    vpdialer_pid=$!
    pids+=("$vpdialer_pid")
    wait_for 20 xdotool search --onlyvisible --class vpdialer || fail "no icon in the tray"
    sleep 1  # the icon's first paint
    tray=$(xdotool search --onlyvisible --class trayer | head -1)
    import -window "$tray" "$work/$name.png"
    convert "$work/$name.png" -filter point -resize 400% "$output/tray-$name.png"
    stop "$vpdialer_pid"
    stop "$trayer_pid"
done
echo "tray-screenshots: wrote $output/tray-light.png and $output/tray-dark.png"
