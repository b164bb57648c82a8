#!/usr/bin/env bash
# Copies src/ and scripts/ aside, breaks the order of the layers and of the floors inside game/,
# and expects the layer check to fail naming each place.
set -euo pipefail
source_dir="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp -r "$source_dir/src" "$source_dir/scripts" "$work/"

"$work/scripts/check-layers" "$work" >/dev/null || { echo "the clean tree must pass"; exit 1; }

mkdir -p "$work/src/base" "$work/src/game/core"
printf '#pragma once\n\n#include "engine/scene/GameObject.h"\n' > "$work/src/base/Breach.h"
printf '#include <vector>\n#include <SDL.h>\n' > "$work/src/game/core/Breach.cpp"
# A framework folder reaching up to a feature and to the player record, a feature reading another
# feature (allowed: one floor), and a folder that has no floor yet.
mkdir -p "$work/src/game/ui/dialogs" "$work/src/game/core/runtime" "$work/src/game/home" "$work/src/game/casino"
printf '#include "game/ui/dialogs/QUIManager.h"\n#include "game/home/intro/QIntroDialog.h"\n' > "$work/src/game/ui/dialogs/Breach.cpp"
printf '#pragma once\n\n#include "game/playerdata/QUserData.h"\n' > "$work/src/game/core/runtime/Breach.h"
printf '#include "game/events/Anything.h"\n' > "$work/src/game/home/Allowed.cpp"
printf '#include "game/core/runtime/QGameRuntime.h"\n' > "$work/src/game/casino/Anything.cpp"
# The same breaches spelled the ways the compiler also accepts: beside the including file, with
# "..", or reaching out of src/; the board model reaching its own view; a source in no folder.
mkdir -p "$work/src/game/match3/model" "$work/tests"
printf '#include "../../home/intro/QIntroDialog.h"\n#include "../../../../tests/Fixture.h"\n' > "$work/src/game/core/runtime/Relative.cpp"
printf '#pragma once\n' > "$work/tests/Fixture.h"
printf '#include "QEraseCell.h"\n#include "game//match3/view/QEraseElementPool.h"\n' > "$work/src/game/match3/model/Breach.cpp"
printf '#include "game/core/runtime/QGameRuntime.h"\n' > "$work/src/game/Loose.cpp"

set +e
output="$("$work/scripts/check-layers" "$work")"
status=$?
set -e
echo "$output"
[ "$status" -eq 1 ] || { echo "expected exit 1, got $status"; exit 1; }
grep -q '^src/base/Breach.h:3: layer base may not include engine/scene/GameObject.h' <<<"$output"
grep -q '^src/game/core/Breach.cpp:2: SDL headers belong in engine/sdl/ only' <<<"$output"
grep -q '^src/game/ui/dialogs/Breach.cpp:2: game/ui/ may not include game/home/' <<<"$output"
grep -q '^src/game/core/runtime/Breach.h:3: game/core/ may not include game/playerdata/' <<<"$output"
grep -q '^src/game/casino:0: folder game/casino has no floor' <<<"$output"
grep -q '^src/game/core/runtime/Relative.cpp:1: game/core/ may not include game/home/' <<<"$output"
grep -q '^src/game/core/runtime/Relative.cpp:2: src/ may not include a file outside it' <<<"$output"
grep -q '^src/game/match3/model/Breach.cpp:2: the board model and rules draw nothing and may not include game/match3/view/' <<<"$output"
grep -q '^src/game/Loose.cpp:0: a source directly in game/' <<<"$output"
if grep -q 'Allowed.cpp' <<<"$output"; then echo "a feature may read another feature"; exit 1; fi
grep -q '^check-layers: 9 breach(es)$' <<<"$output"
