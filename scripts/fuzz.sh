#!/usr/bin/env bash
# Builds the readers' fuzz targets with clang, ASan and UBSan in build-fuzz/ and runs each
# for FUZZ_SECONDS (default 20) from its committed corpus in tests/fuzz/corpus. New inputs
# go to a scratch folder, never into the committed corpus. Without clang it says so and
# stops. A crash leaves its input as build-fuzz/crash-* and fails.
set -euo pipefail
cd "$(dirname "$0")/.."
if ! command -v clang++ >/dev/null; then
  echo "fuzz.sh: clang++ not found; run scripts/setup.sh" >&2
  exit 0
fi
readers=(designfile materialfile settings colourtable language)
seconds=${FUZZ_SECONDS:-20}
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKURVAST_SANITIZE=ON \
  -DKURVAST_BENCH=OFF -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link >/dev/null
cmake --build build-fuzz -j "$(nproc)" --target "${readers[@]/#/fuzz_}"
export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1:halt_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
for reader in "${readers[@]}"; do
  scratch=$(mktemp -d)
  log="build-fuzz/fuzz_${reader}.log"
  if ! build-fuzz/bin/fuzz_"$reader" -max_total_time="$seconds" -artifact_prefix=build-fuzz/ \
      "$scratch" "tests/fuzz/corpus/$reader" >"$log" 2>&1; then
    tail -40 "$log" >&2
    echo "fuzz.sh: fuzz_$reader failed (log: $log)" >&2
    rm -rf "$scratch"
    exit 1
  fi
  echo "fuzz_$reader: $(grep -Eo 'Done [0-9]+ runs in [0-9]+ second\(s\)' "$log")"
  rm -rf "$scratch"
done
