#!/bin/sh

# SPDX-FileCopyrightText: The RV480DL utility authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Every file of the source tree names its licence and copyright holder (an
# SPDX header, or .reuse/dep5 for files that cannot carry one), and every
# licence named has its text in LICENSES/:
#   check_reuse.sh SOURCE
set -u
"$(dirname "$0")/../support/require.sh" reuse || exit 1
if ! git -C "$1" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    # Outside git, reuse cannot tell the build folders from the sources.
    echo "SKIP: $1 is not a git checkout"
    exit 77
fi
cd "$1" && reuse lint
