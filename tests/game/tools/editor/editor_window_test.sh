#!/usr/bin/env bash
# The level editor's window driven through SDL's event queue, as a designer's mouse drives it:
# a piece painted on a shipped level and saved gives a level the checker passes and the bot plays
# (one of them after the board was dragged aside with the right button);
# a timed level test-played by the bot ends by itself and returns to editing, where it saves back
# unchanged, after a bot simulation of it has run;
# a button chain whose buttons do not touch is refused on save with the check's message, and the
# file stays as it was; and a level opens through the path dialog, typed in.
set -uo pipefail
pomvale="$1"
levels="$2"
fail() { echo "FAIL: $*"; exit 1; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
editor() { timeout 120 "$pomvale" editor --offscreen --prefs-dir "$scratch/prefs" --levels-dir "$levels" "$@" 2>&1; }
cell() { python3 -c "import json,sys; d=json.load(open(sys.argv[1])); print([l for l in d['layers'] if l['layer']=='OBJECT'][0]['elements'][int(sys.argv[2])])" "$@"; }

cp "$levels/16.json" "$scratch/painted.json"
out=$(editor --level "$scratch/painted.json" --at '0.3 click 普通元素' --at '0.5 click 蓝色A' --at '0.7 cell 4,4' \
    --at '0.9 rdrag 800,600 -200,-50' --at '1.3 cell 0,0' --at '1.5 click 保存' --at '1.8 quit')
[ $? = 0 ] || fail "the editor exited badly: $out"
echo "$out" | grep -q "save sucessfully at $scratch/painted.json" || fail "no save: $out"
[ "$(cell "$scratch/painted.json" 40)" = NORMAL_A ] || fail "cell (4,4) holds $(cell "$scratch/painted.json" 40)"
# Undragged, cell (0,0) lies at 329,865 in this window; the drag takes it about 200 left and 50 up.
at=$(echo "$out" | sed -n 's/^editor cell 0,0 at //p')
[ "${at%,*}" -lt 180 ] && [ "${at#*,}" -lt 830 ] || fail "the right-button drag did not move the board: cell (0,0) at $at"
[ "$(cell "$scratch/painted.json" 0)" = NORMAL_A ] || fail "the dragged board's cell (0,0) holds $(cell "$scratch/painted.json" 0)"
changed=$(diff "$levels/16.json" "$scratch/painted.json" | grep -c '^>')
[ "$changed" = 2 ] || fail "the save changed $changed lines, not the two painted"
"$pomvale" level check "$scratch/painted.json" >/dev/null || fail "the painted level fails its check"
"$pomvale" play --headless --level "$scratch/painted.json" --player bot --seed 1 | grep -q '^result: ' ||
    fail "the painted level does not play"

sed -e '0,/"mode": 0/s//"mode": 1/' -e '0,/"limit": 15/s//"limit": 6/' "$levels/16.json" > "$scratch/timed.json"
cp "$scratch/timed.json" "$scratch/timed_before.json"
out=$(editor --level "$scratch/timed.json" --at '0.3 click AI测试' --at '0.5 click GO' --at '2 click 试玩' --at '3 click 手动' \
    --at '25 click 保存' --at '25.5 quit')
[ $? = 0 ] || fail "the test play went wrong: $out"
echo "$out" | grep -q "save sucessfully at $scratch/timed.json" || fail "the test play did not come back to editing: $out"
cmp -s "$scratch/timed_before.json" "$scratch/timed.json" || fail "the level saved after the test play changed"

cp "$levels/16.json" "$scratch/buttons.json"
out=$(editor --level "$scratch/buttons.json" --at '0.3 click 纽扣' --at '0.5 click 纽扣1' --at '0.7 cell 0,0' \
    --at '0.9 cell 2,0' --at '1.1 click 保存' --at '1.4 quit')
echo "$out" | grep -q "editor tip: 0组纽扣配置不正确！" || fail "no refusal: $out"
cmp -s "$levels/16.json" "$scratch/buttons.json" || fail "a refused level was written"
# A level opened through the path dialog: the field is clicked and the file's name typed after
# the folder it offers.
out=$(editor --at '0.3 click 加载' --at '0.5 click ##path' --at '0.7 type 18.json' --at '0.9 click OK' --at '1.2 quit')
echo "$out" | grep -qx "editor level: 18.json" || fail "the dialog did not open 18.json: $out"
echo ok
