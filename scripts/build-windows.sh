#!/bin/bash
# Makes the portable Windows program: a static, minimal Qt cross-built with
# MinGW-w64 from Debian's own qt6-base source (cached outside the clone and
# reused), then ostrelle.exe against it, packed into
# build-windows-portable/ostrelle-<version>-windows-x64.zip.
#
#   bash scripts/build-windows.sh              # the Qt (first time) and the zip
#   bash scripts/build-windows.sh --qt-only    # only make sure the Qt is cached
#   bash scripts/build-windows.sh --qt-prefix  # print the cached Qt, or fail
#
# The first run builds Qt (about 15 minutes on two cores); later runs take
# only the program's own build.
set -euo pipefail
cd "$(dirname "$0")/.."
source_dir=$PWD
source scripts/packages.sh

qt_features=(
    -static -release -nomake examples -nomake tests
    -no-dbus -no-opengl -no-feature-vulkan -no-feature-direct2d
    # Debian's tarball lacks wintab, and without Direct2D the DirectWrite 3
    # font database is left unresolved: Qt 6.4 uses the GDI one anyway.
    -no-feature-tabletevent -no-feature-directwrite3
    -no-feature-network -no-feature-sql -no-feature-printsupport -no-feature-concurrent
    -no-feature-xml -no-feature-testlib -no-icu -no-libjpeg -no-gif
    -qt-zlib -qt-pcre -qt-libpng -qt-freetype -qt-harfbuzz -qt-doubleconversion
)

# The same Qt source as the host's moc, uic and rcc, which the cross build
# runs: the source package and its version (a rebuilt binary package, such as
# 6.4.2+dfsg-10+b1, comes from source 6.4.2+dfsg-10). The cache is keyed by
# the version and by the configure options.
qt_source() {
    dpkg-query -W -f='${source:Package}=${source:Version}' qt6-base-dev-tools 2>/dev/null
}
qt_prefix() {
    local version=$1 key
    key=$(printf '%s\n' "$version" "${qt_features[@]}" \
          "$(sha256sum cmake/mingw-w64-x86_64.cmake)" | sha256sum | cut -c1-12)
    echo "${XDG_CACHE_HOME:-$HOME/.cache}/ostrelle/qt-${version%%+*}-mingw-static-$key"
}

# The suite's cross build asks where the Qt is.
if [ "${1:-}" = "--qt-prefix" ]; then
    qt=$(qt_source) || exit 1
    prefix=$(qt_prefix "${qt#*=}")
    [ -d "$prefix" ] || exit 1
    echo "$prefix"
    exit 0
fi

install_missing_packages build-essential cmake ninja-build dpkg-dev qt6-base-dev-tools \
    qt6-base-dev qt6-translations-l10n g++-mingw-w64-x86-64-posix zip
qt_source=$(qt_source)
version=${qt_source#*=}
qt_prefix=$(qt_prefix "$version")
# The host's Qt, whose tools the cross-built Qt and the program's build run.
qt_host_prefix=$(qtpaths6 --query QT_HOST_PREFIX)
qt_host_libs=$(qtpaths6 --query QT_HOST_LIBS)
qt_translations=$(qtpaths6 --query QT_INSTALL_TRANSLATIONS)

# The licence texts of Qt and of the parts of it that a static program carries.
copy_qt_licences() {
    local source=$1 licences=$2 part
    mkdir -p "$licences"
    cp "$source"/LICENSES/{LGPL-3.0-only,GPL-2.0-only,GPL-3.0-only,BSD-3-Clause,MIT}.txt \
        "$licences/"
    for part in zlib/LICENSE pcre2/LICENCE pcre2/LICENCE-SLJIT double-conversion/LICENSE \
                harfbuzz-ng/COPYING freetype/LICENSE.txt freetype/docs/FTL.TXT \
                libpng/LICENSE md4c/LICENSE.md easing/LICENSE tinycbor/LICENSE \
                sha3/CC0_LICENSE sha3/BRG_ENDIAN_LICENSE blake2/COPYING rfc6234/LICENSE \
                icc/LICENSE.txt; do
        cp "$source/src/3rdparty/$part" "$licences/${part%%/*}-$(basename "$part")"
    done
}

build_qt() {
    local work=$qt_prefix.work
    rm -rf "$work" "$qt_prefix.partial"
    mkdir -p "$work"
    # Debian's source, with its own patches (security fixes among them) applied.
    (cd "$work" && apt_get_source --download-only "$qt_source" && dpkg-source -x ./*.dsc qtbase)
    mkdir -p "$work/build"
    (cd "$work/build" &&
        ../qtbase/configure "${qt_features[@]}" -qt-host-path "$qt_host_prefix" \
            -prefix "$qt_prefix.partial" -- -G Ninja \
            -DCMAKE_TOOLCHAIN_FILE="$source_dir/cmake/mingw-w64-x86_64.cmake" \
            -DQT_HOST_PATH_CMAKE_DIR="$qt_host_libs/cmake" &&
        cmake --build . --parallel "$(nproc)" &&
        cmake --install .)
    copy_qt_licences "$work/qtbase" "$qt_prefix.partial/licenses"
    # Qt's own Russian texts (context menus, standard buttons) go with the program.
    mkdir -p "$qt_prefix.partial/translations"
    cp "$qt_translations/qtbase_ru.qm" "$qt_prefix.partial/translations/"
    # Only a complete install is ever taken from the cache.
    mv "$qt_prefix.partial" "$qt_prefix"
    rm -rf "$work"
}

if [ -d "$qt_prefix" ]; then
    echo "== Qt ${version%%+*} for Windows: cached in $qt_prefix =="
else
    echo "== Qt ${version%%+*} for Windows: building into $qt_prefix =="
    build_qt
fi
[ "${1:-}" = "--qt-only" ] && exit 0

build_dir=build-windows-portable
cmake --preset windows-portable -DCMAKE_PREFIX_PATH="$qt_prefix" -DQT_HOST_PATH="$qt_host_prefix"
cmake --build --preset windows-portable --parallel "$(nproc)"
(cd "$build_dir" && cpack)
ls -l "$build_dir"/ostrelle-*-windows-x64.zip
