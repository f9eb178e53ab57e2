#!/bin/bash
# Drives the real program through the desktop's accessibility bus, as a screen
# reader or an automation script does: every control is found by its name.
# Runs in a D-Bus session of its own, on the X server its caller gives it
# (tests/x11/own_display.sh).
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
export QT_QPA_PLATFORM=xcb
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
unset QT_ACCESSIBILITY NO_AT_BRIDGE
# The system's Python: the accessibility bindings are Debian packages.
exec dbus-run-session -- /usr/bin/python3 "$here/atspi_fields.py" "$program"
