#!/bin/sh

# SPDX-FileCopyrightText: The RV480DL utility authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The newest debian/changelog entry names the project's version as its
# upstream version, with a Debian revision (the source package is not native):
#   check_version.sh debian/changelog VERSION
# (the package build stops otherwise; this says so without building).
set -u
"$(dirname "$0")/../support/require.sh" dpkg-parsechangelog || exit 1
version=$(dpkg-parsechangelog -l "$1" -SVersion) || exit 1
upstream=${version%-*}
if [ "$upstream" = "$version" ]; then
    echo "FAIL: debian/changelog has $version, without a Debian revision: add one ($2-1)"
    exit 1
fi
if [ "$upstream" != "$2" ]; then
    echo "FAIL: debian/changelog has $version, the project $2: add an entry (dch -v $2-1)"
    exit 1
fi
echo "debian/changelog: $version"
