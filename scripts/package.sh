#!/usr/bin/env bash
# Sets up, makes a Release build in build-release/ and packs it as a Debian package
# (kurvast_VERSION_ARCH.deb in the checkout), to install with apt-get install ./kurvast_*.deb.
# Arguments are handed to CMake's configure step: -DKURVAST_ENGLISH_EDITION=ON packs the
# English edition (each run states the edition, so an earlier run's choice does not stay).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DKURVAST_TESTS=OFF -DKURVAST_BENCH=OFF -DKURVAST_ENGLISH_EDITION=OFF "$@" >/dev/null
cmake --build build-release -j "$(nproc)"
# One package in the checkout, so that ./kurvast_*.deb names it alone.
rm -f build-release/kurvast_*.deb kurvast_*.deb
(cd build-release && cpack -G DEB >/dev/null)
cp build-release/kurvast_*.deb .
ls kurvast_*.deb
