#!/usr/bin/env bash
# Usage: run_consumers.sh BUILD_DIR CONSUMER_DIR
# Installs BUILD_DIR into a temporary prefix, then builds and runs the consumer
# programs against that prefix: with CMake's find_package, then with
# pkg-config; and imports the installed Python modules when PYTHON names the
# interpreter they were built for. CMAKE, CXX, GENERATOR, PKG_CONFIG,
# CONSUMER_FLAGS and PYTHON come from the environment.
set -euo pipefail
build="$1"
consumer="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"

"$CMAKE" --install "$build" --prefix "$prefix" >/dev/null
for f in include/duvidiv/duvidiv.h include/zavedurud/zavedurud.h include/common/variant.h; do
  [ -f "$prefix/$f" ] || { echo "not installed: $f" >&2; exit 1; }
done
[ -x "$prefix/bin/duvidiv" ] || { echo "not installed: bin/duvidiv" >&2; exit 1; }
echo "installed into $prefix"

expect() {  # the programs print what they found; compare with what they should
  local program="$1" expected="$2" actual
  actual="$("$program")"
  if [ "$actual" != "$expected" ]; then
    printf '%s printed:\n%s\nexpected:\n%s\n' "$program" "$actual" "$expected" >&2
    exit 1
  fi
}
duvidiv_expected=$'match 2 3 "abc"\nerror 0x80040000 rxCompiler\ntoken 1 "ab"\ntoken 2 "12"'
zavedurud_expected=$'count: 1 -> 2\nglobal count 2\nerror 0x80040001 VarStack'

"$CMAKE" -S "$consumer" -B "$work/cmake-build" -G "$GENERATOR" \
  -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_CXX_COMPILER="$CXX" \
  -DCMAKE_CXX_FLAGS="$CONSUMER_FLAGS" >/dev/null
"$CMAKE" --build "$work/cmake-build" >/dev/null
expect "$work/cmake-build/duvidiv_consumer" "$duvidiv_expected"
expect "$work/cmake-build/zavedurud_consumer" "$zavedurud_expected"
echo "find_package consumers passed"

if [ -z "${PKG_CONFIG:-}" ]; then
  echo "pkg-config is missing: the pkg-config consumers cannot be built" >&2
  exit 1
fi
export PKG_CONFIG_PATH="$(dirname "$(find "$prefix" -name duvidiv.pc)")"
for library in duvidiv zavedurud; do
  # shellcheck disable=SC2046,SC2086
  "$CXX" -std=c++20 $CONSUMER_FLAGS "$consumer/${library}_consumer.cpp" -o "$work/$library-pc" \
    $("$PKG_CONFIG" --cflags --libs "$library") \
    -Wl,-rpath,"$("$PKG_CONFIG" --variable=libdir "$library")"
done
expect "$work/duvidiv-pc" "$duvidiv_expected"
expect "$work/zavedurud-pc" "$zavedurud_expected"
echo "pkg-config consumers passed"

if [ -n "${PYTHON:-}" ]; then
  site="$(dirname "$(find "$prefix" -name 'duzcommon.py')")"
  PYTHONPATH="$site" PYTHONDONTWRITEBYTECODE=1 "$PYTHON" -c '
import duvidiv, zavedurud
r = duvidiv.rxRegex()
r.Pattern = "b+"
assert r.FindFirst("abbc") and r.MatchString == "bb"
s = zavedurud.VarStack()
s.Value("x", r)
assert s.Value("x") is r
assert duvidiv.AutomationError is zavedurud.AutomationError
'
  echo "installed Python modules passed"
fi
