#!/usr/bin/env bash
# Builds everything (the program, the tests, the artwork generator and the
# benchmarks) and runs every test. With --sanitize, builds it all with
# AddressSanitizer and UndefinedBehaviorSanitizer in a build tree of their own.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

build="$repo_root/build-tests"
options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
if [ "${1:-}" = "--sanitize" ]; then
    build="$repo_root/build-sanitize"
    options=(-DCMAKE_BUILD_TYPE=Debug -DOILDROP_SANITIZE=ON)
    export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
    export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
fi

ensure_packages "${run_packages[@]}" "${test_packages[@]}"
# The artwork generator and the benchmarks are built too, so that neither can stop
# compiling unnoticed, and the generator's test checks the committed pictures.
cmake -S "$repo_root" -B "$build" -G Ninja "${options[@]}" -DOILDROP_BUILD_TESTS=ON \
    -DOILDROP_BUILD_TOOLS=ON -DOILDROP_BUILD_BENCH=ON >/dev/null
cmake --build "$build" -j "$jobs"
cd "$build"
ctest --output-on-failure -j "$jobs"
