#!/bin/sh
# The newest debian/changelog entry names the project's version:
#   check_version.sh debian/changelog VERSION
# (the package build stops otherwise; this says so without building).
set -u
command -v dpkg-parsechangelog >/dev/null 2>&1 || { echo "dpkg-parsechangelog is not installed"; exit 77; }
version=$(dpkg-parsechangelog -l "$1" -SVersion) || exit 1
if [ "$version" != "$2" ]; then
    echo "FAIL: debian/changelog has $version, the project $2: add an entry (dch -v $2)"
    exit 1
fi
echo "debian/changelog: $version"
