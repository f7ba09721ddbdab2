#!/usr/bin/env bash
# Installs what TRZ needs, builds it with warnings as errors and runs every test.
#   scripts/test.sh             the normal build in build/
#   scripts/test.sh --sanitize  a second build in build-asan/ under AddressSanitizer + UBSan,
#                               then each fuzz target run by libFuzzer for a minute (fuzz.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh

build=build
# The same compile flags as scripts/run.sh: the tests and benchmarks only add targets.
flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON -DTRZ_BUILD_BENCH=ON)
if [ "${1:-}" = "--sanitize" ]; then
  build=build-asan
  flags=(-DCMAKE_BUILD_TYPE=Debug -DTRZ_SANITIZE=ON -DBUILD_TESTING=ON -DTRZ_BUILD_BENCH=OFF)
  export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}"
  export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
fi

cmake -S . -B "$build" -G Ninja -DTRZ_WERROR=ON "${flags[@]}"
cmake --build "$build"
ctest --test-dir "$build" --output-on-failure --timeout 600
if [ "$build" = build-asan ]; then
  bash scripts/fuzz.sh 60
fi
