#!/bin/bash
# Installs the Debian 12 packages that building (and, with --test, testing)
# Ostrelle needs; only what is missing, with sudo when not root.
set -euo pipefail
# shellcheck source=scripts/packages.sh
source "$(dirname "$0")/packages.sh"

# dpkg-dev: cpack's Debian package computes its dependencies with dpkg-shlibdeps.
packages=(build-essential cmake qt6-base-dev qt6-base-dev-tools libx11-dev libxcb1-dev
          libglib2.0-dev fonts-dejavu-core fonts-liberation2 xvfb xauth dpkg-dev
          qt6-translations-l10n)
# lintian, appstream, desktop-file-utils, man-db: the package test checks what
# a distribution and a software centre check. xclip, imagemagick: the Windows
# program's test under Wine reads its fields through the clipboard and its
# caption bar's pixels. qt6ct: the look under a desktop's own colours and font.
if [ "${1:-}" = "--test" ]; then
    packages+=(git clang-format googletest libgtest-dev locales g++-mingw-w64-x86-64
               g++-mingw-w64-x86-64-posix wine64 xdotool openbox x11-utils python3 at-spi2-core
               dbus python3-pyatspi lintian appstream desktop-file-utils man-db xclip
               imagemagick qt6ct libxdamage-dev clang-tidy
               # libFuzzer and the clang sanitizers of the fuzz stage: the
               # distribution's own clang (scripts/fuzz-compilers.sh picks it)
               clang libclang-rt-dev)
fi
# A clean Debian root for scripts/fresh-check.sh.
if [ "${1:-}" = "--fresh-check" ]; then
    packages=(mmdebstrap)
fi
# The benchmarks' peers and meters.
if [ "${1:-}" = "--bench" ]; then
    packages+=(googletest libgtest-dev xdotool x11-utils dbus libxdamage-dev mawk gawk time
               valgrind)
fi

install_missing_packages "${packages[@]}"

# The suite also runs under a comma-decimal locale.
if [ "${1:-}" = "--test" ] && ! locale -a 2>/dev/null | grep -qi '^ru_RU\.utf-\?8$'; then
    as_root sed -i 's/^# *\(ru_RU.UTF-8 UTF-8\)/\1/' /etc/locale.gen
    grep -q '^ru_RU.UTF-8 UTF-8' /etc/locale.gen || echo 'ru_RU.UTF-8 UTF-8' | as_root tee -a /etc/locale.gen >/dev/null
    as_root locale-gen
fi
