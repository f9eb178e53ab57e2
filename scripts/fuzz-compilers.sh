#!/bin/bash
# Prints the C and C++ compilers of the fuzz build, "CC CXX": the newest
# clang on this machine that links a libFuzzer program with the address and
# undefined-behaviour sanitizers (clang and its runtime libraries, Debian's
# libclang-rt-N-dev, both installed). Fails when there is none.
set -euo pipefail
probe=$(mktemp -d)
trap 'rm -rf "$probe"' EXIT
echo 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }' \
    >"$probe/probe.cpp"

# clang++-N by falling version, then the unversioned clang++.
candidates=$(compgen -c clang++- | grep -E '^clang\+\+-[0-9]+$' | sort -u -t- -k2,2nr || true)
for cxx in $candidates clang++; do
    cc=${cxx/clang++/clang}
    if ! command -v "$cxx" >/dev/null || ! command -v "$cc" >/dev/null; then
        continue
    fi
    if "$cxx" -fsanitize=fuzzer,address,undefined "$probe/probe.cpp" -o "$probe/probe" \
            2>/dev/null; then
        echo "$cc $cxx"
        exit 0
    fi
done
echo "no clang with libFuzzer and the sanitizer runtimes: bash scripts/install-deps.sh --test" >&2
exit 1
