#!/usr/bin/env bash
# `run --level` as a designer starts a level: the play starts through the level logic without an
# error line, a run without a save folder leaves no record behind and plays no tutorial and tells
# no story, and a level without a row stops the run with exit 2.
set -uo pipefail
pomvale="$1"
fail() { echo "FAIL: $*"; exit 1; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export TMPDIR="$tmp"

out=$("$pomvale" run --headless --frames 3000 --offline --level 11 --trace flow 2>&1) || fail "level 11: exit $?: $out"
echo "$out" | grep -q "run: level 11 starts (1 page(s))" || fail "level 11 did not start: $out"
echo "$out" | grep -q "PreActions" || fail "the controller's start never ran: $out"
# Level 11 tells a story as it starts, but not on the throwaway record.
echo "$out" | grep "flow StartStory" && fail "a story was told on the throwaway record"
echo "$out" | grep "\[error\]" && fail "level 11 logged errors"
[ -z "$(ls -A "$tmp")" ] || fail "the throwaway record was left behind: $(ls "$tmp")"

# Level 12 opens with a tutorial step: the throwaway record has finished every tutorial, so none
# starts; a fresh record of the player's own starts it.
out=$("$pomvale" run --headless --frames 1200 --offline --level 12 --trace flow 2>&1) || fail "level 12: exit $?"
echo "$out" | grep -q "flow EraseLevelStart" || fail "level 12 never started: $out"
echo "$out" | grep "flow StartIntro" && fail "a tutorial started on the throwaway record"
"$pomvale" playerdata new --level 12 --out "$tmp/own" >/dev/null || fail "playerdata new: exit $?"
out=$("$pomvale" run --headless --frames 1200 --offline --level 12 --data-dir "$tmp/own" --trace flow 2>&1)
echo "$out" | grep -q "flow StartIntro introName=Intro_Level_12" || fail "the player's own record saw no tutorial: $out"
rm -rf "$tmp/own"

"$pomvale" run --headless --frames 300 --offline --level 9999 >/dev/null 2>&1
[ $? = 2 ] || fail "a level without a row did not exit 2"
echo "run --level: ok"
