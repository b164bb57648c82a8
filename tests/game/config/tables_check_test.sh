#!/usr/bin/env bash
# tables check against copies of the built tables bundle: the shipped bundle passes, and a table
# that must ship rows fails when its rows are emptied or its asset is gone; a later feature's table
# without rows is only listed as empty.
# Usage: tables_check_test.sh POMVALE BUILD_DIR
set -uo pipefail
pomvale="$1"
build="$2"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

copy() {
  rm -rf "$out/data" && mkdir -p "$out/data/AssetBundles_android"
  cp "$build/AssetBundles_android/manifest.json" "$build/AssetBundles_android/tables.ab" "$out/data/AssetBundles_android/"
}

copy
"$pomvale" tables check --assets-dir "$out/data" >"$out/ok.txt" || fail "the shipped tables should pass: $(tail -3 "$out/ok.txt")"
grep -q '^tournament  rows 0 .* empty$' "$out/ok.txt" || fail "a later feature's table should be listed as empty"

copy
mkdir -p "$out/rows" && echo '[]' >"$out/rows/drop.json"
(cd "$out/rows" && zip -q "$out/data/AssetBundles_android/tables.ab" drop.json)
"$pomvale" tables check --assets-dir "$out/data" >"$out/empty.txt"
[ $? -eq 1 ] || fail "an emptied drop table should fail"
grep -q '^drop  rows 0 .* EMPTY: a shipped table needs rows$' "$out/empty.txt" || fail "the emptied table should be named"

copy
zip -q -d "$out/data/AssetBundles_android/tables.ab" item.json
"$pomvale" tables check --assets-dir "$out/data" >"$out/missing.txt" 2>&1
[ $? -eq 1 ] || fail "a missing item table should fail"
grep -Eq '^item  rows 0 .* (MISSING|FAILED: can.t load item asset from tables)$' "$out/missing.txt" || fail "the missing table should be named"
echo "tables check: ok"
