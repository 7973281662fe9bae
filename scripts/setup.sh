#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need (clang for the
# fuzz targets, a German locale for the decimal-comma test, xdg-open for the web pages
# and the file manager, Qt's own Japanese for its dialogs in the Japanese edition, the
# desktop tools that check the installed menu entry and design type, file and dpkg-dev's
# dpkg-buildflags for packaging); installs only what is missing, so it can run again at
# no cost.
set -euo pipefail
packages=(
  build-essential cmake ninja-build ccache pkg-config
  qt6-base-dev qt6-base-dev-tools libqt6opengl6-dev libgl-dev libgl1-mesa-dri
  libgtest-dev libbenchmark-dev
  fonts-ipafont-gothic fonts-noto-cjk fonts-liberation
  xvfb xauth poppler-utils xdg-utils qt6-translations-l10n
  desktop-file-utils shared-mime-info libfile-mimeinfo-perl file dpkg-dev
  clang libclang-rt-dev locales
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
# A locale whose decimal sign is a comma, for the test that numbers ignore the user's locale.
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" localedef -i de_DE -f UTF-8 de_DE.UTF-8
fi
