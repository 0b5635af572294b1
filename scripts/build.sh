#!/usr/bin/env bash
# Configures and builds the project into build/ (or $BUILD_DIR). Extra
# arguments go to CMake; TARGETS (space-separated) builds only those targets.
# ccache is used when present, with the checkout's parent as base directory so
# that another clone of the same commit reuses what was compiled before.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
"$root/scripts/deps.sh"
launcher=()
if command -v ccache >/dev/null; then
  export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$(dirname "$root")}"
  export CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-true}"
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" "$@" >/dev/null
# shellcheck disable=SC2086
cmake --build "$build" --parallel ${TARGETS:+--target $TARGETS}
