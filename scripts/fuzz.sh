#!/usr/bin/env bash
# Runs every fuzz target of a fuzzing build for a bounded time, starting from
# the committed seeds. Usage: scripts/fuzz.sh BUILD_DIR [SECONDS_PER_TARGET]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:?usage: scripts/fuzz.sh BUILD_DIR [SECONDS_PER_TARGET]}"
seconds="${2:-30}"
status=0
for seeds in "$root"/fuzz/corpus/*/; do
  name="$(basename "$seeds")"
  target="$build/bin/$name"
  [ -x "$target" ] || { echo "fuzz: $name was not built" >&2; status=1; continue; }
  work="$build/fuzz-corpus/$name"
  mkdir -p "$work"
  echo "fuzz: $name for ${seconds}s" >&2
  if ! (cd "$build" && "$target" -max_total_time="$seconds" -timeout=20 -max_len=512 \
          -rss_limit_mb=2048 -print_final_stats=1 "$work" "$seeds" 2>"$build/$name.log"); then
    echo "fuzz: $name found a problem; see $build/$name.log and the crash file in $build" >&2
    tail -n 40 "$build/$name.log" >&2
    status=1
  else
    grep -E "stat::number_of_executed_units|stat::peak_rss_mb" "$build/$name.log" | sed "s/^/fuzz: $name /" >&2
  fi
done
exit $status
