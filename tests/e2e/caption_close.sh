#!/bin/bash
# Starts the real program on the current display (tests/x11/own_display.sh
# gives it one of its own), clicks caption button 0 (the red cross at the right
# end of the caption bar) and expects exit code 0.
#   caption_close.sh PROGRAM
set -u
program=$1
# Generous: the machine may be busy, and a program that does not end fails.
seconds=60

timeout -k 5 "$seconds" "$program" &
pid=$!
window=$(timeout "$seconds" xdotool search --sync --onlyvisible --classname ostrelle | head -1)
if [ -z "$window" ]; then
    echo "no window"
    kill "$pid"
    exit 1
fi
eval "$(xdotool getwindowgeometry --shell "$window")"
# The bar starts 4 pixels in; button 0 is 16 wide, 2 in from the bar's right.
xdotool mousemove $((X + WIDTH - 4 - 2 - 8)) $((Y + 4 + 9)) click 1
wait "$pid"
code=$?
if [ "$code" -eq 124 ]; then
    echo "program did not end"
    exit 1
fi
echo "exit code $code"
exit "$code"
