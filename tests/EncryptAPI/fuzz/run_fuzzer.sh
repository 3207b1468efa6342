#!/bin/sh

# SPDX-FileCopyrightText: The RV480DL utility authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds one libFuzzer target with clang (address and undefined-behaviour
# sanitizers) and runs it for a bounded time on a copy of its seed corpus.
# The library targets are built from the EncryptAPI sources; "profile" from
# the profile document module of the command-line tool, against Qt Core (of
# the Qt the build uses: Qt 5 unless ORVA_QT_MAJOR says 6).
#
#   run_fuzzer.sh <clang++> <target> <library dir> <export header dir> <work dir> <seconds>
#
# The files a target writes go to a fresh folder under /dev/shm when it is
# available (the library syncs what it writes; memory makes that cheap).
# Fails, naming the Debian package, when clang, its fuzzer runtime or Qt
# Core's development files are missing.
set -eu
cxx=$1
target=$2
library=$3
exports=$4
work=$5
seconds=$6
here=$(cd "$(dirname "$0")" && pwd)

require="$here/../../support/require.sh"
if [ -z "$cxx" ] || ! command -v "$cxx" >/dev/null 2>&1; then
    "$require" clang++ || exit 1
fi
mkdir -p "$work"
work=$(cd "$work" && pwd)   # a target may change its folder
binary="$work/fuzz_$target"
case $target in
    profile)
        case ${ORVA_QT_MAJOR:-5} in
            6) qtcore=Qt6Core qtdev=qt6-base-dev ;;
            *) qtcore=Qt5Core qtdev=qtbase5-dev ;;
        esac
        if ! qt=$(pkg-config --cflags --libs $qtcore 2>/dev/null); then
            echo "FAIL: $qtcore not found by pkg-config: install the Debian packages $qtdev and pkg-config"
            exit 1
        fi
        # shellcheck disable=SC2086 # the Qt flags are several words
        set -- "$here/fuzz_$target.cpp" "$library/../arrangement/arrangement.cpp" -I"$library/../arrangement" -fPIC $qt
        ;;
    *)
        set -- "$here/fuzz_$target.cpp" "$library"/src/*.cpp -DOPENSSL_API_COMPAT=10100 -DENCRYPTAPI_STATIC_DEFINE \
            -I"$library/include" -I"$library/src" -I"$exports" -lcrypto
        ;;
esac
if ! "$cxx" -g -O1 -std=c++17 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
        "$@" -o "$binary" 2>"$work/build_$target.log"; then
    if grep -q "libclang_rt.fuzzer\|cannot find -l\|unsupported option" "$work/build_$target.log"; then
        cat "$work/build_$target.log"
        echo "FAIL: libclang_rt.fuzzer is missing: install the Debian package libclang-rt-dev (\`make deps\` installs it)"
        exit 1
    fi
    cat "$work/build_$target.log"
    exit 1
fi

corpus="$work/corpus_$target"
rm -rf "$corpus" "$work/artifacts_$target"
mkdir -p "$corpus" "$work/artifacts_$target"
cp "$here/corpus/$target"/* "$corpus"/
scratch=$work/scratch_$target
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
    scratch=$(mktemp -d /dev/shm/orva-fuzz-"$target".XXXXXX)
fi
mkdir -p "$scratch"
trap 'rm -rf "$scratch"' EXIT
export TMPDIR="$scratch"
if [ -f "$here/lsan_$target.supp" ]; then
    # Suppressions name functions of libraries built without frame pointers:
    # their stacks need the slow unwinder.
    export LSAN_OPTIONS="suppressions=$here/lsan_$target.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
    export ASAN_OPTIONS="fast_unwind_on_malloc=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
fi
status=0
"$binary" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$work/artifacts_$target/" "$corpus" </dev/null || status=$?
exit $status
