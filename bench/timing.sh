# Shared by the scripts that compare two ways of running the tool: sourced,
# not run. measure writes "WALL CPU" seconds of one run (CPU = user +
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
