#!/usr/bin/env bash
# Sets up, builds the program (release build in build/) and starts it. Arguments are
# handed to the program (an optional design file).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKURVAST_TESTS=OFF -DKURVAST_BENCH=OFF >/dev/null
cmake --build build --target kurvast
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1600x1200x24" build/bin/kurvast "$@"
fi
exec build/bin/kurvast "$@"
