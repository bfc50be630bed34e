#!/usr/bin/env bash
# The desktop entries, as written and with their translations merged in, pass
# desktop-file-validate, the AppStream metainfo the build writes passes appstreamcli's pedantic
# validation (without the network), and the manual pages format without a warning.
#   metadata.sh RESOURCE_DIR MERGED_ENTRY_DIR METAINFO_DIR MAN_DIR
set -euo pipefail
resources=$1 merged=$2 metainfo=$3 manuals=$4

for tool in desktop-file-validate appstreamcli man; do
  command -v "$tool" >/dev/null || { echo "metadata: SKIP: $tool is not installed" >&2; exit 77; }
done

status=0
for entry in {"$resources","$merged"}/{com.vantopad.Vantopad,com.vantopad.VPDialer,vpdialer-autostart}.desktop; do
  [ -f "$entry" ] || { echo "metadata: $entry was not written" >&2; exit 1; }
  if ! output=$(desktop-file-validate "$entry" 2>&1) || [ -n "$output" ]; then
    echo "metadata: desktop-file-validate $entry:" >&2
    echo "$output" >&2
    status=1
  fi
done

files=("$metainfo"/com.vantopad.Vantopad.metainfo.xml "$metainfo"/com.vantopad.VPDialer.metainfo.xml)
for file in "${files[@]}"; do
  [ -f "$file" ] || { echo "metadata: $file was not written" >&2; exit 1; }
done
appstreamcli validate --no-net --pedantic --no-color "${files[@]}" || status=1

for page in "$manuals"/vantopad.1 "$manuals"/vpdialer.1; do
  # As lintian checks them.
  if ! output=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 \
                  man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null) || [ -n "$output" ]; then
    echo "metadata: $(basename "$page"): ${output:-man failed}" >&2
    status=1
  fi
done
exit $status
