#!/bin/bash
# Installs what is missing, checks the formatting, builds Ostrelle and runs
# the whole suite three ways: the ordinary build, the same build under a
# comma-decimal locale, and an address + undefined-behaviour + leak sanitizer
# build; then fuzzes every reader of outside text for a bounded time in a
# clang sanitizer build. Every stage is a preset of CMakePresets.json:
# `ctest --preset sanitize` runs what the sanitizer stage runs. The default
# build also makes the windows-cross build, by its preset, and its suite runs
# that build's tests under Wine.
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
# The newest clang here that links a libFuzzer program; the fuzz preset
# leaves the compiler to CC and CXX.
read -r CC CXX < <(bash scripts/fuzz-compilers.sh)
export CC CXX
cmake --preset fuzz
cmake --build --preset fuzz -j"$jobs"
ctest --preset fuzz -j"$jobs"
cat build-fuzz/tests/fuzz/*/summary
