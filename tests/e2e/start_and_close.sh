#!/bin/bash
# Starts the real program under its own Xvfb, waits for its window to map,
# asks the window to close and expects exit code 0.
set -u
xwin=$1
program=$2
exec xvfb-run -a -s "-screen 0 1280x1024x24" "$xwin" close-test "$program"
