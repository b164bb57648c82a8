#!/usr/bin/env bash
# story check against copies of the built bundles: the shipped rows pass; rows that break the
# story controller's rules fail, each named by its file and row.
# Usage: story_check_test.sh POMVALE BUILD_DIR
set -uo pipefail
pomvale="$1"
build="$2"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

mkdir -p "$out/data/AssetBundles_android"
for file in manifest.json tables.ab builtin.ab; do cp "$build/AssetBundles_android/$file" "$out/data/AssetBundles_android/"; done

"$pomvale" story check --assets-dir "$out/data" >"$out/ok.txt" || fail "the shipped rows should pass: $(tail -3 "$out/ok.txt")"
grep -Eq '^checked [0-9]+ rows in [0-9]+ scenes, 0 faults$' "$out/ok.txt" || fail "the summary line is missing: $(cat "$out/ok.txt")"

row() { # id type param left right content
  printf '{"id": %s, "note": "", "type": "%s", "type_param": "%s", "speaker_left": "%s", "name_left": "", "speaker_right": "%s", "name_right": "", "content": "%s", "speaker": 0}' "$@"
}
mkdir -p "$out/rows"
{
  echo "["
  row 1 level 11 Lily "" TID_STORY_1; echo ","
  row 2 story 1 Lily Bram TID_STORY_2; echo ","
  row 3 story 1 Lily Bram TID_STORY_3; echo ","          # a second row after row 1 is never shown
  row 4 level 3 Lily "" TID_STORY_4; echo ","            # level 3 has a tutorial
  row 5 Level 20 Lily "" TID_STORY_5; echo ","           # the trigger is compared exactly
  row 6 story 999 Lily "" TID_STORY_6; echo ","          # follows a row that does not exist
  row 7 story 8 Lily "" TID_STORY_7; echo ","            # 7 and 8 follow each other
  row 8 story 7 Lily "" TID_STORY_8; echo ","
  row 9 level 22 Nobody "" TID_STORY_9; echo ","         # no such role
  row 10 level 27 Lily "" TID_NO_SUCH_LINE; echo ","     # no English
  row 0 level 44 Lily "" TID_STORY_10
  echo "]"
} >"$out/rows/story.json"
(cd "$out/rows" && zip -q "$out/data/AssetBundles_android/tables.ab" story.json)
"$pomvale" story check --assets-dir "$out/data" >"$out/broken.txt"
[ $? -eq 1 ] || fail "broken rows should fail: $(cat "$out/broken.txt")"
expect() { grep -q "^tables/story.json: row $1: .*$2" "$out/broken.txt" || fail "row $1 should be named for \"$2\": $(cat "$out/broken.txt")"; }
expect 3 "never shown"
expect 4 "has a tutorial"
expect 5 "never raised"
expect 6 "does not exist"
expect 7 "comes back"
expect 8 "comes back"
expect 9 "role Nobody"
expect 10 "TID_NO_SUCH_LINE"
expect 0 "ids start at 1"
grep -Eq '^checked 11 rows in 5 scenes, 9 faults$' "$out/broken.txt" || fail "the summary should count the faults: $(tail -1 "$out/broken.txt")"

rm "$out/data/AssetBundles_android/tables.ab"
"$pomvale" story check --assets-dir "$out/data" >/dev/null 2>&1
[ $? -eq 2 ] || fail "without the tables bundle the check cannot run"
echo "story check: ok"
