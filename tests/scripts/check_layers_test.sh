#!/usr/bin/env bash
# Runs scripts/check-layers.sh on a copy of what it reads (the sources, their CMakeLists
# and the script): the copy as it is must pass; a model source including a shell header,
# a test source no program lists, a program source no library lists and a test fixture
# header nothing includes must each be refused with its place, each planted alone.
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

# Each fault is planted alone in a fresh copy, so each refusal must fail the check by
# itself: one that only printed would pass here.
planted() { # name of the copy
  rm -rf "$copy/$1" && mkdir "$copy/$1"
  (cd "$copy" && tar -cf - src app tests bench scripts) | tar -xf - -C "$copy/$1"
}
refused() { # copy, expected line
  local out
  if out=$("$copy/$1/scripts/check-layers.sh" 2>&1); then
    fail "the planted fault in $1 was accepted:"$'\n'"$out"
  fi
  grep -qF -- "$2" <<<"$out" || fail "no \"$2\" in what the check printed for $1:"$'\n'"$out"
  [ "$(grep -cE ': (includes "|listed in no |included by no )' <<<"$out")" = 1 ] || fail "more than the one refusal for $1:"$'\n'"$out"
}

# The model links neither the shell nor anything above it.
planted upward
[ -f "$copy/upward/src/model/design.cpp" ] && [ -f "$copy/upward/src/shell/mainview.h" ] ||
  fail "src/model/design.cpp or src/shell/mainview.h is gone: plant the include elsewhere"
echo '#include "shell/mainview.h"' >>"$copy/upward/src/model/design.cpp"
upward_line=$(wc -l <"$copy/upward/src/model/design.cpp")
refused upward "src/model/design.cpp:$upward_line: includes \"shell/mainview.h\" of kurvast_shell, which kurvast_model does not link"

# A test source that no program lists never runs.
planted unlisted
printf '#include <gtest/gtest.h>\n\nTEST(Unlisted, NeverRuns) {}\n' >"$copy/unlisted/tests/model/unlisted_test.cpp"
refused unlisted "tests/model/unlisted_test.cpp: listed in no test or benchmark program"

# A program source that no library lists is compiled nowhere, so its includes would go unchecked.
planted unowned
printf 'int unowned() { return 0; }\n' >"$copy/unowned/src/model/unowned.cpp"
refused unowned "src/model/unowned.cpp: listed in no library or program"

# A fixture header is compiled only where a test includes it; one that none includes never is.
planted orphan
printf '#pragma once\n\ninline int orphan() { return 0; }\n' >"$copy/orphan/tests/model/orphan_fixture.h"
refused orphan "tests/model/orphan_fixture.h: included by no test or benchmark program"
echo "check-layers passes the tree and refuses each planted fault alone"
