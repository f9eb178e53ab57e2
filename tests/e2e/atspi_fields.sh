#!/bin/bash
# Drives the real program through the desktop's accessibility bus, as a screen
# reader or an automation script does: every control is found by its name.
# Runs in its own D-Bus session on its own Xvfb.
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
if [ -z "${OSTRELLE_IN_DBUS_SESSION:-}" ]; then
    export OSTRELLE_IN_DBUS_SESSION=1
    exec dbus-run-session -- "$0" "$@"
fi

work=$(mktemp -d)
xvfb=""
cleanup() {
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display itself and writes its number when it is ready.
mkfifo "$work/display"
Xvfb -displayfd 5 -screen 0 1280x1024x24 -nolisten tcp 5>"$work/display" &
xvfb=$!
if ! read -r -t 30 number <"$work/display"; then
    echo "Xvfb did not start"
    exit 1
fi
export DISPLAY=":$number"
export QT_QPA_PLATFORM=xcb
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
unset QT_ACCESSIBILITY NO_AT_BRIDGE

# The system's Python: the accessibility bindings are Debian packages.
status=0
/usr/bin/python3 "$here/atspi_fields.py" "$program" || status=$?
exit "$status"
