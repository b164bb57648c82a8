#!/usr/bin/env bash
# The demo in a real X window (under Xvfb) looks as its offscreen picture does: at most 2/255 per
# channel apart on average. Usage: window_matches_offscreen.sh POMVALE WINDOW_SHOT_DIFF
set -euo pipefail
pomvale="$1" diff_tool="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
SDL_VIDEODRIVER=offscreen "$pomvale" shot --template demo/style --size 540x960 --out "$work/offscreen.png" >/dev/null
cat > "$work/inside.sh" <<INSIDE
#!/usr/bin/env bash
"$pomvale" run --scene demo/style --size 540x960 --frames 100000 >"$work/run.log" 2>&1 &
game=\$!
# The window shows the settled screen after a few frames; allow for a slow start.
result=2
for attempt in 1 2 3 4 5 6 7 8 9 10; do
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
