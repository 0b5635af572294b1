#!/usr/bin/env bash
# Builds the benchmarks and runs them all: installs PCRE2 when missing,
# configures a build with -DDUZ_BENCH=ON, generates the projects, checks that
# each loads, and runs the pattern workload, the worst cases and the whole
# run. Every table is printed and also written to BENCH_DATA/results/.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build-bench}"
quick=0

usage() {
  cat <<EOF
usage: bench/run.sh [--quick]
Builds into \$BUILD_DIR (default build-bench) with -DDUZ_BENCH=ON, writes the
generated projects into \$BENCH_DATA (default BUILD_DIR/bench-data) and runs
every benchmark; tables go to stdout and to BENCH_DATA/results/.
  --quick   skip the 1 000 000-line project and std::regex on 100 000 lines
EOF
}

case "${1:-}" in
  --quick) quick=1 ;;
  -h|--help) usage; exit 0 ;;
  "") ;;
  *) echo "run.sh: unknown argument $1 (try --help)" >&2; exit 2 ;;
esac

data="${BENCH_DATA:-$build/bench-data}"
results="$data/results"
mkdir -p "$results"

# PCRE2 is a benchmark-only dependency; the normal build never needs it.
"$root/scripts/deps.sh" libpcre2-dev pkg-config time
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDUZ_BENCH=ON \
  -DDUZ_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --parallel 2 >/dev/null

sizes="10000 100000 1000000"
[ "$quick" = 1 ] && sizes="10000 100000"

for lines in $sizes; do
  dir="$data/p$lines"
  [ -f "$dir/Bench$lines.vbp" ] ||
    { rm -rf "$dir"; python3 "$root/bench/generate_project.py" --lines "$lines" --out "$dir" --seed 1; }
done
for kind in comment-block long-line declarations; do
  dir="$data/worst-$kind"
  ls "$dir"/*.vbp >/dev/null 2>&1 ||
    { rm -rf "$dir"; python3 "$root/bench/generate_project.py" --worst "$kind" --out "$dir"; }
done

section() { printf '\n== %s (load average %s)\n' "$1" "$(cut -d' ' -f1-3 /proc/loadavg)"; }

section "projects load and break down"
for vbp in "$data"/p*/*.vbp "$data"/worst-*/*.vbp; do
  "$build/bin/project_check" "$vbp"
done | tee "$results/project_check.txt"

section "pattern workload, 10 000 lines"
"$build/bin/pattern_workload" "$data/p10000" | tee "$results/patterns_10000.txt"

section "pattern workload, 100 000 lines"
engines="duvidiv,plain,pcre2,std"
[ "$quick" = 1 ] && engines="duvidiv,pcre2"
"$build/bin/pattern_workload" --engines "$engines" --reps 3 "$data/p100000" |
  tee "$results/patterns_100000.txt"

for kind in comment-block long-line declarations; do
  section "pattern workload, worst case $kind"
  "$build/bin/pattern_workload" --reps 3 --cap 10 "$data/worst-$kind" |
    tee "$results/patterns_worst_$kind.txt"
done

section "source records on the worst cases (source_bench)"
"$build/bin/source_bench" --budget 5 | tee "$results/source_bench.txt"

section "whole run"
BENCH_DATA="$data" "$root/bench/run_whole.sh" --build "$build" --sizes "$sizes" --worst |
  tee "$results/whole_run.txt"
section "whole run, one thread"
BENCH_DATA="$data" "$root/bench/run_whole.sh" --build "$build" --sizes "$sizes" --jobs 1 |
  tee "$results/whole_run_jobs1.txt"

section "duvidiv command against grep"
BENCH_DATA="$data" "$root/bench/grep_compare.sh" --build "$build" | tee "$results/grep.txt"

section "summary"
"$root/bench/summary.sh" "$results" | tee "$results/summary.txt"
