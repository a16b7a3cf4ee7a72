#!/usr/bin/env bash
# The whole main belt from the command line: `orvalen --render out.png
# --bodies MPCORB.DAT.gz` (1.4 million lines, the stand-in make_mpcorb
# writes) as a whole process, against `gzip -dc MPCORB.DAT.gz > /dev/null`
# on the same file, the two in turn and the ratio taken pair by pair (so
# that a machine that speeds up or slows down in between changes both);
# then the same pinned to two cores (`taskset -c 0,1`), and the peak memory
# of the program's run.
#
# usage: bench/belt_load.sh [build-dir] [pairs] [lines]
#        (default: build, 7 pairs, 1400000 lines)
# Needs /usr/bin/time (package time), gzip, taskset (util-linux) and
# Debian's kstars-data (the orbits the stand-in is drawn from).
set -euo pipefail
build=${1:-build}
pairs=${2:-7}
lines=${3:-1400000}
program=$build/ui/orvalen
maker=$build/tools/make_mpcorb
for exe in "$program" "$maker"; do
  [ -x "$exe" ] || { echo "missing $exe: build the program and tools/ first" >&2; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
catalogue=$work/MPCORB.DAT.gz
echo "writing $lines lines of the stand-in MPCORB.DAT.gz ..."
"$maker" --lines "$lines" --gzip --output "$catalogue"
echo "$(du -m "$catalogue" | cut -f1) MB compressed, $(gzip -dc "$catalogue" | wc -c | awk '{printf "%d", $1 / 1048576}') MB of text"

# Wall seconds and peak resident kB of one run of the command.
once() {
  local report start
  report=$work/time
  start=$EPOCHREALTIME
  /usr/bin/time -o "$report" -f '%M' "$@" >/dev/null 2>"$work/err" || {
    echo "failed: $*" >&2
    cat "$work/err" >&2
    exit 1
  }
  awk -v a="$start" -v b="$EPOCHREALTIME" -v m="$(tail -n 1 "$report")" 'BEGIN { print b - a, m }'
}

# One row: PAIRS pairs in turn, program first, after one warm-up of each.
row() {
  local label=$1 ratios=() pt=() gt=() peak=0
  shift
  "$@" "$program" --render "$work/out.png" --bodies "$catalogue" >/dev/null 2>&1
  "$@" sh -c 'exec gzip -dc "$1" >/dev/null' sh "$catalogue"
  for ((i = 0; i < pairs; i++)); do
    read -r p m <<<"$(once "$@" "$program" --render "$work/out.png" --bodies "$catalogue")"
    read -r g _ <<<"$(once "$@" sh -c 'exec gzip -dc "$1" >/dev/null' sh "$catalogue")"
    pt+=("$p")
    gt+=("$g")
    ratios+=("$(awk -v p="$p" -v g="$g" 'BEGIN { print p / g }')")
    ((m > peak)) && peak=$m
  done
  median() { printf '%s\n' "$@" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
  local low high
  low=$(printf '%s\n' "${ratios[@]}" | sort -n | head -n 1)
  high=$(printf '%s\n' "${ratios[@]}" | sort -n | tail -n 1)
  printf '%-12s orvalen --render --bodies / gzip -dc: %.2f (pairs %.2f to %.2f; %.2f s against %.2f s); peak memory %d kB (%.0f MiB)\n' \
    "$label" "$(median "${ratios[@]}")" "$low" "$high" "$(median "${pt[@]}")" "$(median "${gt[@]}")" \
    "$peak" "$(awk -v m="$peak" 'BEGIN { print m / 1024 }')"
}

echo "whole processes in turn, median of $pairs pairs (goal <= 2.0, stretch 1.3; memory <= 256 MiB)"
row "all cores" env
row "taskset 0,1" taskset -c 0,1
