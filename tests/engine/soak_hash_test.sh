#!/usr/bin/env bash
# The seeded soak run prints its state hash last, the same on every run; another seed differs.
set -euo pipefail
pomvale="$1"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
soak() { "$pomvale" run --headless --frames 600 --scene soak --data-dir "$data" "$@" | tail -1; }
first=$(soak --seed 7)
second=$(soak --seed 7)
other=$(soak --seed 8)
[[ "$first" =~ ^hash:\ [0-9a-f]{16}$ ]] || { echo "last line is not a hash: $first"; exit 1; }
[ "$first" = "$second" ] || { echo "same seed, different hashes: $first / $second"; exit 1; }
[ "$first" != "$other" ] || { echo "seeds 7 and 8 gave the same hash"; exit 1; }
