#!/usr/bin/env bash
# A strip of a scripted play on a level file: every move of the script is played on the board, the
# frames land side by side in one picture, and a script line that is not a move stops with exit 2.
set -uo pipefail
pomvale="$1"
fixtures="$2"
fail() { echo "FAIL: $*"; exit 1; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export TMPDIR="$tmp"
mkdir "$tmp/out"

out=$("$pomvale" shot --level "$fixtures/cascade_9x11.json" --moves "$fixtures/cascade_9x11.moves" \
    --time 0,4,13.5 --size 270x480 --out "$tmp/out/strip.png" 2>&1) || fail "strip: exit $?: $out"
for n in 1 2 3; do
    echo "$out" | grep -q "moves: move $n (" || fail "move $n was not played: $out"
done
echo "$out" | grep -q "moves: move 1 (swap 3,5 4,5) taken at 0.00 s" || fail "the first swap did not open the clock: $out"
echo "$out" | grep "\[error\]" && fail "the strip logged errors"
# The PNG header holds the width and height: three frames of 270 and two gaps of 6.
size=$(od -An -tu1 -j16 -N8 "$tmp/out/strip.png" | tr -s ' ')
[ "$size" = " 0 0 3 54 0 0 1 224" ] || fail "the strip is not three frames wide: $size"

printf '0 swap 3,5 4,5\n1 swap 3,5 5,5\n' >"$tmp/bad.moves"
out=$("$pomvale" shot --level "$fixtures/cascade_9x11.json" --moves "$tmp/bad.moves" --out "$tmp/out/x.png" 2>&1)
[ $? = 2 ] || fail "a swap of cells that are not neighbours did not exit 2: $out"
echo "$out" | grep -q "line 2" || fail "the bad line was not named: $out"
echo "shot strip: ok"
