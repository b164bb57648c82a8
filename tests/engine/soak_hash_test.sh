#!/usr/bin/env bash
# The seeded soak run prints its state hash last, the same on every run; another seed differs.
set -euo pipefail
pomvale="$1"
first=$("$pomvale" run --headless --frames 600 --seed 7 --scene soak | tail -1)
second=$("$pomvale" run --headless --frames 600 --seed 7 --scene soak | tail -1)
other=$("$pomvale" run --headless --frames 600 --seed 8 --scene soak | tail -1)
[[ "$first" =~ ^hash:\ [0-9a-f]{16}$ ]] || { echo "last line is not a hash: $first"; exit 1; }
[ "$first" = "$second" ] || { echo "same seed, different hashes: $first / $second"; exit 1; }
[ "$first" != "$other" ] || { echo "seeds 7 and 8 gave the same hash"; exit 1; }
