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

first_run() { measure "$tool" --quiet --no-site --out "$out/pages" "$project"; }
second_run() { measure "$tool" --quiet --out "$out/pages" "$project"; }
compare_runs "without the site" "with the site"
awk -v a="$a_wall" -v b="$b_wall" -v c="$a_cpu" -v d="$b_cpu" \
  'BEGIN { printf "the site adds %.1f %% to the wall time, %.1f %% to the CPU time (medians)\n", 100 * (b - a) / a, 100 * (d - c) / c }'
