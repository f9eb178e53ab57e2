# shellcheck shell=bash
# Sourced by the scripts that need Debian packages: installing what is
# missing, and fetching the source of a package, both from the package
# sources this machine is configured with.

# Runs a command as root: directly when root, else with sudo.
as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    else
        sudo "$@"
    fi
}

# Installs those of the named packages that are not installed yet.
install_missing_packages() {
    local package missing=()
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed" ||
            missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    as_root apt-get update
    as_root env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y --no-install-recommends "${missing[@]}"
}

# The machine's configured package entries (deb) as source entries (deb-src),
# with the same addresses, suites, components and keys, written into the
# folder PARTS: one-line entries of sources.list and *.list files into
# machine.list, the stanzas of *.sources files into machine.sources.
write_source_entries() {
    local parts=$1 list system_parts file
    eval "$(apt-config shell list Dir::Etc::SourceList/f system_parts Dir::Etc::SourceParts/d)"
    for file in "$list" "$system_parts"*.list; do
        [ -f "$file" ] && sed -n 's/^[[:space:]]*deb[[:space:]]\+/deb-src /p' "$file"
    done >"$parts/machine.list"
    for file in "$system_parts"*.sources; do
        [ -f "$file" ] || continue
        # One stanza a record; a disabled one is left out, and a stanza of
        # package entries comes out with source entries only.
        awk 'BEGIN { RS = ""; ORS = "\n\n" }
             {
                 count = split($0, lines, "\n"); packages = 0; enabled = 1
                 for (i = 1; i <= count; i++) {
                     field = tolower(lines[i])
                     if (field ~ /^types:/ && (" " substr(field, 7) " ") ~ /[ \t]deb[ \t]/) {
                         packages = 1
                         lines[i] = "Types: deb-src"
                     }
                     if (field ~ /^enabled:[ \t]*no/)
                         enabled = 0
                 }
                 if (!packages || !enabled)
                     next
                 stanza = lines[1]
                 for (i = 2; i <= count; i++)
                     stanza = stanza "\n" lines[i]
                 print stanza
             }' "$file"
    done >"$parts/machine.sources"
}

# apt-get source ARGUMENTS..., in the current folder, through an apt
# configuration of its own: the machine's entries as source entries, and
# lists and caches in a temporary folder. Nothing of the system's apt
# configuration or state is written, and no root is needed.
apt_get_source() (
    local apt_dir
    apt_dir=$(mktemp -d)
    trap 'rm -rf "$apt_dir"' EXIT
    # apt fetches as its own unprivileged user when run as root.
    chmod 755 "$apt_dir"
    mkdir -p "$apt_dir/sources.list.d" "$apt_dir/lists/partial" "$apt_dir/cache"
    write_source_entries "$apt_dir/sources.list.d"
    local options=(-o "Dir::Etc::SourceList=$apt_dir/sources.list"
                   -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
                   -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache")
    apt-get "${options[@]}" update
    apt-get "${options[@]}" source "$@"
)
