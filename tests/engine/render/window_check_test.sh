#!/usr/bin/env bash
# The test card in a real window under a virtual X display must look like its offscreen shot:
# a mean difference of at most 2/255 in each channel.
# Usage: window_check_test.sh POMVALE   (exit 77, skipped, when Xvfb or ImageMagick is missing)
set -uo pipefail
size_w=540 size_h=960 screen_w=1200 screen_h=2000

if [ "${1:-}" = --inside ]; then
  pomvale=$2 work=$3
  SDL_VIDEODRIVER=x11 "$pomvale" run --scene testcard --size ${size_w}x${size_h} --frames 0 >"$work/run.log" 2>&1 &
  pid=$!
  # The window opens centred on a screen without a window manager; it may take a moment to show.
  x=$(((screen_w - size_w) / 2)) y=$(((screen_h - size_h) / 2))
  result=1
  for _ in $(seq 1 40); do
    sleep 0.5
    kill -0 "$pid" 2>/dev/null || { echo "the game stopped:"; cat "$work/run.log"; break; }
    import -window root "$work/root.png" 2>/dev/null || continue
    convert "$work/root.png" -crop ${size_w}x${size_h}+$x+$y +repage "$work/window.png"
    means=$(convert "$work/window.png" "$work/offscreen.png" -alpha off -compose difference -composite -separate \
      -format "%[fx:mean*255] " info:)
    if awk -v m="$means" 'BEGIN { n = split(m, v, " "); for (i = 1; i <= n; i++) if (v[i] > 2) exit 1; exit n == 3 ? 0 : 1 }'; then
      result=0
      break
    fi
  done
  echo "mean difference per channel (R G B, of 255): ${means:-none}"
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  exit $result
fi

pomvale=$1
for tool in xvfb-run import convert; do
  command -v "$tool" >/dev/null || { echo "skipped: no $tool"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
SDL_VIDEODRIVER=offscreen "$pomvale" shot --template testcard --size ${size_w}x${size_h} --frames 120 \
  --out "$work/offscreen.png" >"$work/shot.log" 2>&1 || { cat "$work/shot.log"; exit 1; }
xvfb-run -a -s "-screen 0 ${screen_w}x${screen_h}x24" bash "$0" --inside "$pomvale" "$work"
