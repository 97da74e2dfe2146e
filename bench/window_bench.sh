#!/usr/bin/env bash
# Whole-process figures of the game beside a bare SDL2 program doing the least the same scene needs
# (bench_bare_sdl), in one run, on a CPU-only machine: the window is an Xvfb screen drawn through
# Mesa's CPU OpenGL (llvmpipe), every process pinned to the same cores.
#
#   bench/window_bench.sh [BUILD_DIR] [CORES]
#       BUILD_DIR: a release build folder (default build/release); CORES: a taskset list (default 0-3).
#
# For each scene: frames a second, cores busy (user + system CPU time over wall time, of the process
# itself; Xvfb's share of showing the frames is not counted) and the peak resident memory. The frame
# drawing figures on SDL's software renderer come from bench_kitchen. Needs Xvfb (Debian's xvfb) and
# GNU time (time); the machine should be otherwise idle, or the figures say more about the load.
set -euo pipefail

build=${1:-build/release}
cores=${2:-0-3}
frames=600
game=$build/src/app/little-kitchen
bare=$build/bench/bench_bare_sdl
kitchen=$build/bench/bench_kitchen
for program in "$game" "$bare" "$kitchen"; do
  [[ -x $program ]] || { echo "missing $program: build the release preset first" >&2; exit 1; }
done
command -v Xvfb > /dev/null || { echo "Xvfb is missing (apt-get install xvfb)" >&2; exit 1; }
[[ -x /usr/bin/time ]] || { echo "GNU time is missing (apt-get install time)" >&2; exit 1; }

work=$(mktemp -d)
xvfb_pid=
cleanup() {
  [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2> /dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# A display of our own, the first free number from 90 up.
display=90
while [[ -e /tmp/.X11-unix/X$display || -e /tmp/.X$display-lock ]]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 1920x1080x24 -nolisten tcp > "$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do [[ -e /tmp/.X11-unix/X$display ]] && break; sleep 0.1; done
[[ -e /tmp/.X11-unix/X$display ]] || { echo "Xvfb did not start: $(cat "$work/xvfb.log")" >&2; exit 1; }

# A fresh data folder whose preferences hold the ads' consent (else the consent form covers the scene).
fresh_data() {
  rm -rf "$work/data"
  mkdir -p "$work/data"
  echo '{"ads.consent":1}' > "$work/data/prefs.json"
}

# measure LABEL FRAMES COMMAND...: runs the command pinned, prints the label's figures.
measure() {
  local label=$1 count=$2
  shift 2
  local start end
  start=$(date +%s%N)
  /usr/bin/time -f "%U %S %M" -o "$work/time" taskset -c "$cores" "$@" > "$work/out" 2>&1 ||
    { echo "$label failed: $(tail -3 "$work/out")" >&2; return 1; }
  end=$(date +%s%N)
  read -r user sys rss < "$work/time"
  awk -v label="$label" -v n="$count" -v ns=$((end - start)) -v user="$user" -v sys="$sys" -v rss="$rss" 'BEGIN {
    wall = ns / 1e9
    fps = n > 1 ? sprintf("%8.1f fps", n / wall) : sprintf("%12s", "")
    printf "%-44s %s %7.2f cores %7.0f MB %9.1f ms wall\n", label, fps, (user + sys) / wall, rss / 1024, wall * 1000
  }'
}

echo "cores $cores, load $(cut -d' ' -f1-3 /proc/loadavg), $(nproc) processors"
echo "window 1920x1080 on Xvfb (llvmpipe), $frames frames:"
export SDL_AUDIODRIVER=dummy
fresh_data
DISPLAY=:$display measure "  kitchen round (game)" $frames \
  "$game" --scene Game --cuisine american --autoplay --size 1920x1080 --frames $frames --data-dir "$work/data"
DISPLAY=:$display measure "  500 sprites (bare SDL2)" $frames "$bare" sprites --size 1920x1080 --frames $frames
fresh_data
DISPLAY=:$display measure "  menu standing open (game)" $frames \
  "$game" --scene Menu --size 1920x1080 --frames $frames --data-dir "$work/data"
DISPLAY=:$display measure "  idle window (bare SDL2)" $frames "$bare" idle --size 1920x1080 --frames $frames

echo "headless, launch to the first menu frame:"
fresh_data
SDL_VIDEODRIVER=dummy measure "  game --headless --scene Menu --frames 1" 1 \
  "$game" --headless --scene Menu --size 1920x1080 --frames 1 --data-dir "$work/data"
(unset DISPLAY WAYLAND_DISPLAY; measure "  SDL start and one frame (bare SDL2)" 1 "$bare" start --size 1920x1080)

echo "software renderer at 1280x720, ms a frame:"
SDL_VIDEODRIVER=dummy taskset -c "$cores" "$kitchen" --benchmark_filter='BM_KitchenFrame|BM_SceneFrame' 2>&1 |
  awk '/^BM_/ {
    label = $1; for (i = 2; i <= NF; ++i) if ($i ~ /^draw_ms=/) { split($i, d, "="); draw = d[2] }
    printf "  %-42s %8.2f ms draw %s\n", label " (game)", draw, $NF }'
taskset -c "$cores" "$bare" sprites --software --size 1280x720 --frames $frames | sed 's/^/  500 sprites (bare SDL2): /'
