#!/usr/bin/env bash
# Runs scripts/check-layers.sh on a copy of what it reads (the sources, their CMakeLists
# and the script): the copy as it is must pass; with a model source including a shell
# header and a test source no program lists, both must be refused with their place.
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

# The model links neither the shell nor anything above it.
[ -f "$copy/src/model/design.cpp" ] && [ -f "$copy/src/shell/mainview.h" ] ||
  fail "src/model/design.cpp or src/shell/mainview.h is gone: plant the include elsewhere"
echo '#include "shell/mainview.h"' >>"$copy/src/model/design.cpp"
upward_line=$(wc -l <"$copy/src/model/design.cpp")
printf '#include <gtest/gtest.h>\n\nTEST(Unlisted, NeverRuns) {}\n' >"$copy/tests/model/unlisted_test.cpp"

if out=$("$copy/scripts/check-layers.sh" 2>&1); then
  fail "the planted faults were accepted:"$'\n'"$out"
fi
expect() {
  grep -qF -- "$1" <<<"$out" || fail "no \"$1\" in what the check printed:"$'\n'"$out"
}
expect "src/model/design.cpp:$upward_line: includes \"shell/mainview.h\" of kurvast_shell, which kurvast_model does not link"
expect "tests/model/unlisted_test.cpp: listed in no test or benchmark program"
echo "check-layers passes the tree and refuses both planted faults"
