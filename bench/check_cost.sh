#!/usr/bin/env bash
# The check command against the documentation run it stands beside: runs
# "duzadediv6 check" and the documentation run (pages alone, --no-site) on
# the same project, REPS times each in turn, and prints the wall-clock and
# CPU time (user + system) of each run, the fastest and the median of both,
# and the check's median as a share of the documentation run's.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
# shellcheck source=bench/timing.sh
. "$root/bench/timing.sh"
read_arguments "usage: bench/check_cost.sh [--build DIR] [--reps N] PROJECT.vbp" "$@"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT

first_run() { measure "$tool" --quiet --no-site --out "$out/pages" "$project"; }
second_run() { measure "$tool" check --quiet "$project"; }
compare_runs documentation check
awk -v dw="$a_wall" -v cw="$b_wall" -v dc="$a_cpu" -v cc="$b_cpu" \
  'BEGIN { printf "the check takes %.0f %% of the documentation run (wall, medians), %.0f %% of its CPU\n", 100 * cw / dw, 100 * cc / dc }'
