#!/usr/bin/env bash
# Installs what building and running TRZ needs, builds trz and trz-cli and starts the program.
# TRZ_NO_START=1 stops after the build. scripts/test.sh later reuses the same build/ (the same
# compile flags), so it compiles only what the tests add.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh --run
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTRZ_WERROR=ON \
  -DBUILD_TESTING=OFF -DTRZ_BUILD_BENCH=OFF
cmake --build build --target trz trz-cli
if [ "${TRZ_NO_START:-0}" = 1 ]; then exit 0; fi
exec ./build/app/trz "$@"
