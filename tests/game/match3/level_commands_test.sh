#!/usr/bin/env bash
# The level commands as designers run them: every shipped level passes, each broken fixture fails
# naming its file and fault without crashing or hanging, and a dump is the board top row first.
set -uo pipefail
pomvale="$1"
fixtures="$2"
fail() { echo "FAIL: $*"; exit 1; }

out=$("$pomvale" levels check) || fail "levels check exited $?: $out"
[ "$(echo "$out" | tail -1)" = "checked 150 levels, 0 failed" ] || fail "levels check printed: $out"

for file in "$fixtures"/broken/*.json; do
  out=$(timeout 30 "$pomvale" level check "$file")
  code=$?
  [ "$code" = 1 ] || fail "$file: exit $code, expected 1: $out"
  echo "$out" | grep -q "^$file: " || fail "$file: the report does not name the file: $out"
  echo "$out" | grep -q "^$file: $file: " && fail "$file: the report names the file twice: $out"
done

first=$("$pomvale" level show 21 --seed 5) || fail "level show 21 exited $?"
second=$("$pomvale" level show 21 --seed 5)
[ "$first" = "$second" ] || fail "two dumps of level 21 with seed 5 differ"
[ "$(echo "$first" | grep -c NORMAL)" = 11 ] || fail "the dump of level 21 is not 11 rows: $first"
other=$("$pomvale" level show 21 --seed 6)
[ "$first" != "$other" ] || fail "seeds 5 and 6 gave the same board"

# The marker sits at (0, 0): the last row of the dump, first column.
marker=$("$pomvale" level show "$fixtures/marker.json" --seed 1) || fail "level show marker exited $?"
bottom=$(echo "$marker" | grep NORMAL | tail -1)
[[ "$bottom" == NORMAL_C* ]] || fail "the marker is not bottom-left: $marker"
top=$(echo "$marker" | grep NORMAL | head -1)
[[ "$top" == NORMAL_E* ]] || fail "the top row is not first: $marker"
echo "level commands: ok"
