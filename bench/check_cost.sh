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

doc_wall=() doc_cpu=() check_wall=() check_cpu=()
for ((i = 0; i < reps; i++)); do
  read -r wall cpu < <(measure "$tool" --quiet --no-site --out "$out/pages" "$project")
  doc_wall+=("$wall") doc_cpu+=("$cpu")
  read -r wall cpu < <(measure "$tool" check --quiet "$project")
  check_wall+=("$wall") check_cpu+=("$cpu")
  echo "run $((i + 1)): documentation ${doc_wall[-1]} s (CPU ${doc_cpu[-1]} s)," \
       "check ${check_wall[-1]} s (CPU ${check_cpu[-1]} s)"
done

for what in doc_wall doc_cpu check_wall check_cpu; do
  declare -n values="$what"
  read -r "${what}_fastest" "${what}_median" < <(summary "${values[@]}")
done
echo "documentation: wall fastest ${doc_wall_fastest} s, median ${doc_wall_median} s;" \
     "CPU fastest ${doc_cpu_fastest} s, median ${doc_cpu_median} s"
echo "check:         wall fastest ${check_wall_fastest} s, median ${check_wall_median} s;" \
     "CPU fastest ${check_cpu_fastest} s, median ${check_cpu_median} s"
awk -v dw="$doc_wall_median" -v cw="$check_wall_median" -v dc="$doc_cpu_median" -v cc="$check_cpu_median" \
  'BEGIN { printf "the check takes %.0f %% of the documentation run (wall, medians), %.0f %% of its CPU\n", 100 * cw / dw, 100 * cc / dc }'
