#!/bin/sh
# Frames per second and peak memory of the game in a window at 750x1334, on the full-build
# save, with each renderer: SDL's software one, the game's default (OpenGL, or the software
# one where OpenGL rasterises on the CPU) and OpenGL named outright; $RENDERERS picks some.
# The frames count past half the session (the game clock's 30 s of a 60 s one), when belts and
# crates have filled; the peak memory is the session process's maximum resident set, read
# both by the tool and, for the real `game` binary on the same save, by /usr/bin/time.
#
#   tools/window_bench.sh [BUILD_DIR] [SECONDS]      (defaults: build-rel, 60)
#
# Needs a display: $DISPLAY, or Xvfb (Debian package xvfb), started here on a free display
# when $DISPLAY is unset. Pin it to a core with taskset for steady figures:
#   taskset -c 3 tools/window_bench.sh build-rel
set -e
build=$(cd "${1:-build-rel}" && pwd)
seconds=${2:-60}
work=$(mktemp -d)
xvfb=""
cleanup() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT INT TERM
if [ -z "$DISPLAY" ]; then
  # Xvfb picks a free display and writes its number once it listens; tall enough that the
  # window opens at the full reference size.
  Xvfb -displayfd 3 -screen 0 1000x1600x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
  xvfb=$!
  while [ ! -s "$work/display" ] && kill -0 "$xvfb" 2>/dev/null; do sleep 0.1; done
  [ -s "$work/display" ] || { echo "window_bench.sh: Xvfb did not start" >&2; exit 1; }
  export DISPLAY=":$(cat "$work/display")"
fi
unset SDL_VIDEODRIVER
export SDL_AUDIODRIVER=dummy
"$build/window_bench" save "$work/save"
for renderer in ${RENDERERS:-software default opengl}; do
  if [ "$renderer" = default ]; then unset SDL_RENDER_DRIVER; else export SDL_RENDER_DRIVER="$renderer"; fi
  rm -rf "$work/run" && cp -r "$work/save" "$work/run"
  printf '%-8s window_bench: %s\n' "$renderer" "$("$build/window_bench" play "$work/run" "$seconds")"
  rm -rf "$work/run" && cp -r "$work/save" "$work/run"
  /usr/bin/time -f "%M" -o "$work/rss" "$build/game" --save-dir "$work/run" --seconds "$seconds" \
    --now 1800000010 --seed 1 2>/dev/null
  printf '%-8s game binary:  peak_rss_MB=%s\n' "$renderer" "$(awk '{printf "%.1f", $1 / 1024}' "$work/rss")"
done
