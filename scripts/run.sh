#!/usr/bin/env bash
# Builds the project and runs the main job on the example.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
"$root/scripts/build.sh" >&2
"$build/bin/duvidiv" '"Private"[ \t]+[a-zA-Z_]+' "$root/examples/sample.txt"
