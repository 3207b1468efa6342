#!/bin/sh

# SPDX-FileCopyrightText: The RV480DL utility authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian source and binary packages from the release tarball:
#   tools/packaging/build-deb.sh [--source-only] SOURCE OUT [JOBS]
# makes the tarball of the tree's tracked files (dist.sh, as `make dist`),
# names it OUT/rv480dl_VERSION.orig.tar.gz, unpacks it to OUT/rv480dl-VERSION/
# with the tree's debian/ (its tracked files) beside it and runs
# dpkg-buildpackage there, so that the source package (3.0 (quilt):
# the tarball and debian.tar.xz), the binary packages, .buildinfo and .changes
# land in OUT and nothing is written beside the source tree. The unit tests
# run unless DEB_BUILD_OPTIONS says nocheck. With --source-only, only the
# source package is made (dpkg-source -b).
set -eu

source_only=
if [ "${1:-}" = --source-only ]; then
    source_only=1
    shift
fi

source_dir=$(cd "$1" && pwd)
mkdir -p "$2"
out=$(cd "$2" && pwd)
jobs=${3:-$(nproc)}

rm -f "$out"/*.deb "$out"/*.ddeb "$out"/*.changes "$out"/*.buildinfo "$out"/*.dsc \
      "$out"/*.debian.tar.* "$out"/*.orig.tar.* "$out"/rv480dl-*.tar.gz
tarball=$("$source_dir/tools/packaging/dist.sh" "$source_dir" "$out")
name=$(basename "$tarball" .tar.gz)
version=${name#rv480dl-}
ln -s "$(basename "$tarball")" "$out/rv480dl_$version.orig.tar.gz"

rm -rf "${out:?}/$name"
tar -C "$out" -xzf "$tarball"
"$source_dir/tools/packaging/copy-tracked.sh" "$source_dir" "$out/$name" debian
if [ -n "$source_only" ]; then
    cd "$out" && dpkg-source -b "$name"
    exit 0
fi
cd "$out/$name"
DEB_BUILD_OPTIONS="parallel=$jobs ${DEB_BUILD_OPTIONS:-}" dpkg-buildpackage -us -uc
ls -l "$out"/*.dsc "$out"/*.deb
