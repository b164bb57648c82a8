#!/usr/bin/env bash
# A development run: the GM button opens the developer panel, its MATCH3 tab's "自动玩" starts the
# robot, and the robot starts the current level from home, plays it to a win, clicks through the
# win and complete dialogs and starts the next level. The points are the panel's buttons on the
# 1080 x 1920 canvas (the GM toggle, the MATCH3 tab, "自动玩").
set -euo pipefail
pomvale="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
"$pomvale" playerdata new --level 17 --out "$work/data" >/dev/null
cat > "$work/robot.journey" <<'STEPS'
wait 2
click 40,1752
wait 0.5
click 283,1271
wait 0.5
click 432,1226
wait 0.5
click 40,1752
wait event FinishM3Level 150
wait 0.1
wait event EraseStartGame 90
quit
STEPS
SDL_AUDIODRIVER=dummy "$pomvale" run --headless --frames 30000 --dev --offline --data-dir "$work/data" \
  --trace flow --script "$work/robot.journey" > "$work/out.log" 2>&1 || { tail -30 "$work/out.log"; exit 1; }
grep -q "flow EraseStartGame levelId=17" "$work/out.log"
grep -q "flow FinishM3Level level=17" "$work/out.log"
grep -q "flow EraseGameFinish success=true" "$work/out.log"
grep -q "flow EraseStartGame levelId=18" "$work/out.log" || { echo "the robot did not start level 18"; exit 1; }
# The GM button lies over home's energy counter: the panel keeps that press to itself.
if grep -q "flow DialogPush Game_Energy" "$work/out.log"; then echo "a panel press reached the game"; exit 1; fi
# A player's run has no panel: the same clicks start nothing.
"$pomvale" playerdata new --level 17 --out "$work/player" >/dev/null
SDL_AUDIODRIVER=dummy "$pomvale" run --headless --frames 900 --offline --data-dir "$work/player" \
  --trace flow --at '2 click 40,1752' --at '2.5 click 283,1271' --at '3 click 432,1226' > "$work/player.log" 2>&1
if grep -q "flow EraseStartGame" "$work/player.log"; then echo "a run without --dev played a level"; exit 1; fi
echo "robot played level 17 and started level 18"
