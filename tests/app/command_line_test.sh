#!/usr/bin/env bash
# The command line as a new user meets it: a fresh start logs no error, a save folder made by
# "playerdata new" is what "run --data-dir" loads, each option means one thing, a command that
# cannot run exits 2 and says why, and a shot of an unknown dialog exits 1 with the names it knows.
# Usage: command_line_test.sh POMVALE
set -uo pipefail
pomvale="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
export SDL_AUDIODRIVER=dummy

# A first start in an empty save folder: the missing save and the tables without rows are no errors.
"$pomvale" run --headless --offline --frames 600 --data-dir "$work/fresh" >"$work/fresh.out" 2>"$work/fresh.err" ||
  fail "fresh start exit $?"
grep -q "\[error\]" "$work/fresh.err" && fail "a fresh start logged errors: $(grep '\[error\]' "$work/fresh.err" | head -3)"
grep -q "no local save yet" "$work/fresh.err" || fail "a first start did not say there is no save yet"

# A save made for a folder is the one the game loads from it.
"$pomvale" playerdata new --level 7 --ab-group 1 --out "$work/saved" >"$work/new.out" || fail "playerdata new --out exit $?"
save="$(cat "$work/new.out")"
[ -f "$save" ] || fail "playerdata new --out wrote no $save"
"$pomvale" playerdata decode "$save" | grep -q '"_level": "7"' || fail "the save does not hold level 7"
# A changed byte that still decodes is named, as the game's load names it.
"$pomvale" playerdata decode "$save" | sed 's/"_level": "7"/"_level": "8"/' >"$work/changed.json"
"$pomvale" playerdata encode "$work/changed.json" "$work/changed" || fail "playerdata encode exit $?"
cp "$save.sum" "$work/changed.sum"
"$pomvale" playerdata decode "$work/changed" >/dev/null 2>"$work/changed.err"
grep -q "changed after it was saved" "$work/changed.err" || fail "decode did not name the changed bytes"
"$pomvale" run --headless --offline --frames 300 --data-dir "$work/saved" >/dev/null 2>"$work/saved.err" ||
  fail "run on the made save exit $?"
grep -q "Load local userdata success" "$work/saved.err" || fail "the game did not load the made save"

# One meaning per option: --data-dir is the save folder; commands without saves name --assets-dir.
"$pomvale" play --headless --level 1 --player random --data-dir build >/dev/null 2>"$work/play.err"
[ $? -eq 2 ] || fail "play --data-dir did not exit 2"
grep -q -- "--assets-dir" "$work/play.err" || fail "play --data-dir did not name --assets-dir"

# No display: run says so and exits 2.
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$pomvale" run --frames 5 >/dev/null 2>"$work/nodisplay.err"
[ $? -eq 2 ] || fail "run without a display did not exit 2"
grep -q "no display" "$work/nodisplay.err" || fail "run without a display did not say so"

# No subcommand: the game itself, not the help.
SDL_VIDEODRIVER=offscreen timeout 8 "$pomvale" >"$work/bare.out" 2>&1
[ $? -eq 124 ] || fail "pomvale without words did not keep running: $(head -3 "$work/bare.out")"
grep -q "Subcommands" "$work/bare.out" && fail "pomvale without words printed the help"

# An unknown dialog or template: exit 1 and the names the bundles know.
SDL_VIDEODRIVER=offscreen "$pomvale" shot --push otherui/Nope --out "$work/nope.png" >/dev/null 2>"$work/nope.err"
[ $? -eq 1 ] || fail "shot --push otherui/Nope did not exit 1"
grep -q "otherui/Common_Message_Dialog" "$work/nope.err" || fail "shot --push did not list the known dialogs"
SDL_VIDEODRIVER=offscreen "$pomvale" shot --template demo/nope --out "$work/nope.png" >/dev/null 2>"$work/nope2.err"
[ $? -eq 1 ] || fail "shot --template demo/nope did not exit 1"
grep -q "demo/style" "$work/nope2.err" || fail "shot --template did not list the known templates"

# A screen's language by the game's code or as a device spells it: "ru" is Russian, not English.
for lang in RU ru en; do
  SDL_VIDEODRIVER=offscreen "$pomvale" shot --lang "$lang" --push otherui/Common_Message_Dialog --out "$work/box_$lang.png" \
    >/dev/null 2>&1 || fail "shot --lang $lang exit $?"
done
cmp -s "$work/box_RU.png" "$work/box_ru.png" || fail "shot --lang ru did not show the Russian texts"
cmp -s "$work/box_RU.png" "$work/box_en.png" && fail "shot --lang RU showed the English texts"

# Progress on a pipe: one line for each tenth, and the report folder at the end.
"$pomvale" bot stats --level 1 --level 2 --runs 10 --jobs 2 --out "$work/report" >"$work/stats.out" 2>"$work/stats.err" ||
  fail "bot stats exit $?"
[ "$(grep -c '^bot stats .*/20 ' "$work/stats.err")" -eq 10 ] || fail "bot stats progress: $(grep -c '^bot stats' "$work/stats.err") lines"
tail -1 "$work/stats.out" | grep -q "report in $work/report" || fail "bot stats did not end with its report folder"
echo "command line: ok"
