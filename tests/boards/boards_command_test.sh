#!/usr/bin/env bash
# The board-test command as CI and designers run it: the closing count, and the exit codes that
# tell a failed test (1) from a run that could not happen (2).
set -uo pipefail
pomvale="$1"
boards="$2"
fail() { echo "FAIL: $*"; exit 1; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

out=$("$pomvale" boards test "$boards" 2>/dev/null) || fail "boards test exited $?: $out"
count=$(ls "$boards"/*.unit | wc -l)
[ "$(echo "$out" | tail -1)" = "$count passed, 0 failed" ] || fail "the closing line is not \"$count passed, 0 failed\": $out"
[ "$(echo "$out" | grep -c '^PASS ')" = "$count" ] || fail "not one PASS line per file: $out"

out=$("$pomvale" boards test "$scratch" 2>/dev/null)
[ $? = 2 ] || fail "an empty folder did not exit 2: $out"

cp "$boards"/must_fail/wrong_count.unit "$boards"/must_fail/four_h.json "$scratch"/
out=$("$pomvale" boards test "$scratch" 2>/dev/null)
[ $? = 1 ] || fail "a wrong count did not exit 1: $out"
echo "$out" | grep -qx "FAIL wrong_count.unit: goal 1 ElementCount NORMAL_A wanted 4, found 1" || fail "the failure line: $out"
[ "$(echo "$out" | tail -1)" = "0 passed, 1 failed" ] || fail "the closing line: $out"

cp "$boards"/must_fail/success_while_waiting.unit "$scratch"/
out=$("$pomvale" boards test "$scratch" 2>/dev/null)
echo "$out" | grep -qx "FAIL success_while_waiting.unit: goal 1 Success: the level was not won" ||
  fail "a play still waiting passed its Success goal: $out"
rm "$scratch"/success_while_waiting.unit

cp "$boards"/must_fail/unknown_element.unit "$scratch"/
out=$("$pomvale" boards test "$scratch" 2>/dev/null)
[ $? = 2 ] || fail "an unreadable test did not exit 2: $out"
echo "$out" | grep -q "^FAIL wrong_count.unit" || fail "an unreadable file stopped the other tests: $out"
echo ok
