#!/usr/bin/env bash
# Builds the project and runs the main job on the example.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
"$root/scripts/build.sh" >&2
# Every procedure definition of the example module, with its line number.
"$build/bin/duvidiv" '^("Public"|"Private")?[ \t]*("Sub"|"Function")[ \t]+[a-zA-Z_0-9]+' \
  "$root/examples/duvidiv/Sample.bas"
