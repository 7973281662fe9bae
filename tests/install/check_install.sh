#!/usr/bin/env bash
# Installs the build into a temporary root (DESTDIR) and checks its desktop integration as
# a desktop would see it: the menu entry is valid and runs the installed program, its icon
# is there at each size, so is its manual page, a design file (.dtf, also .DTF) has our
# type and the type opens the entry. Leaves the tree for the installed-file tests.
# Usage: check_install.sh BUILD_DIR DESTDIR FULL_BINDIR FULL_DATADIR
set -euo pipefail
build=$1 root=$2 bindir=$2$3 share=$2$4
type=application/x-kurvast-design
entry=kurvast.desktop

fail() { echo "check_install: $*" >&2; exit 1; }
# Runs a command quietly; its output is shown only when it fails.
quiet() {
  local out
  out=$("$@" 2>&1) || { printf '%s\n' "$out" >&2; fail "failed: $*"; }
}

rm -rf "$root"
DESTDIR=$root quiet cmake --install "$build"

desktop=$share/applications/$entry
quiet desktop-file-validate "$desktop"
program=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
[ -x "$bindir/$program" ] || fail "Exec=$program is not the installed executable in $bindir"
icon=$(sed -n 's/^Icon=//p' "$desktop")
[ -f "$share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "no scalable icon $icon"
for size in 16 22 24 32 48 64 128 256; do
  png=$share/icons/hicolor/${size}x$size/apps/$icon.png
  [[ "$(file -b "$png" 2>&1)" == "PNG image data, $size x $size,"* ]] || fail "$png is not a $size px PNG"
done
[ -f "$share/man/man1/$program.1.gz" ] || fail "no manual page $program(1)"

# Without a desktop running, xdg-mime would ask file(1), which ignores the MIME database;
# mimetype reads it the way desktops do.
quiet update-mime-database "$share/mime"
quiet update-desktop-database "$share/applications"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/home" "$scratch/config"
export XDG_DATA_HOME=$scratch/home XDG_CONFIG_HOME=$scratch/config XDG_CONFIG_DIRS=$scratch/config
export XDG_DATA_DIRS=$share:${XDG_DATA_DIRS:-/usr/local/share:/usr/share}
unset XDG_CURRENT_DESKTOP DESKTOP_SESSION KDE_FULL_SESSION GNOME_DESKTOP_SESSION_ID
for name in chair.dtf CHAIR.DTF; do
  : >"$scratch/$name"
  found=$(mimetype --brief "$scratch/$name")
  [ "$found" = "$type" ] || fail "$name has the type '$found', not $type"
done
found=$(xdg-mime query default "$type")
[ "$found" = "$entry" ] || fail "$type opens '$found', not $entry"
echo "check_install: $entry and $type resolve in $root"
