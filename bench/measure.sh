#!/usr/bin/env bash
# Measures the figures of docs/performance.md on this machine, against the yardstick, in one run.
# Usage: bench/measure.sh [frames|launch|sim|matches|soak|build]...   (none: all but soak and build)
# Needs a release build with the benchmarks (./test.sh, or cmake --preset release -DQUIBBET_BENCH=ON), Xvfb,
# and for the yardstick Debian's neverball. QUIBBET_DISPLAY chooses the X display number (default 17).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bin=$root/build/release/bin
clock=$root/build/release/lib/libquibbet-frame-clock.so
display=:${QUIBBET_DISPLAY:-17}
rounds=${QUIBBET_ROUNDS:-3}
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

say() { printf "%s\n" "$*"; }
load() { cut -d" " -f1 /proc/loadavg; }

# An X server that is already there is used as it is.
start_display() {
  DISPLAY=$display xdpyinfo >/dev/null 2>&1 && return
  Xvfb "$display" -screen 0 1280x720x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
  pids+=($!)
  for _ in $(seq 50); do
    DISPLAY=$display xdpyinfo >/dev/null 2>&1 && return
    sleep 0.1
  done
  say "Xvfb did not start on $display" >&2
  exit 1
}

# Runs a program with the frame clock until it has written its line, then ends it. Prints the line.
# Usage: clocked <warm frames> <counted frames> <command>...
clocked() {
  local warm=$1 counted=$2
  shift 2
  local out=$work/clock.json
  rm -f "$out"
  env DISPLAY="$display" LD_PRELOAD="$clock" QUIBBET_FRAME_CLOCK="$out" QUIBBET_WARM_FRAMES="$warm" \
    QUIBBET_FRAMES="$counted" QUIBBET_LAUNCHED_AT="$EPOCHREALTIME" "$@" >"$work/program.log" 2>&1 &
  local pid=$!
  for _ in $(seq 3000); do
    [[ -s $out ]] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  if [[ ! -s $out ]]; then
    say "no frames from $1; its output:" >&2
    cat "$work/program.log" >&2
    return 1
  fi
  cat "$out"
}

# The yardstick at its title screen: the same window size, no vertical sync, otherwise its defaults.
yardstick() {
  local home=$work/home
  rm -rf "$home"
  mkdir -p "$home/.neverball"
  printf 'width 1280\nheight 720\nfullscreen 0\nvsync 0\n' >"$home/.neverball/neverballrc"
  clocked "$@" env HOME="$home" /usr/games/neverball
}

ours() {
  local data=$work/data
  rm -rf "$data"
  clocked "$@" env ALSOFT_DRIVERS=null "$bin/quibbet" --window 1280x720 --data-dir "$data"
}

frames() {
  say "== frames: the yardstick's time between frames at its title screen, and ours in mid-match; load $(load)"
  for round in $(seq "$rounds"); do
    say "yardstick $(yardstick 120 600)"
    DISPLAY=$display ALSOFT_DRIVERS=null "$bin/quibbet-bench" --benchmark_filter='^frame/' \
      --benchmark_min_time=5 2>"$work/bench.log" | grep '^frame/' | sed 's/^/ours /' || cat "$work/bench.log"
  done
}

launch() {
  say "== launch: seconds from exec to the first frame presented, and megabytes held by then; load $(load)"
  for round in $(seq "$rounds"); do
    say "yardstick $(yardstick 1 1)"
    say "ours $(ours 1 1)"
  done
  say "ours at the menu, after 30 s $(ours 1800 1)"
  say "yardstick at its title, after 30 s $(yardstick 1800 1)"
}

sim() {
  say "== sim: seconds of play, and the time taken (wall, user and system seconds); load $(load)"
  local table jobs
  for table in cards dice; do
    for jobs in 1 8; do
      /usr/bin/time -f '%e %U %S' -o "$work/time" "$bin/quibbet-sim" --table "$table" --matches $((jobs * 20)) \
        --jobs "$jobs" >"$work/sim.json"
      say "$table jobs $jobs $(tail -1 "$work/sim.json") time $(cat "$work/time")"
    done
  done
  "$bin/quibbet-bench" --benchmark_filter='^step/' 2>/dev/null | grep '^step/'
}

matches() {
  say "== matches: one of each, every frame drawn; load $(load)"
  for table in cards dice; do
    DISPLAY=$display "$bin/quibbet-bench-matches" --table "$table" --matches 1 | sed "s/^/$table /"
  done
}

soak() {
  say "== soak: 20 matches in one run, every tenth step drawn"
  DISPLAY=$display "$bin/quibbet-bench-matches" --table dice --matches 20 --draw-every 10
}

# A clean build of what ./run.sh builds, on 8 cores, without the compiler cache. The processor time that it
# took, divided by 8, is what it would take on 8 cores that nothing else wanted.
build() {
  say "== build: a clean ./run.sh on cores 0 to 7; load $(load)"
  local tree=$work/tree
  mkdir -p "$tree"
  git -C "$root" archive HEAD | tar -x -C "$tree"
  CCACHE_DISABLE=1 CMAKE_BUILD_PARALLEL_LEVEL=8 /usr/bin/time -f '%e %U %S' -o "$work/time" \
    taskset -c 0-7 "$tree/run.sh" --version >"$work/build.log" 2>&1 || cat "$work/build.log"
  read -r wall user system <"$work/time"
  say "build wall $wall s, processor $(bc <<<"$user + $system") s, over 8 $(bc <<<"($user + $system) / 8") s"
}

start_display
steps=("$@")
((${#steps[@]} > 0)) || steps=(frames launch sim matches)
for step in "${steps[@]}"; do
  "$step" || say "$step failed"
done
