#!/usr/bin/env bash
# The game in a real X window, under Xvfb, looks as the same screen drawn offscreen does: a player
# past the first level on the home screen with the quit question open, at most 2/255 per channel
# apart on average. Usage: window_matches_offscreen.sh POMVALE WINDOW_SHOT_DIFF
set -euo pipefail
pomvale="$1" diff_tool="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
"$pomvale" playerdata new --level 17 --out "$work/offscreen-save" >/dev/null
cp -r "$work/offscreen-save" "$work/window-save"
screen="--scene Main --size 540x960 --lang en --at '0.3 push otherui/Main_Quit_Dialog'"
eval SDL_VIDEODRIVER=offscreen "\"$pomvale\"" run $screen --data-dir "\"$work/offscreen-save\"" \
  --frame-dt 0.0166666667 --frames 600 --at "'2.5 shot $work/offscreen.png'" >/dev/null 2>&1
[ -s "$work/offscreen.png" ] || { echo "no offscreen picture"; exit 2; }
cat > "$work/inside.sh" <<INSIDE
#!/usr/bin/env bash
"$pomvale" run $screen --data-dir "$work/window-save" --frames 100000 >"$work/run.log" 2>&1 &
game=\$!
# The window shows the settled screen a few seconds in; allow for a slow start.
result=2
for attempt in \$(seq 1 30); do
  sleep 1
  if "$diff_tool" 540 960 "$work/offscreen.png" 2; then result=0; break; else result=\$?; fi
done
kill \$game 2>/dev/null || true
wait \$game 2>/dev/null || true
exit \$result
INSIDE
chmod +x "$work/inside.sh"
unset SDL_VIDEODRIVER
xvfb-run -a -s "-screen 0 1200x2000x24" "$work/inside.sh"
