#!/bin/sh

# SPDX-FileCopyrightText: The RV480DL utility authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The release tarball of a git checkout:
#   tools/packaging/dist.sh SOURCE OUT
# writes OUT/rv480dl-VERSION.tar.gz, holding the files git tracks, as they are
# in the working tree, under rv480dl-VERSION/, and prints its path. The Debian
# packaging (debian/) stays out: the Debian source package carries it beside
# the tarball (tools/packaging/build-deb.sh). Made twice
# from the same commit it has the same bytes: every entry carries the commit's
# date, owner and group root (0), modes 644 or 755, in the order of their
# names, and gzip leaves out the name and the time.
set -eu

source_dir=$(cd "$1" && pwd)
mkdir -p "$2"
out=$(cd "$2" && pwd)

git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1 ||
    { echo "dist: $source_dir is not a git checkout (the tarball holds the files git tracks)" >&2; exit 1; }
version=$(sed -n '/^project(/,/)/s/^ *VERSION \([0-9.]*\).*/\1/p' "$source_dir/CMakeLists.txt")
[ -n "$version" ] || { echo "dist: no project version in $source_dir/CMakeLists.txt" >&2; exit 1; }
epoch=$(git -C "$source_dir" log -1 --format=%ct)
if [ -n "$(git -C "$source_dir" status --porcelain --untracked-files=no)" ]; then
    echo "dist: note: tracked files differ from the last commit; the tarball holds them as they are" >&2
fi

name=rv480dl-$version
stage=$(mktemp -d "$out/.dist.XXXXXX")
trap 'rm -rf "$stage"' EXIT
mkdir "$stage/$name"
"$(dirname "$0")/copy-tracked.sh" "$source_dir" "$stage/$name" . ':!debian'

LC_ALL=C tar -C "$stage" --sort=name --format=gnu --mtime="@$epoch" \
    --owner=root:0 --group=root:0 --mode='u+w,go-w,a+rX' -cf - "$name" |
    gzip -9n > "$stage/$name.tar.gz"
mv "$stage/$name.tar.gz" "$out/$name.tar.gz"
echo "$out/$name.tar.gz"
