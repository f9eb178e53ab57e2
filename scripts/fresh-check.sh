#!/bin/bash
# Runs the README's test command on a machine that never saw Ostrelle: a
# clean, minimal Debian root made with mmdebstrap from this machine's own
# package sources, with the commit cloned into it and the command started in
# a bare environment (no LANG, no DISPLAY, nothing of this shell's).
#
#   bash scripts/fresh-check.sh [COMMIT]      (default: HEAD)
#
# Needs root (sudo otherwise) and mounts only /proc and a devpts inside the
# root; the root is removed at the end unless OSTRELLE_KEEP_ROOT=1.
set -euo pipefail
cd "$(dirname "$0")/.."
commit=$(git rev-parse --verify "${1:-HEAD}^{commit}")

if [ "$(id -u)" -ne 0 ]; then
    exec sudo --preserve-env=OSTRELLE_KEEP_ROOT,TMPDIR bash "$0" "$commit"
fi
bash scripts/install-deps.sh --fresh-check

. /etc/os-release
suite=${VERSION_CODENAME:?this machine does not name its Debian release}

# The root gets exactly the package sources this machine is configured with,
# and the settings that decide how apt fetches (proxies, date checks).
sources=()
for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
    [ -f "$file" ] && grep -q -E '^[[:space:]]*(deb[[:space:]]|Types:.*\bdeb\b)' "$file" && sources+=("$file")
done
[ ${#sources[@]} -gt 0 ] || { echo "fresh-check: no apt sources configured here" >&2; exit 1; }
fetch_settings=()
for file in /etc/apt/apt.conf /etc/apt/apt.conf.d/*; do
    [ -f "$file" ] && grep -q -E '^[[:space:]]*Acquire' "$file" && fetch_settings+=("--aptopt=$file")
done

root=$(mktemp -d "${TMPDIR:-/tmp}/ostrelle-fresh.XXXXXX")
cleanup() {
    umount -l "$root/dev/pts" 2>/dev/null || true
    umount -l "$root/proc" 2>/dev/null || true
    if [ "${OSTRELLE_KEEP_ROOT:-0}" = 1 ]; then
        echo "fresh-check: the root is kept in $root"
    else
        rm -rf --one-file-system "$root"
    fi
}
trap cleanup EXIT

started=$SECONDS
echo "== a minimal $suite root in $root =="
mmdebstrap --variant=minbase --mode=root "${fetch_settings[@]}" "$suite" "$root" "${sources[@]}"
made_root=$SECONDS

git clone --quiet --no-local "$PWD" "$root/src/ostrelle"
git -C "$root/src/ostrelle" checkout --quiet "$commit"

mount -t proc proc "$root/proc"
mkdir -p "$root/dev/pts"
mount -t devpts -o newinstance,ptmxmode=0666 devpts "$root/dev/pts"

echo "== the test command in the root, commit $commit =="
chroot "$root" /usr/bin/env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    HOME=/root TERM=dumb /bin/bash -c 'cd /src/ostrelle && bash scripts/test.sh'

echo "fresh-check: green; root made in $((made_root - started)) s," \
     "test command $((SECONDS - made_root)) s, mounted /proc and /dev/pts only"
