#!/usr/bin/env bash
# Whole run: documents each generated project with duzadediv6 under
# /usr/bin/time and prints wall and CPU time, throughput in MB of source per
# second, peak resident memory against its target, and the growth from one
# size to the next. With --worst it also times the tiny worst-case projects.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build-bench}"
data="${BENCH_DATA:-}"
reps=3
sizes="10000 100000 1000000"
worst=0
format=""
jobs=""

usage() {
  cat <<EOF
usage: bench/run_whole.sh [--build DIR] [--data DIR] [--reps N] [--sizes "N ..."] [--worst]
                          [--format html|json|html,json] [--jobs N]
Documents the generated project of each size (made by bench/generate_project.py
with seed 1 when missing) with duzadediv6 --quiet --out DIR PROJECT.vbp, REPS
times each, and prints the fastest wall and CPU time, MB of source per second,
the largest peak resident memory and the growth against the previous size.
  --build DIR   build folder holding bin/duzadediv6 (default: \$BUILD_DIR or build-bench)
  --data DIR    folder of the generated projects (default: \$BENCH_DATA or BUILD/bench-data)
  --reps N      runs per project (default 3)
  --sizes LIST  project sizes in lines (default "$sizes")
  --worst       also time the worst-case projects, as many runs each
  --format F    what duzadediv6 writes: html (its default), json or html,json
  --jobs N      threads of duzadediv6 (default: one per processor)
Without bin/duzadediv6 the runs use bin/project_check, which loads and breaks
the project down but writes no pages; the table says so.
EOF
}

while [ $# -gt 0 ]; do
  case "$1" in
    --build) build="$2"; shift 2 ;;
    --data) data="$2"; shift 2 ;;
    --reps) reps="$2"; shift 2 ;;
    --sizes) sizes="$2"; shift 2 ;;
    --worst) worst=1; shift ;;
    --format) format="$2"; shift 2 ;;
    --jobs) jobs="$2"; shift 2 ;;
    -h|--help) usage; exit 0 ;;
    *) echo "run_whole.sh: unknown argument $1 (try --help)" >&2; exit 2 ;;
  esac
done

data="${data:-$build/bench-data}"
options=(--quiet)
[ -n "$format" ] && options+=(--format "$format")
[ -n "$jobs" ] && options+=(--jobs "$jobs")
if [ -x "$build/bin/duzadediv6" ]; then
  tool=duzadediv6
elif [ -x "$build/bin/project_check" ]; then
  tool="project_check (load and breakdown only; duzadediv6 is not built)"
else
  echo "run_whole.sh: neither $build/bin/duzadediv6 nor bin/project_check exists; run bench/run.sh" >&2
  exit 1
fi

# Makes the project of that many lines unless it is there; prints its .vbp.
project_of() {
  local lines="$1" dir="$data/p$1"
  if [ ! -f "$dir/Bench$lines.vbp" ]; then
    rm -rf "$dir"
    python3 "$root/bench/generate_project.py" --lines "$lines" --out "$dir" --seed 1 >&2
  fi
  echo "$dir/Bench$lines.vbp"
}

# Bytes of the component files of a project folder.
source_bytes() {
  find "$1" -maxdepth 1 -type f \( -iname '*.frm' -o -iname '*.bas' -o -iname '*.cls' \
    -o -iname '*.ctl' -o -iname '*.pag' -o -iname '*.dob' \) -printf '%s\n' |
    awk '{ s += $1 } END { print s + 0 }'
}

# Runs the tool on a project $2 times; prints "wall cpu peak_kb" (fastest wall,
# fastest user+system, largest peak resident set).
measure() {
  local vbp="$1" n="$2" out stats
  out="$(mktemp -d)"
  stats="$(mktemp)"
  for ((i = 0; i < n; i++)); do
    rm -rf "${out:?}"/*
    if [ "$tool" = duzadediv6 ]; then
      /usr/bin/time -f '%e %U %S %M' -o "$stats" -a "$build/bin/duzadediv6" "${options[@]}" --out "$out" "$vbp" >/dev/null
    else
      /usr/bin/time -f '%e %U %S %M' -o "$stats" -a "$build/bin/project_check" "$vbp" >/dev/null
    fi
  done
  awk 'NF == 4 { w = $1; c = $2 + $3; if (!n++ || w < bw) bw = w; if (n == 1 || c < bc) bc = c;
               if ($4 > m) m = $4 } END { printf "%.3f %.3f %d\n", bw, bc, m }' "$stats"
  rm -rf "$out" "$stats"
}

echo "tool: $tool${format:+, --format $format}${jobs:+, --jobs $jobs}"
echo "machine: $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg)"
printf '%-9s %8s %9s %9s %9s %9s %10s %10s %8s %8s\n' lines "MB" "wall s" "cpu s" \
  "MB/s wall" "MB/s cpu" "peak MB" "limit MB" "x wall" "x cpu"
prev_wall="" prev_cpu=""
for lines in $sizes; do
  vbp="$(project_of "$lines")"
  bytes="$(source_bytes "$(dirname "$vbp")")"
  read -r wall cpu peak <<<"$(measure "$vbp" "$reps")"
  awk -v l="$lines" -v b="$bytes" -v w="$wall" -v c="$cpu" -v p="$peak" -v pw="$prev_wall" -v pc="$prev_cpu" '
    BEGIN {
      mb = b / 1e6; peakmb = p / 1024; limit = 3 * mb + 50
      gw = pw == "" ? "-" : sprintf("%.2f", w / pw); gc = pc == "" ? "-" : sprintf("%.2f", c / pc)
      printf "%-9d %8.2f %9.3f %9.3f %9.1f %9.1f %10.1f %10.1f %8s %8s\n", l, mb, w, c,
             (w > 0 ? mb / w : 0), (c > 0 ? mb / c : 0), peakmb, limit, gw, gc
    }'
  prev_wall="$wall" prev_cpu="$cpu"
done

if [ "$worst" = 1 ]; then
  echo
  printf '%-16s %9s %9s %10s\n' "worst case" "wall s" "cpu s" "peak MB"
  for kind in comment-block long-line declarations; do
    dir="$data/worst-$kind"
    if ! ls "$dir"/*.vbp >/dev/null 2>&1; then
      rm -rf "$dir"
      python3 "$root/bench/generate_project.py" --worst "$kind" --out "$dir" >&2
    fi
    read -r wall cpu peak <<<"$(measure "$(ls "$dir"/*.vbp)" "$reps")"
    printf '%-16s %9.3f %9.3f %10.1f\n' "$kind" "$wall" "$cpu" "$(awk -v p="$peak" 'BEGIN { print p / 1024 }')"
  done
fi
