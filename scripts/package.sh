#!/usr/bin/env bash
# Builds the Debian package build/trz_<version>_<arch>.deb (stripped, installing under /usr,
# dependencies from dpkg-shlibdeps). Install it with: sudo apt-get install ./build/trz_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTRZ_WERROR=ON
cmake --build build
(cd build && cpack -G DEB)
ls build/trz_*.deb
