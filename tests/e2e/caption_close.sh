#!/bin/bash
# Starts the real program under its own Xvfb, clicks caption button 0 (the red
# cross at the right end of the caption bar) and expects exit code 0.
set -u
program=$1
if [ -z "${OSTRELLE_IN_XVFB:-}" ]; then
    export OSTRELLE_IN_XVFB=1
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi
"$program" &
pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --classname ostrelle | head -1)
if [ -z "$window" ]; then
    echo "no window"
    kill "$pid"
    exit 1
fi
eval "$(xdotool getwindowgeometry --shell "$window")"
# The bar starts 4 pixels in; button 0 is 16 wide, 2 in from the bar's right.
xdotool mousemove $((X + WIDTH - 4 - 2 - 8)) $((Y + 4 + 9)) click 1
for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
    echo "program did not end"
    kill -9 "$pid"
    exit 1
fi
wait "$pid"
code=$?
echo "exit code $code"
exit "$code"
