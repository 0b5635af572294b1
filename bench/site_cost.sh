#!/usr/bin/env bash
# What the start page, the member index and the dependency graph add to a
# documentation run: documents the project with and without --no-site, REPS
# times each in turn, and prints the CPU time (user + system, the program
# and Graphviz's dot together) of each run, the fastest and the median of
# both, and the share the site adds to the median run without it.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
# shellcheck source=bench/timing.sh
. "$root/bench/timing.sh"
read_arguments "usage: bench/site_cost.sh [--build DIR] [--reps N] PROJECT.vbp" "$@"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT

cpu() {  # CPU seconds of one run of the tool with the options given
  measure "$tool" --quiet --out "$out/pages" "$@" "$project" | cut -d' ' -f2
}

without=()
with=()
for ((i = 0; i < reps; i++)); do
  without+=("$(cpu --no-site)")
  with+=("$(cpu)")
  echo "run $((i + 1)): without the site ${without[-1]} s, with it ${with[-1]} s"
done

read -r fastest_without median_without < <(summary "${without[@]}")
read -r fastest_with median_with < <(summary "${with[@]}")
echo "without the site: fastest ${fastest_without} s, median ${median_without} s"
echo "with the site:    fastest ${fastest_with} s, median ${median_with} s"
awk -v a="$median_without" -v b="$median_with" -v c="$fastest_without" -v d="$fastest_with" \
  'BEGIN { printf "the site adds %.1f %% (medians), %.1f %% (fastest runs)\n", 100 * (b - a) / a, 100 * (d - c) / c }'
