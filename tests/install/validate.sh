#!/bin/sh

# SPDX-FileCopyrightText: The RV480DL utility authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Validates a desktop entry or an AppStream metainfo file with the
# distribution's validator; any remark fails, not only errors.
#   tests/install/validate.sh desktop FILE
#   tests/install/validate.sh metainfo FILE
set -u
kind=$1
file=$2
[ -f "$file" ] || { echo "FAIL: $file does not exist"; exit 1; }

case $kind in
desktop)
    "$(dirname "$0")/../support/require.sh" desktop-file-validate || exit 1
    out=$(desktop-file-validate "$file" 2>&1)
    rc=$?
    ;;
metainfo)
    "$(dirname "$0")/../support/require.sh" appstreamcli || exit 1
    # --strict: warnings and infos fail too; pedantic hints (the upper-case
    # letters of the reverse-DNS ID) are printed but allowed.
    out=$(appstreamcli validate --no-net --strict --explain "$file" 2>&1)
    rc=$?
    ;;
*)
    echo "usage: $0 desktop|metainfo FILE" >&2
    exit 2
    ;;
esac

printf '%s\n' "$out"
if [ $rc -ne 0 ]; then
    echo "FAIL: $kind validation of $file returned $rc"
    exit 1
fi
if [ "$kind" = desktop ] && [ -n "$out" ]; then
    echo "FAIL: desktop-file-validate has remarks on $file"
    exit 1
fi
echo "valid: $file"
