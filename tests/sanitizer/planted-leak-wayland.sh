#!/usr/bin/env bash
# The leak check of the Wayland end-to-end tests still catches a leak of the program's own: a Qt
# program that leaks one block on purpose from its window's first paint runs in the same headless
# Wayland desktop, with the same sanitizer settings and suppressions, and LeakSanitizer must fail
# it, naming the planted frame and that block alone.
# Usage: planted-leak-wayland.sh PLANTED_LEAK
set -euo pipefail
test_name="planted-leak-wayland"
[ $# -eq 1 ] || { echo "usage: planted-leak-wayland.sh PLANTED_LEAK" >&2; exit 2; }
program=$(realpath "$1")
[ -x "$program" ] || { echo "$test_name: $program is not a program" >&2; exit 1; }
source "$(dirname "$(realpath "$0")")/../e2e/wayland-session.sh"
as_user test -x "$program" || skip "the desktop's user cannot run $program (its folders are closed)"

status=0
as_user "$program" >"$work/planted.log" 2>&1 || status=$?
grep -q '^planted ' "$work/planted.log" || fail "the window was never painted (status $status)"
[ $status -ne 0 ] || fail "the planted leak went unreported"
grep -q 'ERROR: LeakSanitizer: detected memory leaks' "$work/planted.log" ||
    fail "the program failed (status $status), but not through LeakSanitizer"
grep -Eq '#[0-9]+ .* in .*plantLeak\(\)' "$work/planted.log" || fail "the report does not name plantLeak"
grep -q 'SUMMARY: AddressSanitizer: 4242 byte(s) leaked in 1 allocation(s)' "$work/planted.log" ||
    fail "the report holds more than the planted block: $(grep SUMMARY "$work/planted.log")"
echo "$test_name: PASS"
