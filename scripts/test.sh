#!/bin/bash
# Installs what is missing, checks the formatting, builds Ostrelle and runs
# the whole suite three ways: the ordinary build, the same build under a
# comma-decimal locale, and an address + undefined-behaviour sanitizer build.
# Each is a preset of CMakePresets.json: `ctest --preset sanitize` runs what
# the last stage runs.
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

echo "== the suite in the sanitizer build =="
cmake --preset sanitize
cmake --build --preset sanitize -j"$jobs"
ctest --preset sanitize -j"$jobs"
