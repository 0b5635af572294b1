#!/usr/bin/env bash
# The duvidiv command against GNU grep on one large file: a literal that does
# not occur (duvidiv --matches against grep -c) and a literal with many
# matches (duvidiv --matches | wc -l against grep -o | wc -l). Prints the
# fastest wall time of each, the ratios and duvidiv's peak memory against the
# file's size.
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

# Fastest wall seconds and largest peak kB of REPS runs of a shell command.
measure() {
  local best="" peak=0 line wall kb
  for _ in $(seq "$reps"); do
    line="$( { /usr/bin/time -f '%e %M' bash -c "$1" >/dev/null; } 2>&1 | tail -n 1)"
    wall="${line% *}"
    kb="${line#* }"
    if [ -z "$best" ] || awk "BEGIN{exit !($wall < $best)}"; then best="$wall"; fi
    [ "$kb" -gt "$peak" ] && peak="$kb"
  done
  echo "$best $peak"
}

size_mb="$(awk "BEGIN{printf \"%.1f\", $(stat -c %s "$file") / 1e6}")"
echo "file: $file, $size_mb MB; fastest wall time of $reps runs"
printf '%-24s %9s %9s %7s %12s %7s\n' case duvidiv grep ratio "duvidiv MB" "x file"
run_case() {
  local name="$1" ours="$2" theirs="$3" a_wall a_kb b_wall
  read -r a_wall a_kb <<<"$(measure "$ours")"
  read -r b_wall _ <<<"$(measure "$theirs")"
  awk -v n="$name" -v a="$a_wall" -v b="$b_wall" -v kb="$a_kb" -v mb="$size_mb" 'BEGIN {
    r = b > 0 ? a / b : 0
    printf "%-24s %8.2fs %8.2fs %7.2f %12.0f %7.2f\n", n, a, b, r, kb / 1000, kb / 1000 / mb }'
}
tool="$build/bin/duvidiv"
run_case "literal not there" "'$tool' --matches NoSuchNameAnywhere '$file'" \
  "grep -c NoSuchNameAnywhere '$file'"
run_case "literal, many matches" "'$tool' --matches Dim '$file' | wc -l" \
  "grep -o Dim '$file' | wc -l"
