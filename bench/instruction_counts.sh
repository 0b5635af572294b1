#!/usr/bin/env bash
# Instruction counts of the pattern workload, which a loaded machine does not
# disturb: runs bench/pattern_workload once per engine and pattern under
# callgrind, one dump per search, and prints the counts side by side.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build-bench}"

if [ $# -eq 0 ] || [ "$1" = "--help" ] || [ "$1" = "-h" ]; then
  cat <<EOF
usage: bench/instruction_counts.sh [pattern_workload options] FILE_OR_FOLDER...
Runs $build/bin/pattern_workload --callgrind --reps 2 under valgrind's
callgrind and prints millions of instructions of the second search (the first
pays for setting up buffers) per engine and pattern, with the
ratios of this library to PCRE2-JIT and std::regex. Options such as --engines
and --only are passed on. About fifty times slower than the timed workload.
EOF
  exit 0
fi

out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
valgrind --tool=callgrind --callgrind-out-file="$out/cg.out" \
  "$build/bin/pattern_workload" --callgrind --reps 2 --budget 0 "$@" >"$out/workload.txt" 2>"$out/valgrind.txt" || {
  tail -5 "$out/valgrind.txt" >&2
  exit 1
}
python3 - "$out" <<'EOF'
import glob, os, sys

counts = {}  # (pattern, engine) -> instructions
order, engines = [], []
for path in sorted(glob.glob(os.path.join(sys.argv[1], "cg.out.*")),
                   key=lambda p: int(p.rsplit(".", 1)[1])):
    label, total = None, None
    with open(path, errors="replace") as f:
        for line in f:
            if line.startswith("desc: Trigger: Client Request: "):
                label = line.split(": ", 3)[3].strip()
            elif line.startswith(("summary:", "totals:")):
                total = int(line.split()[1])
                break
    if not label or total is None:
        continue
    engine, pattern = label.split(" ", 1)
    if pattern not in order:
        order.append(pattern)
    if engine not in engines:
        engines.append(engine)
    counts[(pattern, engine)] = total

def ratio(p, a, b):
    x, y = counts.get((p, a)), counts.get((p, b))
    return "%.2f" % (x / y) if x is not None and y else "-"

head = "%-16s" % "pattern" + "".join(" %11s" % e for e in engines)
if "duvidiv" in engines and "pcre2-jit" in engines: head += " %8s" % "/pcre2"
if "duvidiv" in engines and "std::regex" in engines: head += " %8s" % "/std"
print("millions of instructions per search of the whole text")
print(head)
totals = {e: 0 for e in engines}
for p in order:
    row = "%-16s" % p
    for e in engines:
        n = counts.get((p, e))
        row += " %11s" % ("-" if n is None else "%.2f" % (n / 1e6))
        totals[e] += n or 0
    if "duvidiv" in engines and "pcre2-jit" in engines: row += " %8s" % ratio(p, "duvidiv", "pcre2-jit")
    if "duvidiv" in engines and "std::regex" in engines: row += " %8s" % ratio(p, "duvidiv", "std::regex")
    print(row)
row = "%-16s" % "total" + "".join(" %11.1f" % (totals[e] / 1e6) for e in engines)
for other in ("pcre2-jit", "std::regex"):
    if "duvidiv" in engines and other in engines and totals[other]:
        row += " %8.2f" % (totals["duvidiv"] / totals[other])
print(row)
EOF
