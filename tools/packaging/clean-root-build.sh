#!/bin/sh

# SPDX-FileCopyrightText: The RV480DL utility authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian packages in a clean Debian 12 root, as a build daemon
# does, which proves that debian/control names every build dependency; then
# installs them in another clean root and shows the utility's language list:
#   tools/packaging/clean-root-build.sh SOURCE WORK [JOBS]
# As root, with debootstrap, dpkg-dev, git and lintian on this machine and
# Debian's mirror (MIRROR, default http://deb.debian.org/debian) on the
# network. DEB_BUILD_OPTIONS=nocheck leaves the unit tests and their build
# dependencies out.
#
#   WORK/base     bookworm as debootstrap's buildd variant makes it
#                 (build-essential and nothing else), made once and kept;
#                 WORK/apt keeps the downloaded packages between runs
#   WORK/root     a fresh copy of base: the source package's build
#                 dependencies from `apt-get build-dep`, then dpkg-buildpackage
#                 as an unprivileged user, the unit tests included
#   WORK/out      the source package (the release tarball of `make dist` and
#                 debian.tar.xz), the binary packages and build.log;
#                 lintian --pedantic must report no error and no warning
#   WORK/install  another fresh copy of base with the built packages installed
#                 as apt installs them (Recommends too); the utility, started
#                 under Xvfb, opens its language list: WORK/out/languages-*.png
set -eu

[ "$(id -u)" = 0 ] || { echo "clean-root-build: run as root (debootstrap and chroot need it)" >&2; exit 1; }
for need in debootstrap:debootstrap dpkg-source:dpkg-dev git:git lintian:lintian unshare:util-linux; do
    command -v "${need%%:*}" >/dev/null 2>&1 ||
        { echo "clean-root-build: ${need%%:*} is not installed (Debian package ${need#*:})" >&2; exit 1; }
done

source_dir=$(cd "$1" && pwd)
mkdir -p "$2"
work=$(cd "$2" && pwd)
jobs=${3:-$(nproc)}
mirror=${MIRROR:-http://deb.debian.org/debian}
security=${SECURITY_MIRROR:-http://deb.debian.org/debian-security}
out=$work/out
began=$(date +%s)
step() { echo "== $(( $(date +%s) - began )) s: $*"; }

# Runs a command in a root, in a mount namespace of its own (the mounts end
# with it): /proc, an empty /dev/shm, and the shared package cache.
in_root() {
    root=$1
    shift
    unshare --mount --propagation private --fork sh -c '
        root=$1; cache=$2; shift 2
        mount -t proc proc "$root/proc"
        mount -t tmpfs tmpfs "$root/dev/shm"
        mount --bind "$cache" "$root/var/cache/apt/archives"
        exec chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin LC_ALL=C.UTF-8 "$@"' \
        sh "$root" "$work/apt" "$@"
}

# Brings a root's packages up to date: upgrade ROOT LOG.
upgrade() {
    in_root "$1" sh -c 'apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get dist-upgrade -y -qq' \
        >"$2" 2>&1 || { tail -30 "$2"; exit 1; }
}

# A fresh copy of the base root, up to date (the base was, when it was made).
fresh_root() {
    rm -rf --one-file-system "$1"
    cp -a "$work/base" "$1"
    cp /etc/resolv.conf "$1/etc/resolv.conf"
    upgrade "$1" "$out/$(basename "$1")-upgrade.log"
}

mkdir -p "$work/apt/partial"
if [ ! -e "$work/base/.complete" ]; then
    step "debootstrap bookworm (buildd variant) into $work/base"
    rm -rf --one-file-system "$work/base"
    debootstrap --variant=buildd bookworm "$work/base" "$mirror" >"$work/debootstrap.log" 2>&1 ||
        { tail -20 "$work/debootstrap.log"; exit 1; }
    cat >"$work/base/etc/apt/sources.list" <<EOF
deb $mirror bookworm main
deb $mirror bookworm-updates main
deb $security bookworm-security main
EOF
    chroot "$work/base" useradd --create-home builder
    upgrade "$work/base" "$work/base-upgrade.log"
    touch "$work/base/.complete"
fi

step "source package from the release tarball"
rm -rf "$out"
mkdir -p "$out"
"$source_dir/tools/packaging/build-deb.sh" --source-only "$source_dir" "$out" >"$out/source.log" 2>&1 ||
    { cat "$out/source.log"; exit 1; }
dsc=$(ls "$out"/*.dsc)

step "fresh build root"
fresh_root "$work/root"
mkdir "$work/root/build"
cp -L "$dsc" "$out"/*.orig.tar.gz "$out"/*.debian.tar.xz "$work/root/build/"
in_root "$work/root" sh -c 'chown -R builder: /build && cd /build &&
    su builder -c "dpkg-source -x $(basename "$1") src"' sh "$dsc" >/dev/null 2>&1

profiles=
case " ${DEB_BUILD_OPTIONS:-} " in *" nocheck "*) profiles=nocheck ;; esac
step "apt-get build-dep ${profiles:+(profile $profiles)}"
in_root "$work/root" sh -c 'DEBIAN_FRONTEND=noninteractive apt-get build-dep -y -qq ${1:+-P "$1"} /build/src' \
    sh "$profiles" >"$out/build-dep.log" 2>&1 || { tail -30 "$out/build-dep.log"; exit 1; }
grep -c '^Setting up' "$out/build-dep.log" | sed 's/^/packages installed by build-dep: /'

step "dpkg-buildpackage -b as an unprivileged user (log: $out/build.log)"
build_began=$(date +%s)
if ! in_root "$work/root" su builder -c "cd /build/src && DEB_BUILD_OPTIONS='parallel=$jobs ${DEB_BUILD_OPTIONS:-}' \
        DEB_BUILD_PROFILES='$profiles' dpkg-buildpackage -us -uc -b" >"$out/build.log" 2>&1; then
    tail -60 "$out/build.log"
    echo "clean-root-build: the package build FAILED in the clean root" >&2
    exit 1
fi
echo "package build: $(( $(date +%s) - build_began )) s"
grep -E '^[0-9]+% tests passed|tests failed' "$out/build.log" || true
cp "$work/root/build/"*.deb "$work/root/build/"*.changes "$work/root/build/"*.buildinfo "$out/"

step "lintian --pedantic"
lintian --pedantic --display-info --display-experimental --fail-on error,warning \
    "$out"/*_"$(dpkg --print-architecture)".changes "$dsc" || { echo "clean-root-build: lintian FAILED" >&2; exit 1; }

step "fresh root with the packages installed (Recommends included)"
fresh_root "$work/install"
mkdir "$work/install/debs"
cp "$out"/rv480dl_*.deb "$out"/libencryptapi1_*.deb "$work/install/debs/"
in_root "$work/install" sh -c 'DEBIAN_FRONTEND=noninteractive apt-get install -y -qq /debs/*.deb' \
    >"$out/install.log" 2>&1 || { tail -30 "$out/install.log"; exit 1; }
in_root "$work/install" sh -c 'for lang in zh-cn zh-tw ja ko; do
    printf "fonts for %s: %s\n" "$lang" "$(fc-list ":lang=$lang" family | sort -u | tr "\n" " ")"; done'
# The tools that take the picture, without Recommends of their own.
in_root "$work/install" sh -c 'DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
    xvfb xauth xdotool imagemagick' >>"$out/install.log" 2>&1 || { tail -30 "$out/install.log"; exit 1; }
cp "$source_dir/tools/packaging/language-list.sh" "$work/install/tmp/"
in_root "$work/install" su builder -c 'sh /tmp/language-list.sh /tmp/shots'
cp "$work/install/tmp/shots/"*.png "$out/"
ls "$out"/languages-*.png
step "done"
