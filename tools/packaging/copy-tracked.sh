#!/bin/sh

# SPDX-FileCopyrightText: The RV480DL utility authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Copies the files git tracks, as they are in the working tree, to a folder:
#   tools/packaging/copy-tracked.sh SOURCE DEST [PATHSPEC...]
# (files deleted but not yet committed are left out).
set -eu
source_dir=$1
dest=$2
shift 2
git -C "$source_dir" ls-files -z -- "$@" |
    (cd "$source_dir" && xargs -0 sh -c 'for f; do [ -e "$f" ] || [ -L "$f" ] && printf "%s\0" "$f"; done' sh) |
    (cd "$source_dir" && tar --null -T - -cf -) | (cd "$dest" && tar -xf -)
