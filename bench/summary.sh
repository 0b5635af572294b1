#!/usr/bin/env bash
# Every ratio of a bench/run.sh run in one table, from its results folder:
# the pattern workload against PCRE2-JIT and std::regex, the whole run in MB/s,
# the worst cases, and the duvidiv command against grep.
set -euo pipefail
results="${1:?usage: bench/summary.sh RESULTS_FOLDER (BENCH_DATA/results of bench/run.sh)}"

# Pattern workload: total ratio, the largest ratio to PCRE2-JIT and to std::regex.
for f in "$results"/patterns_*.txt; do
  [ -f "$f" ] || continue
  awk -v name="$(basename "$f" .txt)" '
    $1 == "pattern" { for (i = 1; i <= NF; i++) col[$i] = i; next }
    $1 == "total" { tp = ("/pcre2" in col) ? $(col["/pcre2"] - 1) : "-"; ts = ("/std" in col) ? $(col["/std"] - 1) : "-"; next }
    NF > 3 && $2 ~ /^[0-9]+$/ {
      if ("/pcre2" in col) { r = $(col["/pcre2"]); if (r + 0 > mp) { mp = r + 0; np = $1 } }
      if ("/std" in col) { r = $(col["/std"]); if (r + 0 > ms) { ms = r + 0; ns = $1 } }
    }
    END {
      printf "%-34s total/PCRE2 %s, largest %s %.2f", name, tp, np, mp
      if (ns != "") printf "; largest/std::regex %s %.2f", ns, ms
      printf "\n"
    }' "$f"
done
# Whole run: MB/s of the largest project, with and without one thread.
for f in "$results"/whole_run*.txt; do
  [ -f "$f" ] || continue
  awk -v name="$(basename "$f" .txt)" '
    $1 ~ /^[0-9]+$/ && NF >= 10 { last = sprintf("%s lines: %.1f MB/s wall, %.1f MB/s cpu, peak %s MB", $1, $5, $6, $7) }
    $1 == "comment-block" || $1 == "long-line" || $1 == "declarations" { worst = worst sprintf(" %s %ss", $1, $2) }
    END { printf "%-34s %s\n", name, last; if (worst != "") printf "%-34s%s\n", "worst cases (wall)", worst }' "$f"
done
if [ -f "$results/grep.txt" ]; then
  awk '/^(literal|engine)/ { n = $1; for (i = 2; i <= NF - 8; i++) n = n " " $i;
       printf "%-34s duvidiv/grep wall %s, cpu %s, memory %s x file\n", "grep: " n, $(NF - 5), $(NF - 2), $NF }' \
    "$results/grep.txt"
fi
