#!/usr/bin/env bash
# Sets up, builds everything with AddressSanitizer and UndefinedBehaviorSanitizer in
# build-test/ (every warning an error), and runs every test shuffled under Xvfb (one installs the build into a
# temporary root and checks its menu entry and design file type). Any sanitizer report fails, and so
# does a test that would skip (no OpenGL, no decimal-comma locale). With clang, each
# reader's fuzz target then runs for FUZZ_SECONDS (20) from its committed corpus.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

# The model is Qt Core only. Its build has no Gui or Widgets include path, but Qt Core's
# holds the Qt root, so "QtGui/QColor" would still compile: refuse any Qt header under
# src/model/ that Qt Core does not have, before building. The editing windows in
# src/model/editing/ are a library of their own, with widgets.
qt_headers=$(qtpaths6 --query QT_INSTALL_HEADERS)
model_ok=1
while IFS=: read -r file line header; do
  case "$header" in
    QtCore/*) [ -e "$qt_headers/$header" ] && continue ;;
    Qt*/*) ;;
    *) [ -e "$qt_headers/QtCore/$header" ] && continue ;;
  esac
  echo "$file:$line: <$header> is not a Qt Core header; the model uses Qt Core only" >&2
  model_ok=0
done < <(grep -rnoE --exclude-dir=editing '^\s*#\s*include\s*[<"]Q[^>"]*' src/model | sed -E 's/#\s*include\s*[<"]//; s/^\s*//')
[ "$model_ok" = 1 ] || exit 1
# Every library has all of src/ on its include path: refuse an include of a header from a
# library that the including library does not link.
scripts/check-layers.sh

jobs=$(nproc)
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKURVAST_SANITIZE=ON -DKURVAST_WERROR=ON >/dev/null
cmake --build build-test -j "$jobs"
# Leak detection is off: Qt, fontconfig and the GL driver keep allocations for the
# life of the process on purpose, and they would drown real reports.
export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1:halt_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export GTEST_SHUFFLE=1
export KURVAST_NO_SKIP=1
(cd build-test && xvfb-run -a -s "-screen 0 1600x1200x24" ctest --schedule-random --output-on-failure -j "$jobs" --timeout 600)
scripts/fuzz.sh
