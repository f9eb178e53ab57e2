#!/bin/bash
# Tries the Windows program under Wine on the X server and window manager its
# caller gives it (tests/x11/own_display.sh --window-manager), as a user would:
# the main window maps at its size with the caption bar drawn, a direction
# typed into the free-text line gives the angles ostrelle-calc gives on Linux,
# «Режимы резания» opens from its toolbar button and «Расчет» fills its
# results, and the caption bar's close button ends the program with 0.
# Values are read back through the clipboard, which Wine shares with X.
#   gui_under_wine.sh OSTRELLE_EXE WINE_LOADER LINUX_OSTRELLE_CALC
# Exits 77 (skipped) where the cross build made no ostrelle.exe.
set -u
program=$1 wine=$2 calc=$3
if [ ! -f "$program" ]; then
    echo "skipped: no $program; the cross build makes it where" \
         "'bash scripts/build-windows.sh --qt-only' has cached its static Qt for Windows"
    exit 77
fi
# Generous: Wine starts slowly on a busy machine; what never comes still fails.
seconds=90

# Control positions in the windows' client areas; the layout is fixed in pixels.
vector_tab=(180 34)
free_text_line=(190 160)
theta_field=(146 60)
phi_field=(146 84)
cutting_button=(267 256)
close_button=(277 13)
cutting_calculate=(622 222)
spindle_speed_field=(120 53)

pid=""
fail() {
    echo "FAIL: $1"
    [ -n "$pid" ] && kill "$pid" 2>/dev/null
    exit 1
}

# The first visible window that the search (xdotool search's options) finds.
await_window() {
    timeout "$seconds" xdotool search --sync --onlyvisible "$@" | head -1
}

click() {
    xdotool mousemove --window "$1" "$2" "$3" click 1
}

# The text of the field at (X, Y) of the window: clicked, selected whole and
# copied. The clipboard is emptied first, so a stale copy cannot pass.
field_text() {
    local window=$1 x=$2 y=$3 text="" deadline=$((SECONDS + seconds))
    printf '' | xclip -selection clipboard
    click "$window" "$x" "$y"
    xdotool key --window "$window" ctrl+a ctrl+c
    while [ -z "$text" ] && [ "$SECONDS" -lt "$deadline" ]; do
        text=$(xclip -o -selection clipboard 2>/dev/null)
    done
    echo "$text"
}

# Does ACTION (a command and its arguments) until the field at (X, Y) of the
# window shows EXPECTED: an action the program was not yet ready for is
# simply done again, and each is done so that doing it twice does no harm.
until_field_shows() {
    local what=$1 window=$2 x=$3 y=$4 expected=$5 actual deadline=$((SECONDS + seconds))
    shift 5
    until actual=$(field_text "$window" "$x" "$y") && [ "$actual" = "$expected" ]; do
        [ "$SECONDS" -lt "$deadline" ] || fail "$what: '$actual', expected '$expected'"
        "$@"
    done
    echo "$what = $actual"
}

# Where the caller asks for them, the screen with both windows, for a look beside the Linux program.
shoot() {
    [ -n "${OSTRELLE_SCREENSHOTS:-}" ] && import -window root "$OSTRELLE_SCREENSHOTS/$1.png"
}

# A program started while the prefix's server from an earlier test is ending
# can be left without its windows: wait until that one is gone.
"$(dirname "$wine")/wineserver" --wait
"$wine" "$program" &
pid=$!

main=$(await_window --class ostrelle)
[ -n "$main" ] || fail "no main window"
eval "$(xdotool getwindowgeometry --shell "$main")"
[ "$WIDTH x $HEIGHT" = "291 x 392" ] || fail "main window is $WIDTH x $HEIGHT"

# The caption bar is drawn: its close button shows the red cross, once the
# window has painted after its map.
close_button_drawn() {
    import -window "$main" -crop 16x14+$((close_button[0] - 8))+$((close_button[1] - 7)) \
        -format '%c' histogram:info:- |
        grep -q -E '\((2[0-9][0-9]|1[5-9][0-9]),( *[0-6]?[0-9]),( *[0-6]?[0-9])\)'
}
deadline=$((SECONDS + seconds))
until close_button_drawn; do
    [ "$SECONDS" -lt "$deadline" ] || fail "no close button drawn in the caption bar"
done

type_direction() {
    click "$main" "${vector_tab[@]}"
    click "$main" "${free_text_line[@]}"
    xdotool key --window "$main" ctrl+a
    xdotool type --window "$main" --delay 50 "1 1 1"
}
read -r theta phi _ < <("$calc" angles "1 1 1")
until_field_shows "Theta" "$main" "${theta_field[@]}" "$theta" type_direction
until_field_shows "Phi" "$main" "${phi_field[@]}" "$phi" true

click "$main" "${cutting_button[@]}"
cutting=$(await_window --name 'Режимы резания')
[ -n "$cutting" ] || fail "«Режимы резания» did not open"
spindle_speed=$("$calc" cut | sed -n 's/^n = \([^ ]*\) .*/\1/p')
until_field_shows "n" "$cutting" "${spindle_speed_field[@]}" "$spindle_speed" \
    click "$cutting" "${cutting_calculate[@]}"
shoot windows

# «Режимы резания» may lie over the main window: bring that to the front.
xdotool windowactivate --sync "$main"
click "$main" "${close_button[@]}"
timeout "$seconds" tail --pid="$pid" -f /dev/null || fail "the program did not end"
wait "$pid"
code=$?
echo "exit code $code"
exit "$code"
