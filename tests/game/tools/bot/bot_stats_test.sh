#!/usr/bin/env bash
# bot stats against the packed bundles: two shipped levels with one and several jobs (each level's runs in chunks), a level the
# bot cannot win, one that never settles (stuck, and --strict fails), and nothing to play.
# Usage: bot_stats_test.sh POMVALE FIXTURES
set -uo pipefail
pomvale="$1"
fixtures="$2"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

"$pomvale" bot stats --level 1 --level 2 --runs 30 --seed 3 --jobs 1 --out "$out/one" >/dev/null || fail "jobs 1 exit $?"
"$pomvale" bot stats --level 1 --level 2 --runs 30 --seed 3 --jobs 3 --out "$out/two" >/dev/null || fail "jobs 2 exit $?"
for f in levels.csv levels.md report.svg runs.jsonl; do [ -s "$out/one/$f" ] || fail "no $f"; done
[ "$(wc -l < "$out/one/runs.jsonl")" -eq 60 ] || fail "runs.jsonl should hold 60 runs"
# Timing aside, the jobs do not change the table.
strip() { cut -d, -f1-25 "$1"; }
diff <(strip "$out/one/levels.csv") <(strip "$out/two/levels.csv") || fail "jobs 1 and 3 differ"
untimed() { sed 's/,"ms":[0-9.e+-]*}$/}/' "$1"; }
diff <(untimed "$out/one/runs.jsonl") <(untimed "$out/two/runs.jsonl") >/dev/null || fail "the runs of jobs 1 and 3 differ"

"$pomvale" bot stats --level 1 --runs 6 --recommend --out "$out/rec" >/dev/null || fail "--recommend exit $?"
head -1 "$out/rec/levels.csv" | grep -q ',recommended_limit$' || fail "no recommended_limit column"
sed -n 2p "$out/rec/levels.csv" | grep -Eq ',[0-9]+$' || fail "no recommended limit"

"$pomvale" bot stats --level "$fixtures/unwinnable.json" --runs 3 --strict --out "$out/lost" >/dev/null ||
  fail "the unwinnable level should play out: exit $?"
wins="$(sed -n 2p "$out/lost/levels.csv" | cut -d, -f6)"
[ "$wins" = 0 ] || fail "the unwinnable level was won $wins times"

"$pomvale" bot stats --level "$fixtures/never_settles.json" --runs 2 --out "$out/stuck" >/dev/null ||
  fail "without --strict a stuck run is reported, not failed"
stuck="$(sed -n 2p "$out/stuck/levels.csv" | cut -d, -f25)"
[ "$stuck" = 2 ] || fail "the never-settling level should leave 2 stuck runs, not $stuck"
"$pomvale" bot stats --level "$fixtures/never_settles.json" --runs 2 --strict --out "$out/stuck" >/dev/null
[ $? -eq 1 ] || fail "--strict should exit 1 on stuck runs"

# The gate: a loose one passes, one no curve can meet fails, and a malformed one cannot run.
"$pomvale" bot stats --level 1 --level 2 --runs 6 --gate=-1,100 --out "$out/gate" | grep -q '^gate -1,100: pass$' ||
  fail "a loose gate should pass"
"$pomvale" bot stats --level 1 --level 2 --runs 6 --gate 2,0 --out "$out/gate" >"$out/gate.txt"
[ $? -eq 1 ] || fail "an impossible gate should exit 1"
grep -q '^gate: spearman .* is below 2.000$' "$out/gate.txt" || fail "the gate should name rho"
"$pomvale" bot stats --level 1 --runs 6 --gate 0.8 --out "$out/gate" >/dev/null 2>&1
[ $? -eq 2 ] || fail "a gate without POINTS should exit 2"

"$pomvale" bot stats --out "$out/none" >/dev/null 2>&1
[ $? -eq 2 ] || fail "no level should exit 2"
"$pomvale" bot stats --level "$fixtures/missing.json" --out "$out/none" >/dev/null 2>&1
[ $? -eq 2 ] || fail "an unreadable level should exit 2"
echo "bot stats: ok"
