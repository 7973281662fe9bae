#!/usr/bin/env bash
# Checks a package made by scripts/package.sh from its own contents, without installing it:
# the edition's package name and its hold on the other edition, the hardening of the packed
# program, and the manual page and changelog in Debian's form.
# Usage: check_package.sh PACKAGE.deb
set -euo pipefail
deb=$1
fail() { echo "check_package: $deb: $*" >&2; exit 1; }
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"
field() { dpkg-deb -f "$deb" "$1"; }
name=$(field Package) version=$(field Version)

# The English edition is the tree with Languageuk.txt; it alone goes without Qt's Japanese.
if [ -e "$root/usr/share/kurvast/Languageuk.txt" ]; then
  edition=kurvast-en other=kurvast japanese=0
else
  edition=kurvast other=kurvast-en japanese=1
fi
[ "$name" = "$edition" ] || fail "the package of this edition is $edition, not $name"
for relation in Conflicts Replaces; do
  [ "$(field "$relation")" = "$other" ] || fail "$relation: '$(field "$relation")', not $other"
done
needs_qt_japanese=0
[[ ", $(field Depends)," == *", qt6-translations-l10n,"* ]] && needs_qt_japanese=1
[ "$needs_qt_japanese" = "$japanese" ] || fail "Depends on qt6-translations-l10n: $needs_qt_japanese"

# Debian's hardening: read-only relocations resolved at start (full RELRO), the stack
# protector and _FORTIFY_SOURCE's checked calls (__*_chk; the program makes few C library
# calls that the compiler cannot prove safe, so one is evidence enough).
program=$root/usr/bin/kurvast
readelf -dW "$program" | grep -Eq '\(FLAGS\).*BIND_NOW|\(FLAGS_1\).*\bNOW\b' || fail "not linked with -z now"
readelf -lW "$program" | grep -q GNU_RELRO || fail "no RELRO segment"
symbols=$(readelf --dyn-syms -W "$program")
grep -Eq ' __[a-z0-9_]+_chk(@|$)' <<<"$symbols" || fail "calls no fortified function"
grep -q ' __stack_chk_fail' <<<"$symbols" || fail "has no stack protector"

# gzip -9n: no file name (flags, byte 3), no time stamp (bytes 4-7), best compression
# (byte 8 is 2).
gzipped_bare() {
  gzip -t "$1" 2>/dev/null && [ "$(od -An -tx1 -j3 -N6 "$1" | tr -d ' \n')" = 000000000002 ]
}
man=$root/usr/share/man/man1/kurvast.1.gz
changelog=$root/usr/share/doc/$name/changelog.gz
for file in "$man" "$changelog"; do
  gzipped_bare "$file" || fail "${file#"$root"} is missing or not compressed by gzip -9n"
done
newest=$(zcat "$changelog" | head -n 1)
[[ $newest == "kurvast ($version) "* ]] || fail "the changelog's newest entry is not $version: $newest"
echo "check_package: $name $version is hardened and carries its manual page and changelog"
