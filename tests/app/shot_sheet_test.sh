#!/usr/bin/env bash
# The elements sheet: at a small cell size it fits the screen; at the board's cell size its rows
# run past 1920, and the picture grows to hold them all rather than cutting the last ones off.
set -uo pipefail
pomvale="$1"
fail() { echo "FAIL: $*"; exit 1; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

height() { od -An -tu4 --endian=big -j20 -N4 "$1" | tr -d ' '; }
out=$("$pomvale" shot --sheet elements --cell-px 50 --out "$tmp/small.png" 2>&1) || fail "cell 50: exit $?: $out"
echo "$out" | grep "\[error\]" && fail "the small sheet logged errors"
[ "$(height "$tmp/small.png")" = 1920 ] || fail "the small sheet is $(height "$tmp/small.png") high"
out=$("$pomvale" shot --sheet elements --cell-px 128 --out "$tmp/large.png" 2>&1) || fail "cell 128: exit $?: $out"
echo "$out" | grep "\[error\]" && fail "the large sheet logged errors"
h=$(height "$tmp/large.png")
[ "$h" -gt 1920 ] || fail "the large sheet kept the screen's height: $h"
# Half the width, half the height: the canvas is the same.
out=$("$pomvale" shot --sheet elements --cell-px 128 --size 540x960 --out "$tmp/half.png" 2>&1) || fail "half: exit $?"
[ "$(height "$tmp/half.png")" = $(( (h + 1) / 2 )) ] || fail "the half-size sheet is $(height "$tmp/half.png") high, not $(( (h + 1) / 2 ))"
echo "shot sheet: ok"
