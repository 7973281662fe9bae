#!/usr/bin/env bash
# Sets up, makes a hardened Release build in build-release/ and packs it as a Debian
# package in the checkout: kurvast_VERSION_ARCH.deb for the Japanese edition,
# kurvast-en_VERSION_ARCH.deb for the English one (-DKURVAST_ENGLISH_EDITION=ON), each
# replacing the other's package of an earlier run and checked by tests/install/check_package.sh.
# Arguments are handed to CMake's configure step (each run states the edition, so an earlier
# run's choice does not stay). CMAKE_BUILD_PARALLEL_LEVEL sets the build jobs.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
# The compiler and linker flags of every Debian package with all hardening on. CMake
# ignores CPPFLAGS, which hold _FORTIFY_SOURCE, so they go with the compile flags.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
flags() { dpkg-buildflags --get "$1"; }
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DCMAKE_CXX_FLAGS="$(flags CPPFLAGS) $(flags CXXFLAGS)" -DCMAKE_EXE_LINKER_FLAGS="$(flags LDFLAGS)" \
  -DKURVAST_TESTS=OFF -DKURVAST_BENCH=OFF -DKURVAST_ENGLISH_EDITION=OFF "$@" >/dev/null
cmake --build build-release -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
# One package per edition in the checkout, so that ./kurvast_*.deb names one alone.
package=$(sed -n 's/^set(CPACK_PACKAGE_NAME "\(.*\)")$/\1/p' build-release/CPackConfig.cmake)
rm -f "build-release/${package}_"*.deb "${package}_"*.deb
(cd build-release && cpack -G DEB >/dev/null)
cp "build-release/${package}_"*.deb .
tests/install/check_package.sh "${package}_"*.deb
ls "${package}_"*.deb
