#!/usr/bin/env bash
# Start-up time and peak memory of the program against a bare Qt Widgets
# window of the same size, both as whole processes, on the offscreen platform
# and under Xvfb; drawing one picture with `orvalen --render` and printing
# the planet table with `orvalen --table` and a century of events with
# `orvalen --events` against the same bare window; then
# the CPU the program uses with the clock running, with the fixed orbits and
# with the modern positions.
#
# usage: bench/startup.sh [build-dir] [runs]     (default: build, 15 runs)
# Needs /usr/bin/time (package time) and, for the Xvfb rows, Xvfb.
set -euo pipefail
build=${1:-build}
runs=${2:-15}
bare=$build/bench/bare_window
probe=$build/bench/program_probe
program=$build/ui/orvalen
for exe in "$bare" "$probe" "$program"; do
  [ -x "$exe" ] || { echo "missing $exe: build the bench targets first" >&2; exit 1; }
done

# Prints "median-seconds max-resident-kB" of RUNS runs of the command.
measure() {
  local times=() rss=() report
  report=$(mktemp)
  for ((i = 0; i < runs; i++)); do
    local start=$EPOCHREALTIME
    /usr/bin/time -o "$report" -f '%M' "$@" >/dev/null 2>&1
    times+=("$(awk -v a="$start" -v b="$EPOCHREALTIME" 'BEGIN { print b - a }')")
    rss+=("$(tail -n 1 "$report")")
  done
  rm -f "$report"
  local t m
  t=$(printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}')
  m=$(printf '%s\n' "${rss[@]}" | sort -n | tail -n 1)
  echo "$t $m"
}

# One line: the program against the bare window, and against the bare
# window with one line of text (what loading the fonts costs any program).
row() {
  local label=$1
  shift
  read -r bt bm <<<"$(measure "$@" "$bare")"
  read -r tt tm <<<"$(measure "$@" "$bare" text)"
  read -r pt pm <<<"$(measure "$@" "$probe" first-frame)"
  awk -v l="$label" -v bt="$bt" -v tt="$tt" -v pt="$pt" -v bm="$bm" -v tm="$tm" -v pm="$pm" 'BEGIN {
    printf "%-9s start-up %.4f s: %.2fx bare (%.4f s), %.2fx bare with text (%.4f s)\n",
           l, pt, pt / bt, bt, pt / tt, tt
    printf "%-9s peak memory %d kB: %.2fx bare (%d kB), %.2fx bare with text (%d kB)\n",
           l, pm, pm / bm, bm, pm / tm, tm }'
}

echo "program vs bare window, median of $runs runs"
row offscreen env QT_QPA_PLATFORM=offscreen

# One picture from the command line, the whole process from start to the file
# written, against the bare window's start-up (offscreen, which --render
# uses by itself). The rotated view with everything on is the dearest frame.
# The two run in turn and the ratio is taken pair by pair, so that a machine
# whose speed drifts during the runs still gives a fair ratio.
pictures=$(mktemp -d)
ratios=()
bare_times=()
render_times=()
for ((i = 0; i < runs; i++)); do
  start=$EPOCHREALTIME
  env QT_QPA_PLATFORM=offscreen "$bare" >/dev/null 2>&1
  middle=$EPOCHREALTIME
  env -u DISPLAY -u WAYLAND_DISPLAY "$program" --render "$pictures/sky.png" \
    --date 2011-11-17T00:00 --rotation 200,35,140 --show distances,axes >/dev/null 2>&1
  end=$EPOCHREALTIME
  bare_times+=("$(awk -v a="$start" -v b="$middle" 'BEGIN { print b - a }')")
  render_times+=("$(awk -v a="$middle" -v b="$end" 'BEGIN { print b - a }')")
  ratios+=("$(awk -v a="$start" -v b="$middle" -v c="$end" 'BEGIN { print (c - b) / (b - a) }')")
done
rm -rf "$pictures"
median() { printf '%s\n' "$@" | sort -g | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
awk -v r="$(median "${ratios[@]}")" -v rt="$(median "${render_times[@]}")" \
    -v bt="$(median "${bare_times[@]}")" 'BEGIN {
  printf "render    one picture %.4f s: %.2fx bare start-up (%.4f s), median of the pairs\n", rt, r, bt }'

# The planet table from the command line, the whole process from start to
# the last line printed, against the bare window's start-up, in pairs as
# above. The modern positions are the dearer model.
ratios=()
bare_times=()
table_times=()
for ((i = 0; i < runs; i++)); do
  start=$EPOCHREALTIME
  env QT_QPA_PLATFORM=offscreen "$bare" >/dev/null 2>&1
  middle=$EPOCHREALTIME
  env -u DISPLAY -u WAYLAND_DISPLAY "$program" --table --date 2024-04-08T18:00 --modern \
    >/dev/null 2>&1
  end=$EPOCHREALTIME
  bare_times+=("$(awk -v a="$start" -v b="$middle" 'BEGIN { print b - a }')")
  table_times+=("$(awk -v a="$middle" -v b="$end" 'BEGIN { print b - a }')")
  ratios+=("$(awk -v a="$start" -v b="$middle" -v c="$end" 'BEGIN { print (c - b) / (b - a) }')")
done
awk -v r="$(median "${ratios[@]}")" -v tt="$(median "${table_times[@]}")" \
    -v bt="$(median "${bare_times[@]}")" 'BEGIN {
  printf "table     --table %.4f s: %.2fx bare start-up (%.4f s), median of the pairs\n", tt, r, bt }'
# A century of events from the command line, every planet and kind with the
# modern positions, the whole process against the bare window's start-up, in
# pairs as above; and the events found a second.
ratios=()
bare_times=()
events_times=()
for ((i = 0; i < runs; i++)); do
  start=$EPOCHREALTIME
  env QT_QPA_PLATFORM=offscreen "$bare" >/dev/null 2>&1
  middle=$EPOCHREALTIME
  env -u DISPLAY -u WAYLAND_DISPLAY "$program" --events --from 2000-01-01 --to 2100-01-01 \
    --modern --format csv >/dev/null 2>&1
  end=$EPOCHREALTIME
  bare_times+=("$(awk -v a="$start" -v b="$middle" 'BEGIN { print b - a }')")
  events_times+=("$(awk -v a="$middle" -v b="$end" 'BEGIN { print b - a }')")
  ratios+=("$(awk -v a="$start" -v b="$middle" -v c="$end" 'BEGIN { print (c - b) / (b - a) }')")
done
found=$(("$(env -u DISPLAY -u WAYLAND_DISPLAY "$program" --events --from 2000-01-01 \
  --to 2100-01-01 --modern --format csv | wc -l)" - 1))
awk -v r="$(median "${ratios[@]}")" -v et="$(median "${events_times[@]}")" \
    -v bt="$(median "${bare_times[@]}")" -v n="$found" 'BEGIN {
  printf "events    --events, a century: %.4f s: %.2fx bare start-up (%.4f s), median of the pairs; %d events, %.0f a second\n", et, r, bt, n, n / et }'
if command -v Xvfb >/dev/null; then
  display=:$((90 + RANDOM % 100))
  Xvfb "$display" -screen 0 1280x1024x24 >/dev/null 2>&1 &
  xvfb=$!
  trap 'kill $xvfb 2>/dev/null' EXIT
  sleep 1
  row xvfb env DISPLAY="$display" QT_QPA_PLATFORM=xcb
  seconds=${CLOCK_SECONDS:-60}
  report=$(mktemp)
  for mode in clock clock-modern; do
    /usr/bin/time -o "$report" -f '%U %S %e' env DISPLAY="$display" QT_QPA_PLATFORM=xcb \
      "$probe" "$mode" "$seconds" >/dev/null 2>&1
    tail -n 1 "$report" | awk -v mode="$mode" '{ printf "%s running %.0f s under Xvfb: %.1f%% of one core\n", mode, $3, 100 * ($1 + $2) / $3 }'
  done
  rm -f "$report"
fi
