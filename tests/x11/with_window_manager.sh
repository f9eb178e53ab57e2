#!/bin/bash
# Runs a command on its own Xvfb with a window manager that gives the focus to
# every window it maps, as desktops do: only then does a window that wrongly
# takes the focus show up in a test.
#   with_window_manager.sh COMMAND [ARGUMENT...]
set -u
if [ -z "${OSTRELLE_IN_XVFB:-}" ]; then
    export OSTRELLE_IN_XVFB=1
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
trap 'kill $wm 2>/dev/null' EXIT
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.05
done
"$@"
