#!/usr/bin/env bash
# The play command as designers run it: every rule level prints its result and hash, a
# second process prints the same hash, several plays and all levels print one pair per play, and
# the options that cannot run exit 2.
set -uo pipefail
pomvale="$1"
rules="$2"
fail() { echo "FAIL: $*"; exit 1; }

for file in "$rules"/*.json; do
  out=$("$pomvale" play --headless --level "$file" --seed 7 --player random 2>/dev/null) || fail "$file: exit $?: $out"
  echo "$out" | grep -qE '^result: (win|lose)$' || fail "$file: no result line: $out"
  echo "$out" | grep -qE '^hash: [0-9a-f]{16}$' || fail "$file: no hash line: $out"
  echo "$out" | grep -qE '^digest: [0-9a-f]{16}$' || fail "$file: no digest line: $out"
  again=$("$pomvale" play --headless --level "$file" --seed 7 --player random 2>/dev/null)
  [ "$(echo "$out" | grep -E '^(hash|digest):')" = "$(echo "$again" | grep -E '^(hash|digest):')" ] ||
    fail "$file: two processes differ"
done

out=$("$pomvale" play --headless --level "$rules/plain.json" --seed 3 --plays 3 2>/dev/null)
[ "$(echo "$out" | grep -c '^hash: ')" = 3 ] || fail "--plays 3 did not print three hashes: $out"
[ "$(echo "$out" | grep -c ' seed [345]: ')" = 3 ] || fail "--plays 3 did not count the seeds up: $out"

out=$("$pomvale" play --headless --all-levels --seed 1 2>/dev/null)
levels=$("$pomvale" levels check | tail -1 | sed -E 's/checked ([0-9]+) levels.*/\1/')
[ "$(echo "$out" | grep -c '^result: ')" = "$levels" ] || fail "--all-levels did not play each of $levels levels"

"$pomvale" play --level "$rules/plain.json" >/dev/null 2>&1
[ $? = 2 ] || fail "a play without --headless did not exit 2"
"$pomvale" play --headless --level "$rules/missing.json" >/dev/null 2>&1
[ $? = 2 ] || fail "a missing level file did not exit 2"
"$pomvale" play --headless --level 9999 >/dev/null 2>&1
[ $? = 2 ] || fail "a level id without a row did not exit 2"
echo "play command: ok"
