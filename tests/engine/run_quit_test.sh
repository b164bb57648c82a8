#!/usr/bin/env bash
# Quitting saves what the run put into the preferences, headless or in a window; a window keeps
# real time, so 30 frames at the target 60 a second take about half a second, never less.
set -euo pipefail
pomvale="$1"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
"$pomvale" run --headless --frames 5 --scene soak --data-dir "$data" >/dev/null
grep -q '"soak.runs": 1' "$data/preferences.json" || { echo "headless run left no preferences"; exit 1; }

start=$(date +%s%N)
# The system's GL driver keeps allocations to the end, which a sanitizer build would call leaks.
ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}" SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$pomvale" run --frames 30 --scene soak --data-dir "$data" >/dev/null 2>&1
elapsed_ms=$(( ($(date +%s%N) - start) / 1000000 ))
grep -q '"soak.runs": 2' "$data/preferences.json" || { echo "windowed run did not save its preferences"; exit 1; }
[ "$elapsed_ms" -ge 450 ] || { echo "30 windowed frames took ${elapsed_ms} ms: the window runs faster than real time"; exit 1; }
