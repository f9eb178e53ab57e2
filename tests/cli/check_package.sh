#!/bin/bash
# Builds the Debian package of a build folder with cpack and checks it: the
# file name, dependencies computed from the programs (with the version
# bounds dpkg-shlibdeps writes), the content list, no error or warning from
# lintian, programs built with the distribution's hardening, valid desktop
# entry and AppStream metadata, manual pages in English and Russian that
# render without warnings, the one version and release date everywhere, only
# the addresses the build was given, and both programs answering --version
# from the unpacked package, without a display.
# Usage: check_package.sh BUILD_DIR VERSION RELEASE_DATE
# The environment names the maintainer as a packager would (DEBFULLNAME,
# DEBEMAIL), and gives the build's settings OSTRELLE_PACKAGE_MAINTAINER and
# OSTRELLE_HOMEPAGE_URL, empty where unset.
set -euo pipefail
build=$1
version=$2
release_date=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The Russian manual pages are UTF-8; whatever locale the caller has, or none.
export LC_ALL=C.UTF-8

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Nobody is made up as the maintainer: with none configured and none in the
# environment, no package is made.
if [ -z "$OSTRELLE_PACKAGE_MAINTAINER" ]; then
    if env -u DEBFULLNAME -u DEBEMAIL cpack -G DEB --config "$build/CPackConfig.cmake" \
            -B "$work/unnamed" >"$work/cpack.log" 2>&1; then
        fail "cpack made a package without a maintainer: $(ls "$work/unnamed")"
    fi
    grep -q "needs a maintainer" "$work/cpack.log" || fail "cpack did not say why: $(cat "$work/cpack.log")"
    maintainer="$DEBFULLNAME <$DEBEMAIL>"
else
    maintainer=$OSTRELLE_PACKAGE_MAINTAINER
fi

if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log" >&2
    fail "cpack did not build the package"
fi
deb="$work/ostrelle_${version}_$(dpkg --print-architecture).deb"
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

# The maintainer and home page as given, nothing in their place when not.
[ "$(sed -n 's/^ Maintainer: //p' <<<"$info")" = "$maintainer" ] ||
    fail "the package's maintainer is not $maintainer"
[ "$(sed -n 's/^ Homepage: //p' <<<"$info")" = "$OSTRELLE_HOMEPAGE_URL" ] ||
    fail "the package's home page is not '$OSTRELLE_HOMEPAGE_URL'"

id=io.github.ostrelle.Ostrelle
desktop=usr/share/applications/$id.desktop
metainfo=usr/share/metainfo/$id.metainfo.xml
manual_pages=(usr/share/man/man1/ostrelle.1.gz usr/share/man/man1/ostrelle-calc.1.gz
              usr/share/man/ru/man1/ostrelle.1.gz usr/share/man/ru/man1/ostrelle-calc.1.gz)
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
# Its pedantic run lists what the programs lack of the distribution's hardening.
lintian --pedantic --display-info --tag-display-limit 0 "$deb" >"$work/lintian-pedantic.log" 2>&1 ||
    true
if grep -E 'hardening' "$work/lintian-pedantic.log" >&2; then
    fail "lintian finds the programs not hardened"
fi

root="$work/root"
dpkg-deb -x "$deb" "$root"

# Hardened as the distribution builds: a stack protector, every symbol bound
# at start (BIND_NOW), and the checked variants of the C library's functions
# that have them. Where the size of the buffer is known only at run time the
# compiler keeps the plain call, so a program that calls such functions
# plainly only must call some of them checked (lintian's rule, with its list
# of the functions).
fortified=$(grep -v '^#' /usr/share/lintian/data/binaries/hardened-functions | grep . | paste -sd'|')
for program in usr/bin/ostrelle usr/bin/ostrelle-calc; do
    imports=$(readelf --wide --dyn-syms "$root/$program" | awk '$7 == "UND" { sub(/@.*/, "", $8); print $8 }')
    grep -qx '__stack_chk_fail' <<<"$imports" || fail "/$program has no stack protector"
    readelf --dynamic "$root/$program" | grep -qE '\(FLAGS\).*BIND_NOW|\(FLAGS_1\).*\bNOW\b' ||
        fail "/$program is not bound at start (BIND_NOW)"
    plain=$(grep -xE "($fortified)" <<<"$imports" | paste -sd' ' || true)
    if [ -n "$plain" ] && ! grep -qxE "__($fortified)_chk" <<<"$imports"; then
        fail "/$program calls $plain unchecked only"
    fi
done

# Nothing installed points at an address made up for an example.
invented=$( (dpkg-deb --info "$deb"
             find "$root" -type f -name '*.gz' -exec zcat {} +
             find "$root" -type f ! -name '*.gz' -exec cat {} +) | grep -aoE '[^ <]*example\.(org|com)[^ >]*' || true)
[ -z "$invented" ] || fail "the package names invented addresses: $invented"
zcat "$root/usr/share/doc/ostrelle/changelog.gz" | grep -qF " -- $maintainer  " ||
    fail "the changelog's entry is not signed by $maintainer"

# What a software centre reads: the desktop entry and the AppStream metadata
# that launches it, released with the project's version.
desktop-file-validate "$root/$desktop" || fail "desktop-file-validate rejects /$desktop"
appstreamcli validate --no-net "$root/$metainfo" || fail "appstreamcli rejects /$metainfo"
grep -qF "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$root/$metainfo" ||
    fail "the metadata does not launch $id.desktop"
if [ -n "$OSTRELLE_HOMEPAGE_URL" ]; then
    grep -qF "<url type=\"homepage\">$OSTRELLE_HOMEPAGE_URL</url>" "$root/$metainfo" ||
        fail "the metadata's home page is not $OSTRELLE_HOMEPAGE_URL"
elif grep -q '<url type="homepage">' "$root/$metainfo"; then
    fail "the metadata names a home page the build was not given"
fi
grep -qF "<release version=\"$version\" date=\"$release_date\"" "$root/$metainfo" ||
    fail "the metadata's release is not $version of $release_date"
zcat "$root/usr/share/doc/ostrelle/changelog.gz" | head -1 | grep -qF "ostrelle ($version) " ||
    fail "the changelog's latest entry is not $version"

# Each manual page renders without a warning, by groff (through its
# encoding reader, as man runs it) and by man, and names the release.
for page in "${manual_pages[@]}"; do
    warnings=$(zcat "$root/$page" | groff -k -ww -man -Tutf8 -z 2>&1)
    [ -z "$warnings" ] || fail "groff warns on /$page: $warnings"
    warnings=$(MANWIDTH=80 man --warnings -l "$root/$page" 2>&1 >"$work/page.txt")
    [ -z "$warnings" ] || fail "man warns on /$page: $warnings"
    grep -qE '^(NAME|ИМЯ)' "$work/page.txt" || fail "man shows no page for /$page"
    title=$(basename "$page" .1.gz | tr '[:lower:]' '[:upper:]')
    manual="User Commands"
    [[ $page == usr/share/man/ru/* ]] && manual="Пользовательские команды"
    header=".TH $title 1 \"$release_date\" \"Ostrelle $version\" \"$manual\""
    zcat "$root/$page" | grep -qxF "$header" ||
        fail "/$page does not name Ostrelle $version of $release_date"
done

for program in ostrelle ostrelle-calc; do
    shown=$(env -u DISPLAY -u WAYLAND_DISPLAY "$root/usr/bin/$program" --version) ||
        fail "the packaged $program does not run"
    [ "$shown" = "$program (Ostrelle) $version" ] || fail "the packaged $program says: $shown"
done
echo "package $(basename "$deb") checked"
