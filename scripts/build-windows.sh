#!/bin/bash
# Makes the portable Windows program: a static, minimal Qt cross-built with
# MinGW-w64 from Debian's own qt6-base source (cached outside the clone and
# reused), then ostrelle.exe against it, packed into
# build/windows-gui/ostrelle-<version>-windows-x64.zip.
#
#   bash scripts/build-windows.sh            # the Qt (first time) and the zip
#   bash scripts/build-windows.sh --qt-only  # only make sure the Qt is cached
#
# The first run builds Qt (about 15 minutes on two cores); later runs take
# only the program's own build.
set -euo pipefail
cd "$(dirname "$0")/.."
source_dir=$PWD

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
packages=(build-essential cmake ninja-build dpkg-dev qt6-base-dev-tools qt6-base-dev
          qt6-translations-l10n g++-mingw-w64-x86-64-posix zip)
missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed" ||
        missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
    $sudo apt-get update
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi

# The same Qt version as the host's moc, uic and rcc, which the cross build runs.
qt_package_version=$(dpkg-query -W -f='${Version}' qt6-base-dev-tools)
qt_version=${qt_package_version%%+*}
qt_features=(
    -static -release -qt-host-path /usr -nomake examples -nomake tests
    -no-dbus -no-opengl -no-feature-vulkan -no-feature-direct2d
    # Debian's tarball lacks wintab, and without Direct2D the DirectWrite 3
    # font database is left unresolved: Qt 6.4 uses the GDI one anyway.
    -no-feature-tabletevent -no-feature-directwrite3
    -no-feature-network -no-feature-sql -no-feature-printsupport -no-feature-concurrent
    -no-feature-xml -no-feature-testlib -no-icu -no-libjpeg -no-gif
    -qt-zlib -qt-pcre -qt-libpng -qt-freetype -qt-harfbuzz -qt-doubleconversion
)
options_key=$(printf '%s\n' "$qt_package_version" "${qt_features[@]}" \
              "$(sha256sum cmake/mingw-w64-x86_64.cmake)" | sha256sum | cut -c1-12)
cache_root=${XDG_CACHE_HOME:-$HOME/.cache}/ostrelle
qt_prefix=$cache_root/qt-$qt_version-mingw-static-$options_key

build_qt() {
    local work=$cache_root/qt-build-$options_key
    rm -rf "$work"
    mkdir -p "$work"
    # Debian's source, with its own patches (security fixes among them) applied.
    if ! apt-get source --print-uris qt6-base >/dev/null 2>&1; then
        $sudo tee /etc/apt/sources.list.d/ostrelle-deb-src.sources >/dev/null <<'SOURCES'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb-src
URIs: http://deb.debian.org/debian-security
Suites: bookworm-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
        $sudo apt-get update
    fi
    (cd "$work" && apt-get source --download-only "qt6-base=$qt_package_version" &&
        dpkg-source -x ./*.dsc qtbase)
    cmake -E make_directory "$work/build"
    (cd "$work/build" &&
        ../qtbase/configure "${qt_features[@]}" -prefix "$qt_prefix.partial" -- -G Ninja \
            -DCMAKE_TOOLCHAIN_FILE="$source_dir/cmake/mingw-w64-x86_64.cmake" \
            -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake &&
        cmake --build . --parallel "$(nproc)" &&
        cmake --install .)
    # Qt's own Russian texts (context menus, standard buttons) go with the program.
    mkdir -p "$qt_prefix.partial/translations"
    cp /usr/share/qt6/translations/qtbase_ru.qm "$qt_prefix.partial/translations/"
    # Only a complete install is ever taken from the cache.
    mv "$qt_prefix.partial" "$qt_prefix"
    rm -rf "$work"
}

if [ -d "$qt_prefix" ]; then
    echo "== Qt $qt_version for Windows: cached in $qt_prefix =="
else
    echo "== Qt $qt_version for Windows: building into $qt_prefix =="
    rm -rf "$qt_prefix.partial"
    build_qt
fi
[ "${1:-}" = "--qt-only" ] && exit 0

build_dir=build/windows-gui
cmake -S . -B "$build_dir" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$source_dir/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_PREFIX_PATH="$qt_prefix" -DQT_HOST_PATH=/usr \
    -DBUILD_TESTING=OFF
cmake --build "$build_dir" --parallel "$(nproc)"
(cd "$build_dir" && cpack -G ZIP)
ls -l "$build_dir"/ostrelle-*-windows-x64.zip
