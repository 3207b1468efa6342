#!/bin/sh

# SPDX-FileCopyrightText: The RV480DL utility authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# require.sh PROGRAM...: exits 0 when every PROGRAM is on PATH; otherwise
# prints, for each missing one, the Debian package that brings it (from
# programs.txt beside this script) and exits 1. Shell tests call it as
#   "$support/require.sh" Xvfb || exit 1
# so that a machine without a package the tests need fails instead of
# skipping: `make deps` installs every package named there.
table="$(dirname "$0")/programs.txt"
status=0
for program in "$@"; do
    command -v "$program" >/dev/null 2>&1 && continue
    package=$(awk -v what="$program" '$1 == what { print $2 }' "$table")
    echo "FAIL: $program is missing: install the Debian package ${package:-that provides it} (\`make deps\` installs every package the tests need)" >&2
    status=1
done
exit $status
