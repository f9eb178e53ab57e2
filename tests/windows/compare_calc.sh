#!/bin/bash
# ostrelle-calc.exe under Wine must print, byte for byte but for the line ends,
# what ostrelle-calc prints on Linux, and end with the same exit code:
#   compare_calc.sh LINUX_PROGRAM WINDOWS_PROGRAM WINE_LOADER
set -u
linux=$1
windows=$2
wine=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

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

cases=0
failures=0
# Runs one case through both programs: the arguments, with the input lines on
# standard input.
check() {
    cases=$((cases + 1))
    printf '%s\n' "$lines" | "$linux" "$@" >"$work/linux.out" 2>"$work/linux.err"
    local linux_status=$?
    printf '%s\n' "$lines" | "$wine" "$windows" "$@" 2>"$work/windows.err" |
        tr -d '\r' >"$work/windows.out"
    local windows_status=${PIPESTATUS[1]}
    tr -d '\r' <"$work/windows.err" >"$work/windows.err.unix"
    if [ "$linux_status" != "$windows_status" ] ||
        ! cmp -s "$work/linux.out" "$work/windows.out" ||
        ! cmp -s "$work/linux.err" "$work/windows.err.unix"; then
        echo "differs: $* (exit $linux_status on Linux, $windows_status on Windows)"
        diff "$work/linux.out" "$work/windows.out"
        diff "$work/linux.err" "$work/windows.err.unix"
        failures=$((failures + 1))
    fi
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

echo "$failures of $cases cases differ"
[ "$failures" -eq 0 ]
