#!/bin/bash
# ostrelle-calc.exe under Wine must print, byte for byte but for the line ends,
# what ostrelle-calc prints on Linux, and end with the same exit code:
#   compare_calc.sh LINUX_PROGRAM WINDOWS_PROGRAM WINE_LOADER
set -u
linux=$1
windows=$2
wine=$3
work=$(mktemp -d)
wineserver=$(dirname "$wine")/wineserver
trap '"$wineserver" --kill; rm -rf "$work"' EXIT

# Wine's own background processes (services, device drivers) start with the
# first program of a session and write what they meet, even a crash of their
# own, into that program's error output. Started here once, in a session that
# lasts until the end, with their output kept apart, they leave the compared
# error output to the program.
# A server the test before left lingering in the prefix ends first, so that
# this session's server is the one the comparisons run in.
"$wineserver" --wait
"$wineserver" --persistent
"$wine" wineboot >"$work/wine-session.out" 2>&1

lines='1 1 1
(0;1;0)
0,5 0,5 0,7
45;90
-0.000001 0 -1
1e-300 1e-300 1e-300
123456789 987654321 0.5
179,9999 359,99995
abc
1e400 30

0.707106781186547524400844362104849039 0.707106781186547524400844362104849039 -0.5'

failures=0
cases=0
# Runs one case through both programs: the arguments, with the bytes of
# $input on standard input.
check_input() {
    cases=$((cases + 1))
    printf '%s' "$input" | "$linux" "$@" >"$work/linux.out" 2>"$work/linux.err"
    local linux_status=$?
    printf '%s' "$input" | "$wine" "$windows" "$@" 2>"$work/windows.err" |
        tr -d '\r' >"$work/windows.out"
    local windows_status=${PIPESTATUS[1]}
    tr -d '\r' <"$work/windows.err" >"$work/windows.err.unix"
    if [ "$linux_status" != "$windows_status" ] ||
        ! cmp -s "$work/linux.out" "$work/windows.out" ||
        ! cmp -s "$work/linux.err" "$work/windows.err.unix"; then
        echo "differs: $* (exit $linux_status on Linux, $windows_status on Windows)"
        diff -a "$work/linux.out" "$work/windows.out"
        diff -a "$work/linux.err" "$work/windows.err.unix"
        failures=$((failures + 1))
    fi
}
# The same with the input lines above.
check() {
    input="$lines"$'\n' check_input "$@"
}

check angles
check vector
check angles --json
check vector --json
check angles "1 1 1"
check cut
check cut --json
check cut --D 12,5 --z 4 --ap 7 --ae 2 --Vc 180,5 --fz 0,05 --eta 0.85 --force-set 2
check cut --D 1e300 --Vc 1e-300
check cut --Vc 1e400
check cut --z 0
# Arguments the ANSI code page lacks: a fullwidth digit is no number, and
# Cyrillic comes back in the error line as typed.
check angles "１ 0 0"
check cut --ap=１２
check vector "угол 45"
check cut --eta=семьдесят
# A Ctrl-Z byte in piped input is data, not its end.
input=$'1 1 1\n\x1a\n0 1 0\n' check_input angles
# In a console window the program's Russian and the arguments show as on
# Linux. Wine draws its console on a terminal here (script gives it one), with
# control sequences in between and cursor moves for some blanks: both are
# left out of the comparison.
check_console() {
    local expected=${1// /}
    shift
    cases=$((cases + 1))
    local shown
    shown=$(script -qec "$(printf '%q ' "$wine" "$windows" "$@")" /dev/null </dev/null |
        sed 's/\x1b\[[0-9;?]*[A-Za-z]//g' | tr -d ' ')
    case "$shown" in
    *"$expected"*) ;;
    *)
        echo "differs: $* in a console shows, without \"$expected\":"
        echo "$shown"
        failures=$((failures + 1))
        ;;
    esac
}
check_console "'диаметра инструмента'" cut --D=0
check_console "= 0 об/мин" cut --D=0
check_console 'no number in "угол 45"' vector "угол 45"
# Where the force has 18 digits, its last one too.
check cut --ae=3.72751e+18

echo "$failures of $cases cases differ"
[ "$failures" -eq 0 ]
