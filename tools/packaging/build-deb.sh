#!/bin/sh
# Builds the Debian packages from a clean copy of the source tree:
#   tools/packaging/build-deb.sh SOURCE OUT [JOBS]
# copies the tree's files (in a git checkout: the tracked files and the new
# ones git does not ignore, as they are in the working tree; else everything
# but build folders) to OUT/rv480dl-VERSION/ and runs dpkg-buildpackage there,
# so that the packages, .buildinfo and .changes land in OUT and nothing is
# written beside the source tree. No tests run in the package build.
set -eu

source_dir=$(cd "$1" && pwd)
mkdir -p "$2"
out=$(cd "$2" && pwd)
jobs=${3:-$(nproc)}

version=$(sed -n '/^project(/,/)/s/^ *VERSION \([0-9.]*\).*/\1/p' "$source_dir/CMakeLists.txt")
[ -n "$version" ] || { echo "build-deb: no project version in $source_dir/CMakeLists.txt" >&2; exit 1; }
copy=$out/rv480dl-$version

rm -rf "$copy"
rm -f "$out"/*.deb "$out"/*.ddeb "$out"/*.changes "$out"/*.buildinfo
mkdir -p "$copy"

if git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    # Deleted but not yet committed files are left out.
    git -C "$source_dir" ls-files -z --cached --others --exclude-standard |
        (cd "$source_dir" && xargs -0 sh -c 'for f; do [ -e "$f" ] || [ -L "$f" ] && printf "%s\0" "$f"; done' sh) |
        (cd "$source_dir" && tar --null -T - -cf -) | (cd "$copy" && tar -xf -)
else
    (cd "$source_dir" && tar --exclude='./build*' --exclude=./.git -cf - .) | (cd "$copy" && tar -xf -)
fi

cd "$copy"
DEB_BUILD_OPTIONS="nocheck parallel=$jobs ${DEB_BUILD_OPTIONS:-}" \
    dpkg-buildpackage -us -uc -b
ls -l "$out"/*.deb
