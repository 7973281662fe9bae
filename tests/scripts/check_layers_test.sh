#!/usr/bin/env bash
# Runs scripts/check-layers.sh on copies of what it reads: the tree as it is must pass,
# and each fault of the table below, planted alone in a fresh copy, must be refused with its place.
#
#   tests/scripts/check_layers_test.sh <source folder>
set -euo pipefail
source_dir=$(cd "${1:?the source folder}" && pwd)
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

(cd "$source_dir" && find src app tests bench -type f \
  \( -name CMakeLists.txt -o -name '*.h' -o -name '*.hpp' -o -name '*.cpp' -o -name '*.cc' \) -print0 |
  tar --null -cf - -T -) | tar -xf - -C "$copy"
mkdir "$copy/scripts" && cp "$source_dir/scripts/check-layers.sh" "$copy/scripts/"

out=$("$copy/scripts/check-layers.sh" 2>&1) || fail "the tree as it is was refused:"$'\n'"$out"
[ -z "$out" ] || fail "the tree as it is passed with complaints:"$'\n'"$out"

# One fault a row: a file planted with its content (printf escapes), a line appended to a
# file of the tree, or both, and the refusal the check must print for it; {end} there is
# the appended line's number. The model's tests and the model link nothing of the shell.
# name | file planted | its content | file appended to | line appended | refusal
faults=(
  'library includes upward|||src/model/design.cpp|#include "shell/mainview.h"|src/model/design.cpp:{end}: includes "shell/mainview.h" of kurvast_shell, which kurvast_model does not link'
  'test includes upward|||tests/model/geometry_test.cpp|#include "shell/mainview.h"|tests/model/geometry_test.cpp:{end}: includes "shell/mainview.h" of kurvast_shell, which model_tests does not link'
  'fixture includes upward|tests/model/planted_fixture.h|#pragma once\n\n#include "shell/mainview.h"\n|tests/model/geometry_test.cpp|#include "planted_fixture.h"|tests/model/planted_fixture.h:3: includes "shell/mainview.h" of kurvast_shell, which model_tests does not link'
  'library source unlisted|src/model/planted.cpp|int planted() { return 0; }\n|||src/model/planted.cpp: listed in no library or program'
  'program source unlisted|app/planted.cpp|int planted() { return 0; }\n|||app/planted.cpp: listed in no library or program'
  'test source unlisted|tests/model/planted_test.cpp|#include <gtest/gtest.h>\n\nTEST(Planted, NeverRuns) {}\n|||tests/model/planted_test.cpp: listed in no test or benchmark program'
  'benchmark source unlisted|bench/planted_bench.cpp|#include <benchmark/benchmark.h>\n\nBENCHMARK_MAIN();\n|||bench/planted_bench.cpp: listed in no test or benchmark program'
  'fixture included nowhere|tests/model/planted_fixture.h|#pragma once\n\ninline int planted() { return 0; }\n|||tests/model/planted_fixture.h: included by no test or benchmark program'
  'benchmark includes upward|||bench/model_bench.cpp|#include "shell/mainview.h"|bench/model_bench.cpp:{end}: includes "shell/mainview.h" of kurvast_shell, which kurvast_bench does not link'
  'benchmark header included nowhere|bench/planted_bench.h|#pragma once\n\ninline int planted() { return 0; }\n|||bench/planted_bench.h: included by no test or benchmark program'
  'private link passed on|src/planted/CMakeLists.txt|add_library(kurvast_planted STATIC)\ntarget_link_libraries(kurvast_planted PRIVATE kurvast_shell)\ntarget_link_libraries(model_tests PRIVATE kurvast_planted)\n|tests/model/geometry_test.cpp|#include "shell/mainview.h"|tests/model/geometry_test.cpp:{end}: includes "shell/mainview.h" of kurvast_shell, which model_tests does not link'
)

# Each fault is refused alone: a refusal that only printed, or that needed another beside
# it, would pass here; so would one whose place is lost.
for row in "${faults[@]}"; do
  IFS='|' read -r name planted content appended line refusal <<<"$row"
  tree="$copy/planted"
  rm -rf "$tree" && mkdir "$tree"
  (cd "$copy" && tar -cf - src app tests bench scripts) | tar -xf - -C "$tree"
  if [ -n "$planted" ]; then
    [ ! -e "$tree/$planted" ] || fail "$name: $planted is in the tree already: plant another file"
    mkdir -p "$(dirname "$tree/$planted")"
    printf '%b' "$content" >"$tree/$planted"
  fi
  if [ -n "$appended" ]; then
    [ -f "$tree/$appended" ] || fail "$name: $appended is gone: append the line to another file"
    [ -z "$(tail -c1 "$tree/$appended")" ] || echo >>"$tree/$appended"
    echo "$line" >>"$tree/$appended"
    refusal=${refusal//\{end\}/$(wc -l <"$tree/$appended")}
  fi
  if out=$("$tree/scripts/check-layers.sh" 2>&1); then
    fail "$name: the planted fault was accepted:"$'\n'"$out"
  fi
  grep -qF -- "$refusal" <<<"$out" || fail "$name: no \"$refusal\" in what the check printed:"$'\n'"$out"
  [ "$(grep -cE ': (includes "|listed in no |included by no )' <<<"$out")" = 1 ] ||
    fail "$name: more than the one refusal:"$'\n'"$out"
done
echo "check-layers passes the tree and refuses each of ${#faults[@]} planted faults alone"
