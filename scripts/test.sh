#!/usr/bin/env bash
# Sets up, builds everything with AddressSanitizer and UndefinedBehaviorSanitizer in
# build-test/, and runs every test shuffled under Xvfb. Any sanitizer report fails.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
jobs=$(nproc)
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKURVAST_SANITIZE=ON >/dev/null
cmake --build build-test -j "$jobs"
# Leak detection is off: Qt, fontconfig and the GL driver keep allocations for the
# life of the process on purpose, and they would drown real reports.
export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1:halt_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export GTEST_SHUFFLE=1
cd build-test
xvfb-run -a -s "-screen 0 1600x1200x24" ctest --schedule-random --output-on-failure -j "$jobs" --timeout 600
