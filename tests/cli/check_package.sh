#!/bin/bash
# Builds the Debian package of a build folder with cpack and checks it: the
# file name, dependencies computed from the programs (with the version
# bounds dpkg-shlibdeps writes), the content list, no error or warning from
# lintian, valid desktop entry and AppStream metadata, manual pages that
# render without warnings, the one version and release date everywhere, and
# an ostrelle-calc that runs from the unpacked package.
# Usage: check_package.sh BUILD_DIR VERSION RELEASE_DATE
set -euo pipefail
build=$1
version=$2
release_date=$3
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
# The fonts the windows' pixel layout is drawn for.
grep -Eq '(^|, )fonts-liberation2( |,|$)' <<<"$depends" ||
    fail "Depends lacks the layout's fonts (fonts-liberation2): $depends"

id=io.github.ostrelle.Ostrelle
desktop=usr/share/applications/$id.desktop
metainfo=usr/share/metainfo/$id.metainfo.xml
manual_pages=(usr/share/man/man1/ostrelle.1.gz usr/share/man/man1/ostrelle-calc.1.gz)
contents=$(dpkg-deb --contents "$deb" | awk '{ print $NF }')
for file in usr/bin/ostrelle usr/bin/ostrelle-calc "$desktop" "$metainfo" "${manual_pages[@]}" \
            usr/share/icons/hicolor/scalable/apps/ostrelle.svg \
            usr/share/doc/ostrelle/copyright usr/share/doc/ostrelle/changelog.gz; do
    grep -qxF "./$file" <<<"$contents" || fail "the package lacks /$file"
done

# What a distribution's archive checks first. lintian also wants the
# manual pages, the copyright file and the changelog in place.
status=0
lintian --fail-on error,warning --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1 || status=$?
cat "$work/lintian.log"
if grep -E '^[EW]: ' "$work/lintian.log" >&2; then
    fail "lintian reports the errors and warnings above"
fi
[ "$status" -eq 0 ] || fail "lintian ended with status $status"

root="$work/root"
dpkg-deb -x "$deb" "$root"

# What a software centre reads: the desktop entry and the AppStream metadata
# that launches it, released with the project's version.
desktop-file-validate "$root/$desktop" || fail "desktop-file-validate rejects /$desktop"
appstreamcli validate --no-net "$root/$metainfo" || fail "appstreamcli rejects /$metainfo"
grep -qF "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$root/$metainfo" ||
    fail "the metadata does not launch $id.desktop"
grep -qF "<release version=\"$version\" date=\"$release_date\"" "$root/$metainfo" ||
    fail "the metadata's release is not $version of $release_date"
zcat "$root/usr/share/doc/ostrelle/changelog.gz" | head -1 | grep -qF "ostrelle ($version) " ||
    fail "the changelog's latest entry is not $version"

# Each manual page renders without a warning, by groff and by man, and
# names the release.
for page in "${manual_pages[@]}"; do
    warnings=$(zcat "$root/$page" | groff -ww -man -Tutf8 -z 2>&1)
    [ -z "$warnings" ] || fail "groff warns on /$page: $warnings"
    warnings=$(MANWIDTH=80 man --warnings -l "$root/$page" 2>&1 >"$work/page.txt")
    [ -z "$warnings" ] || fail "man warns on /$page: $warnings"
    grep -q '^NAME' "$work/page.txt" || fail "man shows no page for /$page"
    title=$(basename "$page" .1.gz | tr '[:lower:]' '[:upper:]')
    header=".TH $title 1 \"$release_date\" \"Ostrelle $version\" \"User Commands\""
    zcat "$root/$page" | grep -qxF "$header" ||
        fail "/$page does not name Ostrelle $version of $release_date"
done

shown=$("$root/usr/bin/ostrelle-calc" --version) || fail "the packaged ostrelle-calc does not run"
[ "$shown" = "ostrelle-calc (Ostrelle) $version" ] || fail "the packaged ostrelle-calc says: $shown"
echo "package $(basename "$deb") checked"
