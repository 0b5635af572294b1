#!/usr/bin/env bash
# Builds everything and runs every test: the suite with GCC, then the suite
# again under AddressSanitizer and UndefinedBehaviorSanitizer (clang, leak
# checking on) with the fuzz targets run for a bounded time.
# DUZ_QUICK=1 runs only the first pass.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
jobs="$(nproc)"

"$root/scripts/build.sh"
ctest --test-dir "$build" --output-on-failure --parallel "$jobs"

[ "${DUZ_QUICK:-0}" = "1" ] && exit 0

asan="${ASAN_BUILD_DIR:-$build-asan}"
"$root/scripts/deps.sh" clang libclang-rt-14-dev
CC=clang CXX=clang++ BUILD_DIR="$asan" "$root/scripts/build.sh" -DDUZ_SANITIZE=ON -DDUZ_FUZZ=ON
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export DUZ_SANITIZED=1
ctest --test-dir "$asan" --output-on-failure --parallel "$jobs"
"$root/scripts/fuzz.sh" "$asan" "${DUZ_FUZZ_SECONDS:-30}"
