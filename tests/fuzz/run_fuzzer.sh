#!/bin/sh
# Grows new inputs from a committed corpus for a bounded time:
#   run_fuzzer.sh FUZZER SECONDS CORPUS WORK_DIR
# New inputs go to WORK_DIR/corpus, never into the clone. An input that
# breaks an invariant, crashes, leaks or hangs is kept as WORK_DIR/crash-*
# (or leak-*, timeout-*) and fails the test; commit it to CORPUS with the fix.
# The executions reached are in WORK_DIR/summary.
set -u
fuzzer=$1
seconds=$2
corpus=$3
work=$4
name=$(basename "$corpus")

rm -rf "$work"
mkdir -p "$work/corpus"
"$fuzzer" -max_total_time="$seconds" -timeout=10 -max_len=4096 -print_final_stats=1 \
    -artifact_prefix="$work/" "$work/corpus" "$corpus" >"$work/log" 2>&1
status=$?
runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/log")
echo "$name: ${runs:-?} executions in $seconds s, exit $status" | tee "$work/summary"
if [ "$status" -ne 0 ]; then
    tail -n 60 "$work/log"
    ls "$work"/crash-* "$work"/leak-* "$work"/timeout-* "$work"/oom-* 2>/dev/null
fi
exit "$status"
