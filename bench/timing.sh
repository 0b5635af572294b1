# Shared by the scripts that compare two ways of running the tool: sourced,
# not run. read_arguments reads "[--build DIR] [--reps N] PROJECT.vbp" into
# build, reps, project and tool, with usage the script's usage line. measure writes "WALL CPU" seconds of one run (CPU = user +
# system, children included) of the command given; summary prints the
# fastest and the median of the numbers given.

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
