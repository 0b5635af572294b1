#!/usr/bin/env bash
# Builds the project and documents the example project; prints where its
# project page is (open that file in a browser). OUT_DIR chooses the folder.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
out="${OUT_DIR:-$build/bookshelf-doc}"
# Only the two commands (and the libraries they load) are built: the test
# suites wait for scripts/test.sh.
TARGETS="duzadediv6_tool duvidiv_tool" "$root/scripts/build.sh" >&2
"$build/bin/duzadediv6" --out "$out" "$root/examples/bookshelf/Bookshelf.vbp"
# Second step: every procedure definition of the duvidiv example module, with its line number.
"$build/bin/duvidiv" '^("Public"|"Private")?[ \t]*("Sub"|"Function")[ \t]+[a-zA-Z_0-9]+' \
  "$root/examples/duvidiv/Sample.bas"
