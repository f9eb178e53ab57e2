#!/bin/bash
# Installs what is missing, checks the formatting, builds Ostrelle and runs
# the whole suite three ways: the ordinary build, the same build under a
# comma-decimal locale, and an address + undefined-behaviour + leak sanitizer
# build; then fuzzes every reader of outside text for a bounded time in a
# clang sanitizer build.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh --test
jobs=$(nproc)

echo "== formatting (.clang-format) =="
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror

cmake -S . -B build -DOSTRELLE_WERROR=ON
cmake --build build -j"$jobs"
(cd build && ctest --output-on-failure -j"$jobs")

echo "== the suite under ru_RU.UTF-8 =="
(cd build && LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8 ctest --output-on-failure -j"$jobs")

echo "== the suite in the sanitizer build, leaks checked =="
cmake -S . -B build-sanitize -DOSTRELLE_WERROR=ON -DOSTRELLE_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
cmake --build build-sanitize -j"$jobs"
# What Qt and the system libraries under it keep for the whole process is
# suppressed by name (tests/lsan.supp); our own code has no entry there.
export ASAN_OPTIONS=detect_leaks=1
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1
(cd build-sanitize && ctest --output-on-failure -j"$jobs")

echo "== fuzzing every reader of outside text (clang, sanitizers, leaks) =="
CC=clang-14 CXX=clang++-14 cmake -S . -B build-fuzz -DOSTRELLE_WERROR=ON -DOSTRELLE_SANITIZE=ON \
    -DOSTRELLE_FUZZ=ON -DOSTRELLE_GUI=OFF
cmake --build build-fuzz -j"$jobs" --target fuzzers
(cd build-fuzz && ctest -L fuzz --output-on-failure -j"$jobs")
cat build-fuzz/tests/fuzz/*/summary
