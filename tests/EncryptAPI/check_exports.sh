#!/bin/sh

# SPDX-FileCopyrightText: The RV480DL utility authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Checks that the shared library exports exactly the documented entry points,
# unmangled.  Usage: check_exports.sh <library> <expected-list>
set -eu
library=$1
expected=$2
command -v nm >/dev/null 2>&1 || { echo "nm not available"; exit 77; }
actual=$(nm -D --defined-only "$library" | awk '{ print $3 }' | LC_ALL=C sort)
wanted=$(LC_ALL=C sort "$expected")
if [ "$actual" != "$wanted" ]; then
    echo "exported symbols differ from $expected:"
    printf '%s\n' "$actual" > "${TMPDIR:-/tmp}/exports.actual.$$"
    printf '%s\n' "$wanted" | diff - "${TMPDIR:-/tmp}/exports.actual.$$" || true
    rm -f "${TMPDIR:-/tmp}/exports.actual.$$"
    exit 1
fi
echo "exports ok: $(printf '%s\n' "$actual" | wc -l) entry points"
