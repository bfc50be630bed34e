#!/usr/bin/env bash
# Builds the Debian package from a copy of the source tree, checks it with lintian (no error and
# no warning), unpacks it with dpkg -x and runs the end-to-end tests on the unpacked programs.
# Everything is written into a temporary folder under WORK_DIR and removed at the end.
#   deb-package.sh SOURCE_DIR WORK_DIR
set -euo pipefail
source_dir=$(cd "$1" && pwd)
mkdir -p "$2"
work_dir=$(cd "$2" && pwd)

for tool in dpkg-buildpackage dpkg-checkbuilddeps dh lintian dpkg-deb; do
  command -v "$tool" >/dev/null || { echo "deb-package: SKIP: $tool is not installed" >&2; exit 77; }
done
if ! missing=$(cd "$source_dir" && dpkg-checkbuilddeps 2>&1); then
  echo "deb-package: SKIP: $missing" >&2
  exit 77
fi

work=$(mktemp -d "$work_dir/deb.XXXXXX")
trap 'rm -rf "$work"' EXIT
# The Wayland tests run the unpacked programs as another user, who must reach them.
chmod 755 "$work"
started=$SECONDS
step() { echo "deb-package: [$((SECONDS - started)) s] $*"; }

# The tree as git knows it (tracked files and new ones not ignored, as they are on disk), or,
# outside a git checkout, the folder without its build folders.
step "copying the source tree"
tree="$work/vantopad"
mkdir -p "$tree"
if git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  (cd "$source_dir" && git ls-files -z --cached --others --exclude-standard |
     while IFS= read -r -d '' file; do [ -e "$file" ] && printf '%s\0' "$file"; done |
     tar --null -T - -cf -) | tar -xf - -C "$tree"
else
  (cd "$source_dir" && tar --exclude='./build*' --exclude='./obj-*' --exclude=./.git -cf - .) |
    tar -xf - -C "$tree"
fi

step "building the package"
jobs=$(nproc 2>/dev/null || echo 2)
if ! (cd "$tree" && DEB_BUILD_OPTIONS="nocheck parallel=$jobs" \
        dpkg-buildpackage -b -us -uc >"$work/build.log" 2>&1); then
  tail -40 "$work/build.log" >&2
  echo "deb-package: dpkg-buildpackage failed" >&2
  exit 1
fi
debs=("$work"/vantopad_*.deb)
[ -f "${debs[0]}" ] || { echo "deb-package: no vantopad_*.deb was built" >&2; exit 1; }
deb=${debs[0]}
step "built $(basename "$deb")"

step "lintian"
lintian_status=0
lintian --info --display-info "$deb" >"$work/lintian.log" 2>&1 || lintian_status=$?
cat "$work/lintian.log"
if grep -Eq '^(E|W): ' "$work/lintian.log"; then
  echo "deb-package: lintian reports errors or warnings" >&2
  exit 1
fi
# 1 only means that tags were emitted (here, at most informational ones).
[ "$lintian_status" -le 1 ] || { echo "deb-package: lintian failed ($lintian_status)" >&2; exit 1; }

step "unpacking"
root="$work/root"
dpkg -x "$deb" "$root"
for file in usr/bin/vantopad usr/bin/vpdialer \
            usr/share/applications/com.vantopad.Vantopad.desktop \
            usr/share/applications/com.vantopad.VPDialer.desktop \
            usr/share/vantopad/vpdialer-autostart.desktop \
            usr/share/dbus-1/services/com.vantopad.Vantopad.service \
            usr/share/dbus-1/services/com.vantopad.VPDialer.service \
            usr/share/metainfo/com.vantopad.Vantopad.metainfo.xml \
            usr/share/metainfo/com.vantopad.VPDialer.metainfo.xml \
            usr/share/icons/hicolor/scalable/apps/com.vantopad.Vantopad.svg \
            usr/share/icons/hicolor/scalable/apps/com.vantopad.VPDialer-symbolic.svg \
            usr/share/icons/hicolor/16x16/apps/com.vantopad.Vantopad.png \
            usr/share/icons/hicolor/512x512/apps/com.vantopad.VPDialer.png \
            usr/share/man/man1/vantopad.1.gz usr/share/man/man1/vpdialer.1.gz \
            usr/share/doc/vantopad/copyright; do
  [ -e "$root/$file" ] || { echo "deb-package: the package lacks /$file" >&2; exit 1; }
done
# The bus starts the packaged programs by their path.
for program in Vantopad:vantopad VPDialer:vpdialer; do
  service="$root/usr/share/dbus-1/services/com.vantopad.${program%%:*}.service"
  grep -qx "Exec=/usr/bin/${program#*:}" "$service" ||
    { echo "deb-package: ${service#"$root"} does not start /usr/bin/${program#*:}" >&2; exit 1; }
done
# The desktop entries and the metainfo as the build merged them with their translations, not as
# they are written in the source tree.
for file in usr/share/applications/com.vantopad.Vantopad.desktop \
            usr/share/applications/com.vantopad.VPDialer.desktop \
            usr/share/vantopad/vpdialer-autostart.desktop; do
  grep -q '^Comment\[de\]=' "$root/$file" ||
    { echo "deb-package: /$file has no translations" >&2; exit 1; }
done
for file in "$root"/usr/share/metainfo/*.metainfo.xml; do
  grep -q '<summary xml:lang="de">' "$file" ||
    { echo "deb-package: /${file#"$root"/} has no translations" >&2; exit 1; }
done
# The sound module, in the package's private library folder (under the multiarch triplet).
modules=("$root"/usr/lib/*/vantopad/vantopad-sound.so)
[ -f "${modules[0]}" ] ||
  { echo "deb-package: the package lacks /usr/lib/<triplet>/vantopad/vantopad-sound.so" >&2; exit 1; }
# No session bus: one that cannot be reached, so that none is started on the side.
QT_QPA_PLATFORM=offscreen DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-bus" \
  "$root/usr/bin/vantopad" --version | grep -q '^Vantopad ' ||
  { echo "deb-package: the unpacked vantopad does not answer --version" >&2; exit 1; }

# The desktop end-to-end scripts, on X11 and on Wayland (whichever are there): Vantopad's take
# Vantopad, VPDialer's take VPDialer and then Vantopad.
vantopad="$root/usr/bin/vantopad" vpdialer="$root/usr/bin/vpdialer"
failed=() skipped=()
for script in "$source_dir"/tests/e2e/vantopad-window.sh "$source_dir"/tests/e2e/vpdialer-tray.sh \
              "$source_dir"/tests/e2e/key-tones.sh "$source_dir"/tests/e2e/*-wayland.sh; do
  [ -f "$script" ] || continue
  name=$(basename "$script" .sh)
  case "$name" in
    vpdialer*) programs=("$vpdialer" "$vantopad") ;;
    *) programs=("$vantopad") ;;
  esac
  step "end to end: $name"
  status=0
  env -u DISPLAY -u WAYLAND_DISPLAY -u DBUS_SESSION_BUS_ADDRESS \
    timeout 600 bash "$script" "${programs[@]}" || status=$?
  case $status in
    0) ;;
    77) skipped+=("$name") ;;
    *) failed+=("$name ($status)") ;;
  esac
done
[ ${#skipped[@]} -eq 0 ] || step "skipped: ${skipped[*]}"
if [ ${#failed[@]} -ne 0 ]; then
  echo "deb-package: end-to-end tests failed on the package: ${failed[*]}" >&2
  exit 1
fi
step "passed"
