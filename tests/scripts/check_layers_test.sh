#!/usr/bin/env bash
# Copies src/ and scripts/ aside, adds an engine include to a base file and an SDL include outside
# engine/sdl/, and expects the layer check to fail naming both places.
set -euo pipefail
source_dir="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp -r "$source_dir/src" "$source_dir/scripts" "$work/"

"$work/scripts/check-layers" "$work" >/dev/null || { echo "the clean tree must pass"; exit 1; }

mkdir -p "$work/src/base" "$work/src/game/core"
printf '#pragma once\n\n#include "engine/scene/GameObject.h"\n' > "$work/src/base/Breach.h"
printf '#include <vector>\n#include <SDL.h>\n' > "$work/src/game/core/Breach.cpp"

set +e
output="$("$work/scripts/check-layers" "$work")"
status=$?
set -e
echo "$output"
[ "$status" -eq 1 ] || { echo "expected exit 1, got $status"; exit 1; }
grep -q '^src/base/Breach.h:3: layer base may not include engine/scene/GameObject.h' <<<"$output"
grep -q '^src/game/core/Breach.cpp:2: SDL headers belong in engine/sdl/ only' <<<"$output"
