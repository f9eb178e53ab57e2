#!/bin/bash
# Installs the Debian 12 packages that building (and, with --test, testing)
# Ostrelle needs; only what is missing, with sudo when not root.
set -euo pipefail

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
               # libFuzzer and the clang sanitizers of the fuzz stage
               clang-14 libclang-rt-14-dev)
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

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed" ||
        missing+=("$package")
done

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
if [ ${#missing[@]} -gt 0 ]; then
    $sudo apt-get update
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi

# The suite also runs under a comma-decimal locale.
if [ "${1:-}" = "--test" ] && ! locale -a 2>/dev/null | grep -qi '^ru_RU\.utf-\?8$'; then
    $sudo sed -i 's/^# *\(ru_RU.UTF-8 UTF-8\)/\1/' /etc/locale.gen
    grep -q '^ru_RU.UTF-8 UTF-8' /etc/locale.gen || echo 'ru_RU.UTF-8 UTF-8' | $sudo tee -a /etc/locale.gen >/dev/null
    $sudo locale-gen
fi
