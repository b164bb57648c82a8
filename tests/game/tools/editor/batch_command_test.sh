#!/usr/bin/env bash
# The editor's bot test from the command line: a level nothing can win is listed and fails the
# batch, a timed level is skipped, a shipped level is found whatever its file is called, and a
# folder without levels cannot pass.
set -uo pipefail
pomvale="$1"
fixtures="$2"
fail() { echo "FAIL: $*"; exit 1; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

out=$(timeout 120 "$pomvale" bot batch --from 1 --to 3 --levels-dir "$fixtures/unwinnable" --report-dir "$scratch" 2>/dev/null)
code=$?
[ "$code" = 1 ] || fail "the unwinnable level exited $code: $out"
echo "$out" | grep -qx "fileName: 1 shuffCount[0-9]*" || fail "no line for level 1: $out"
echo "$out" | grep -qx "skipped 1_1: a TIME level" || fail "the timed level was not skipped: $out"
grep -qx "fileName: 1 shuffCount[0-9]*" "$scratch/temp.json" || fail "temp.json: $(cat "$scratch/temp.json")"

out=$(timeout 60 "$pomvale" bot batch --from 15 --to 15 --report-dir "$scratch" 2>/dev/null)
code=$?
[ "$code" = 0 ] || fail "the shipped level 15 (file 15_bonus) exited $code: $out"
echo "$out" | grep -qx "playing 15" || fail "level 15 was not played: $out"

mkdir "$scratch/empty"
out=$(timeout 60 "$pomvale" bot batch --all-levels --levels-dir "$scratch/empty" --report-dir "$scratch" 2>/dev/null)
code=$?
[ "$code" = 2 ] || fail "a folder without levels exited $code: $out"
echo ok
