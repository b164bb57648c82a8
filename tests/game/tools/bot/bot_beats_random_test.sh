#!/usr/bin/env bash
# The bot against the random player on the shipped levels: a bot play repeats in a second process,
# and over the same seeds, on the levels the random player wins less than 80 % of the time, the
# bot's mean win rate is at least 15 points higher.
# Usage: bot_beats_random_test.sh POMVALE [SEEDS]
set -uo pipefail
pomvale="$1"
seeds="${2:-20}"
fail() { echo "FAIL: $*"; exit 1; }

first=$("$pomvale" play --headless --level 5 --seed 7 --player bot 2>/dev/null) || fail "bot play: exit $?: $first"
second=$("$pomvale" play --headless --level 5 --seed 7 --player bot 2>/dev/null)
hash=$(echo "$first" | grep '^hash:')
[ -n "$hash" ] || fail "no hash line: $first"
[ "$hash" = "$(echo "$second" | grep '^hash:')" ] || fail "two bot plays of level 5 seed 7 differ"

# Wins per level, one "level wins" line each.
wins() {
  "$pomvale" play --headless --all-levels --seed 1 --plays "$seeds" --player "$1" 2>/dev/null |
    awk '/^play / { level = $2 } /^result: win$/ { won[level]++ } /^play / { seen[level] = 1 }
         END { for (l in seen) print l, won[l] + 0 }' | sort -n
}
random=$(wins random) || fail "random plays failed"
bot=$(wins bot) || fail "bot plays failed"
[ -n "$random" ] || fail "no level played"

join <(echo "$random") <(echo "$bot") | awk -v seeds="$seeds" '
  $2 < 0.8 * seeds { n++; r += $2; b += $3; printf "level %s: random %d/%d, bot %d/%d\n", $1, $2, seeds, $3, seeds }
  END {
    if (n == 0) { print "no level where the random player wins less than 80 %"; exit 1 }
    r = 100 * r / (n * seeds); b = 100 * b / (n * seeds)
    printf "%d levels: random %.1f %%, bot %.1f %%, %+.1f points\n", n, r, b, b - r
    exit (b - r >= 15) ? 0 : 1
  }' || fail "the bot does not win 15 points more than the random player"
echo "bot beats random: ok"
