#!/usr/bin/env bash
# Every run of bot stats plays again from its line of runs.jsonl: the line's replay command
# (play --player bot with the line's seed and flags) gives the same result, moves left and hash.
# A move level and the timed level, with and without easy mode, the generous limit of
# --recommend, and a level file of two pages (the runs play its main page).
# Usage: bot_replay_test.sh POMVALE RULE_LEVELS
set -uo pipefail
pomvale="$1"
rules="$2"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

"$pomvale" bot stats --level 1 --level 9 --runs 3 --seed 5 --recommend --out "$out/easy" >/dev/null ||
  fail "bot stats exit $?"
"$pomvale" bot stats --level 4 --level "$rules/two_pages.json" --runs 2 --seed 6 --no-easy --jobs 2 \
  --out "$out/hard" >/dev/null ||
  fail "bot stats --no-easy exit $?"
cat "$out/easy/runs.jsonl" "$out/hard/runs.jsonl" > "$out/all.jsonl"
[ "$(wc -l < "$out/all.jsonl")" -eq 16 ] || fail "expected 16 runs"

python3 - "$pomvale" "$out/all.jsonl" <<'PY' || exit 1
import json, shlex, subprocess, sys
pomvale, runs = sys.argv[1], sys.argv[2]
failed = 0
for text in open(runs):
    run = json.loads(text)
    args = shlex.split(run["replay"])
    assert args[0] == "play" and "--player" in args and "--seed" in args, run["replay"]
    played = subprocess.run([pomvale] + args, capture_output=True, text=True)
    lines = played.stdout.splitlines()
    summary = next((l for l in lines if l.startswith("play ")), "")
    result = next((l.split()[1] for l in lines if l.startswith("result: ")), None)
    hash_ = next((l.split()[1] for l in lines if l.startswith("hash: ")), None)
    left = summary.split(" left ")[1].split()[0].rstrip("s") if " left " in summary else None
    want = ("win" if run["win"] else "lose", float(run["moves_left"]), run["hash"])
    got = (result, float(left) if left is not None else None, hash_)
    same = got[0] == want[0] and got[2] == want[2] and got[1] is not None and abs(got[1] - want[1]) < 1e-3
    if not same:
        failed += 1
        print(f"FAIL: level {run['level']} run {run['run']}: stats {want}, replay {got}: {run['replay']}")
if failed:
    sys.exit(1)
PY
grep -q '"time_level":true' "$out/all.jsonl" || fail "no run of the timed level"
grep -q '"limit":1000' "$out/all.jsonl" || fail "no run with the generous limit"
grep -q '"easy":false' "$out/all.jsonl" || fail "no run without easy mode"
grep -q 'two_pages.json' "$out/all.jsonl" || fail "no run of the level file"
echo "bot stats runs replay: ok"
