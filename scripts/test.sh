#!/bin/bash
# Installs what is missing, checks the formatting, builds Ostrelle and runs
# the whole suite three ways: the ordinary build, the same build under a
# comma-decimal locale, and an address + undefined-behaviour + leak sanitizer
# build; then fuzzes every reader of outside text for a bounded time in a
# clang sanitizer build. The first three are presets of CMakePresets.json:
# `ctest --preset sanitize` runs what the sanitizer stage runs.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh --test
jobs=$(nproc)

echo "== formatting (.clang-format) =="
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror

cmake --preset default
cmake --build --preset default -j"$jobs"
ctest --preset default -j"$jobs"

echo "== the suite under ru_RU.UTF-8 =="
ctest --preset comma-locale -j"$jobs"

echo "== the suite in the sanitizer build, leaks checked =="
cmake --preset sanitize
cmake --build --preset sanitize -j"$jobs"
ctest --preset sanitize -j"$jobs"

echo "== fuzzing every reader of outside text (clang, sanitizers, leaks) =="
export ASAN_OPTIONS=detect_leaks=1
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1
read -r fuzz_cc fuzz_cxx < <(bash scripts/fuzz-compilers.sh)
CC=$fuzz_cc CXX=$fuzz_cxx cmake -S . -B build-fuzz -DOSTRELLE_WERROR=ON -DOSTRELLE_SANITIZE=ON \
    -DOSTRELLE_FUZZ=ON -DOSTRELLE_GUI=OFF
cmake --build build-fuzz -j"$jobs" --target fuzzers
(cd build-fuzz && ctest -L fuzz --output-on-failure -j"$jobs")
cat build-fuzz/tests/fuzz/*/summary
