#!/bin/bash

# SPDX-FileCopyrightText: The RV480DL utility authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs fuzz targets for a given time each, at most <jobs> at once, and keeps
# each target's log and a summary line (target, seconds, executions,
# crashes) in <results dir>, so the figures outlive the work folder.
#
#   fuzz_all.sh <clang++> <library dir> <export header dir> <work dir> <seconds> <jobs> <results dir> <target>...
#
# Exit 1 when a target found something or failed to build.
set -eu
cxx=$1
library=$2
exports=$3
work=$4
seconds=$5
jobs=$6
results=$7
shift 7
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$work" "$results"

one() {
    target=$1
    log="$results/$target.log"
    status=0
    "$here/run_fuzzer.sh" "$cxx" "$target" "$library" "$exports" "$work" "$seconds" >"$log" 2>&1 || status=$?
    executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
    found=$(find "$work/artifacts_$target" -type f \( -name 'crash-*' -o -name 'leak-*' -o -name 'timeout-*' \
        -o -name 'oom-*' \) 2>/dev/null | wc -l)
    if [ "$status" -ne 0 ] && [ "$found" -eq 0 ]; then
        found="failed (exit $status)"
    fi
    printf '%-10s %8s %14s   %s\n' "$target" "$seconds" "${executions:-?}" "$found" >"$results/$target.summary"
    cat "$results/$target.summary"
}

running=0
for target in "$@"; do
    one "$target" &
    running=$((running + 1))
    if [ "$running" -ge "$jobs" ]; then
        wait -n
        running=$((running - 1))
    fi
done
wait

{
    printf '%-10s %8s %14s   %s\n' target seconds executions crashes
    for target in "$@"; do cat "$results/$target.summary"; done
} >"$results/summary.txt"
echo
cat "$results/summary.txt"
! awk 'NR > 1 && $4 != "0" { bad = 1 } END { exit !bad }' "$results/summary.txt"
