#!/bin/bash
# Builds the Debian package of a build folder with cpack and checks it: the
# file name, dependencies computed from the programs (with the version
# bounds dpkg-shlibdeps writes), the content list, and an ostrelle-calc that
# runs from the unpacked package.
# Usage: check_package.sh BUILD_DIR VERSION
set -euo pipefail
build=$1
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log" >&2
    fail "cpack did not build the package"
fi
deb="$work/ostrelle_${version}_amd64.deb"
[ -f "$deb" ] || fail "no $(basename "$deb"); cpack wrote: $(ls "$work")"

info=$(dpkg-deb --info "$deb")
echo "$info"
depends=$(sed -n 's/^ Depends: //p' <<<"$info")
IFS=',' read -ra entries <<<"$depends"
# An entry "PACKAGE (>= VERSION)": what dpkg-shlibdeps writes for a linked library.
computed() {
    local entry
    for entry in "${entries[@]}"; do
        [[ ${entry# } == "$1 (>= "*")" ]] && return 0
    done
    return 1
}
for library in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6; do
    computed "$library" || fail "Depends has no computed entry for $library: $depends"
done
# GIO, opened at run time, by the name of the package that holds it.
grep -Eq '(^|, )libglib2\.0-0(t64)?( |,|$)' <<<"$depends" || fail "Depends lacks GLib: $depends"
# Qt's own Russian texts, loaded at start-up.
grep -Eq '(^|, )qt6-translations-l10n( |,|$)' <<<"$depends" ||
    fail "Depends lacks Qt's translations: $depends"

contents=$(dpkg-deb --contents "$deb" | awk '{ print $NF }')
for file in ./usr/bin/ostrelle ./usr/bin/ostrelle-calc \
            ./usr/share/applications/ostrelle.desktop \
            ./usr/share/icons/hicolor/scalable/apps/ostrelle.svg \
            ./usr/share/man/man1/ostrelle-calc.1; do
    grep -qxF "$file" <<<"$contents" || fail "the package lacks $file"
done

dpkg-deb -x "$deb" "$work/root"
shown=$("$work/root/usr/bin/ostrelle-calc" --version) || fail "the packaged ostrelle-calc does not run"
[ "$shown" = "ostrelle-calc (Ostrelle) $version" ] || fail "the packaged ostrelle-calc says: $shown"
echo "package $(basename "$deb") checked"
