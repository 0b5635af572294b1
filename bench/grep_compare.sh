#!/usr/bin/env bash
# The duvidiv command against GNU grep on one large file: a literal that does
# not occur (duvidiv --matches against grep -c) and a literal with many
# matches (duvidiv --matches | wc -l against grep -o | wc -l). Prints the
# fastest wall and CPU (user + system) time of each, the ratios and
# duvidiv's peak memory against the file's size.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build-bench}"
data="${BENCH_DATA:-$build/bench-data}"
megabytes=100
reps=3

usage() {
  cat <<EOF
usage: bench/grep_compare.sh [--build DIR] [--data DIR] [--mb N] [--reps N]
Writes DATA/big-N.txt (the generated 100 000-line project's files repeated to
N MB, default $megabytes) when missing and times BUILD/bin/duvidiv and grep on it.
EOF
}

while [ $# -gt 0 ]; do
  case "$1" in
    --build) build="$2"; shift 2 ;;
    --data) data="$2"; shift 2 ;;
    --mb) megabytes="$2"; shift 2 ;;
    --reps) reps="$2"; shift 2 ;;
    -h|--help) usage; exit 0 ;;
    *) echo "grep_compare.sh: unknown argument $1 (try --help)" >&2; exit 2 ;;
  esac
done

file="$data/big-$megabytes.txt"
if [ ! -f "$file" ]; then
  source="$data/p100000"
  [ -f "$source/Bench100000.vbp" ] ||
    python3 "$root/bench/generate_project.py" --lines 100000 --out "$source" --seed 1 >/dev/null
  limit=$((megabytes * 1000000))
  : >"$file.tmp"
  while [ "$(stat -c %s "$file.tmp")" -lt "$limit" ]; do
    cat "$source"/*.bas "$source"/*.cls "$source"/*.frm >>"$file.tmp"
  done
  head -c "$limit" "$file.tmp" >"$file"
  rm -f "$file.tmp"
fi

# Fastest wall seconds, fastest CPU seconds and largest peak kB of REPS runs
# of a shell command (the CPU time is the whole pipeline's).
measure() {
  local stats
  stats="$(mktemp)"
  for _ in $(seq "$reps"); do
    /usr/bin/time -f '%e %U %S %M' -o "$stats" -a bash -c "$1" >/dev/null
  done
  awk 'NF == 4 { w = $1; c = $2 + $3; if (!n++ || w < bw) bw = w; if (n == 1 || c < bc) bc = c;
               if ($4 > m) m = $4 } END { printf "%.3f %.3f %d\n", bw, bc, m }' "$stats"
  rm -f "$stats"
}

size_mb="$(awk "BEGIN{printf \"%.1f\", $(stat -c %s "$file") / 1e6}")"
echo "file: $file, $size_mb MB; fastest of $reps runs; load average $(cut -d' ' -f1-3 /proc/loadavg)"
printf '%-22s %9s %9s %7s %9s %9s %7s %9s %7s\n' case "wall" "grep" ratio "cpu" "grep" ratio \
  "peak MB" "x file"
run_case() {
  local name="$1" ours="$2" theirs="$3" a_wall a_cpu a_kb b_wall b_cpu
  read -r a_wall a_cpu a_kb <<<"$(measure "$ours")"
  read -r b_wall b_cpu _ <<<"$(measure "$theirs")"
  awk -v n="$name" -v aw="$a_wall" -v bw="$b_wall" -v ac="$a_cpu" -v bc="$b_cpu" -v kb="$a_kb" \
      -v mb="$size_mb" 'BEGIN {
    rw = bw > 0 ? aw / bw : 0; rc = bc > 0 ? ac / bc : 0
    printf "%-22s %8.2fs %8.2fs %7.2f %8.2fs %8.2fs %7.2f %9.0f %7.2f\n", n, aw, bw, rw, ac, bc, rc,
           kb / 1000, kb / 1000 / mb }'
}
tool="$build/bin/duvidiv"
run_case "literal not there" "'$tool' --matches NoSuchNameAnywhere '$file'" \
  "grep -c NoSuchNameAnywhere '$file'"
run_case "literal, many matches" "'$tool' --matches Dim '$file' | wc -l" \
  "grep -o Dim '$file' | wc -l"
# The same literal as a quoted text goes through the pattern engine.
run_case "engine, not there" "'$tool' --matches '\"NoSuchNameAnywhere\"' '$file'" \
  "grep -c NoSuchNameAnywhere '$file'"
run_case "engine, many matches" "'$tool' --matches '\"Dim\"' '$file' | wc -l" \
  "grep -o Dim '$file' | wc -l"
