#!/bin/sh
# Builds one libFuzzer target with clang (address and undefined-behaviour
# sanitizers) from the library sources and runs it for a bounded time on a
# copy of its seed corpus.
#
#   run_fuzzer.sh <clang++> <target> <library dir> <export header dir> <work dir> <seconds>
#
# Exit 77 when clang or its fuzzer runtime is not available.
set -eu
cxx=$1
target=$2
library=$3
exports=$4
work=$5
seconds=$6
here=$(cd "$(dirname "$0")" && pwd)

if [ -z "$cxx" ] || ! command -v "$cxx" >/dev/null 2>&1; then
    echo "clang++ not found: fuzzing skipped"
    exit 77
fi
mkdir -p "$work"
binary="$work/fuzz_$target"
if ! "$cxx" -g -O1 -std=c++17 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
        -DOPENSSL_API_COMPAT=10100 -DENCRYPTAPI_STATIC_DEFINE \
        -I"$library/include" -I"$library/src" -I"$exports" \
        "$here/fuzz_$target.cpp" "$library"/src/*.cpp -lcrypto -o "$binary" 2>"$work/build_$target.log"; then
    if grep -q "libclang_rt.fuzzer\|cannot find -l\|unsupported option" "$work/build_$target.log"; then
        cat "$work/build_$target.log"
        echo "no fuzzer runtime: fuzzing skipped"
        exit 77
    fi
    cat "$work/build_$target.log"
    exit 1
fi

corpus="$work/corpus_$target"
rm -rf "$corpus" "$work/artifacts_$target"
mkdir -p "$corpus" "$work/artifacts_$target"
cp "$here/corpus/$target"/* "$corpus"/
export TMPDIR="$work"
"$binary" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$work/artifacts_$target/" "$corpus"
