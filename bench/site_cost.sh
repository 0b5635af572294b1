#!/usr/bin/env bash
# What the start page, the member index and the dependency graph add to a
# documentation run: documents the project with and without --no-site, REPS
# times each in turn, and prints the wall-clock and CPU time (user + system,
# the program and Graphviz's dot together) of each run, the fastest and the
# median of both, and the share the site adds to the median run without it.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
# shellcheck source=bench/timing.sh
. "$root/bench/timing.sh"
read_arguments "usage: bench/site_cost.sh [--build DIR] [--reps N] PROJECT.vbp" "$@"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT

without_wall=() without_cpu=() with_wall=() with_cpu=()
for ((i = 0; i < reps; i++)); do
  read -r wall cpu < <(measure "$tool" --quiet --no-site --out "$out/pages" "$project")
  without_wall+=("$wall") without_cpu+=("$cpu")
  read -r wall cpu < <(measure "$tool" --quiet --out "$out/pages" "$project")
  with_wall+=("$wall") with_cpu+=("$cpu")
  echo "run $((i + 1)): without the site ${without_wall[-1]} s (CPU ${without_cpu[-1]} s)," \
       "with it ${with_wall[-1]} s (CPU ${with_cpu[-1]} s)"
done

for what in without_wall without_cpu with_wall with_cpu; do
  declare -n values="$what"
  read -r "${what}_fastest" "${what}_median" < <(summary "${values[@]}")
done
echo "without the site: wall fastest ${without_wall_fastest} s, median ${without_wall_median} s;" \
     "CPU fastest ${without_cpu_fastest} s, median ${without_cpu_median} s"
echo "with the site:    wall fastest ${with_wall_fastest} s, median ${with_wall_median} s;" \
     "CPU fastest ${with_cpu_fastest} s, median ${with_cpu_median} s"
awk -v a="$without_wall_median" -v b="$with_wall_median" -v c="$without_cpu_median" -v d="$with_cpu_median" \
  'BEGIN { printf "the site adds %.1f %% to the wall time, %.1f %% to the CPU time (medians)\n", 100 * (b - a) / a, 100 * (d - c) / c }'
