# Shared by the scripts that compare two ways of running the tool: sourced,
# not run. read_arguments reads "[--build DIR] [--reps N] PROJECT.vbp" into
# build, reps, project and tool, with usage the script's usage line. measure writes "WALL CPU" seconds of one run (CPU = user +
# system, children included) of the command given; summary prints the
# fastest and the median of the numbers given; compare_runs times two ways
# in turn.

measure() {
  local times
  times="$(mktemp)"
  /usr/bin/time -f "%e %U %S" -o "$times" "$@" >/dev/null
  awk '{ printf "%.3f %.3f\n", $1, $2 + $3 }' "$times"
  rm -f "$times"
}

summary() {
  printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { printf "%s %s\n", v[1], v[int((NR + 1) / 2)] }'
}

read_arguments() {
  local usage="$1" root
  shift
  root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
  build="${BUILD_DIR:-$root/build}"
  reps=7
  while [ "$#" -gt 1 ]; do
    case "$1" in
      --build) build="$2"; shift 2 ;;
      --reps) reps="$2"; shift 2 ;;
      *) echo "$usage" >&2; exit 2 ;;
    esac
  done
  [ "$#" -eq 1 ] || { echo "$usage" >&2; exit 2; }
  project="$1"
  tool="$build/bin/duzadediv6"
}

# compare_runs LABEL_A LABEL_B: calls the caller's functions first_run and
# second_run (each a measure of one way of running) in turn, reps times,
# prints each pair and the fastest and the median of each way, and leaves
# the medians in a_wall, a_cpu, b_wall and b_cpu.
compare_runs() {
  local label_a="$1" label_b="$2" i wall cpu what
  local -a walls_a=() cpus_a=() walls_b=() cpus_b=()
  for ((i = 0; i < reps; i++)); do
    read -r wall cpu < <(first_run)
    walls_a+=("$wall") cpus_a+=("$cpu")
    read -r wall cpu < <(second_run)
    walls_b+=("$wall") cpus_b+=("$cpu")
    echo "run $((i + 1)): $label_a ${walls_a[-1]} s (CPU ${cpus_a[-1]} s)," \
         "$label_b ${walls_b[-1]} s (CPU ${cpus_b[-1]} s)"
  done
  local wall_fastest cpu_fastest
  for what in a b; do
    local -n walls="walls_$what" cpus="cpus_$what" label="label_$what"
    read -r wall_fastest "${what}_wall" < <(summary "${walls[@]}")
    read -r cpu_fastest "${what}_cpu" < <(summary "${cpus[@]}")
    local -n wall_median="${what}_wall" cpu_median="${what}_cpu"
    echo "$label: wall fastest $wall_fastest s, median $wall_median s;" \
         "CPU fastest $cpu_fastest s, median $cpu_median s"
  done
}
