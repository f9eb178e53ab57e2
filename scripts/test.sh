#!/bin/bash
# Installs what is missing, checks the formatting, builds Ostrelle and runs
# the whole suite three ways: the ordinary build, the same build under a
# comma-decimal locale, and an address + undefined-behaviour sanitizer build.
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

echo "== the suite in the sanitizer build =="
cmake -S . -B build-sanitize -DOSTRELLE_WERROR=ON -DOSTRELLE_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
cmake --build build-sanitize -j"$jobs"
(cd build-sanitize && ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --output-on-failure -j"$jobs")
