#!/bin/bash
# Runs a command on an X server of its own, optionally under a window manager
# that gives the focus to every window it maps, as desktops do:
#   own_display.sh [--window-manager] [--needs TOOL]... COMMAND [ARGUMENT...]
# Xvfb chooses a free display itself and names it once it takes connections,
# so runs started together never share a server. The window manager counts as
# ready only when it runs its start-up command, which openbox does after
# taking the input focus for itself: a window shown before that loses its
# activation. Exits with the command's code, or 1 when either does not come;
# with 77 (skipped) and the reason where Xvfb, the window manager or a tool the
# command needs is not installed.
set -u
ready_seconds=60

window_manager=false
needed=(Xvfb)
if [ "${1:-}" = "--window-manager" ]; then
    window_manager=true
    needed+=(openbox)
    shift
fi
while [ "${1:-}" = "--needs" ]; do
    needed+=("$2")
    shift 2
done
for tool in "${needed[@]}"; do
    if ! command -v "$tool" >/dev/null; then
        echo "skipped: $tool is not installed (bash scripts/install-deps.sh --test installs it)"
        exit 77
    fi
done

logs=$(mktemp -d)
started=()
stop_started() {
    for pid in "${started[@]}"; do
        kill "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
    done
    rm -rf "$logs"
}
trap stop_started EXIT
fail() {
    echo "own_display: $1" >&2
    cat "$logs"/* >&2
    exit 1
}

# Reads lines from a helper's pipe until the awaited one; false when the pipe
# ends (the helper died) or the time is up.
await_line() {
    local fd=$1 pattern=$2 line
    local deadline=$((SECONDS + ready_seconds))
    while [ "$SECONDS" -lt "$deadline" ]; do
        read -r -t "$((deadline - SECONDS))" -u "$fd" line || return 1
        if [[ "$line" =~ $pattern ]]; then
            awaited=$line
            return 0
        fi
    done
    return 1
}

# No key repeat: a key typed by a test and held longer by a busy machine
# still gives one character.
exec {xvfb_out}< <(exec Xvfb -displayfd 1 -nolisten tcp -r -screen 0 1280x1024x24 2>"$logs/Xvfb")
started=("$!" "${started[@]}")
await_line "$xvfb_out" '^[0-9]+$' || fail "Xvfb did not start"
export DISPLAY=":$awaited"

if $window_manager; then
    exec {wm_out}< <(exec openbox --sm-disable --startup "echo openbox-ready" 2>"$logs/openbox")
    started=("$!" "${started[@]}")
    await_line "$wm_out" '^openbox-ready$' || fail "the window manager did not start"
fi

"$@"
