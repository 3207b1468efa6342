#!/usr/bin/env python3

# SPDX-FileCopyrightText: The RV480DL utility authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The release tarball (`make dist`, this tree's tools/packaging/dist.sh),
made of a fresh clone of the checkout's last commit:

  - made twice, with other file times, modes and umask in between, it has
    the same bytes;
  - it holds the tracked files (debian/ excepted) under rv480dl-VERSION/ and
    nothing else: not an untracked file;
  - every entry is owned by root (0), carries the commit's date and a mode
    of 644 or 755 (directories and executables), in the order of the names;
    gzip's header has neither a name nor a time.

  check_dist.py --source DIR --version V
"""

import argparse
import os
import shutil
import subprocess
import sys
import tarfile
import tempfile

from verdict import check, verdict


def git(repo, *args):
    return subprocess.run(["git", "-C", repo] + list(args), capture_output=True, text=True, check=True).stdout


def dist(script, clone, out, umask):
    old = os.umask(umask)
    try:
        made = subprocess.run([script, clone, out],
                              capture_output=True, text=True)
    finally:
        os.umask(old)
    if not check(made.returncode == 0, "dist.sh: %s" % made.stderr):
        return None
    return made.stdout.strip()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--source", required=True)
    parser.add_argument("--version", required=True)
    args = parser.parse_args()
    if shutil.which("git") is None:
        print("FAIL: git is not installed (Debian package git)")
        return 1
    if subprocess.run(["git", "-C", args.source, "rev-parse", "HEAD"], capture_output=True).returncode != 0:
        print("SKIP: %s is not a git checkout with a commit" % args.source)
        return 77

    with tempfile.TemporaryDirectory(prefix="orva-dist-") as work:
        clone = os.path.join(work, "clone")
        subprocess.run(["git", "clone", "-q", "--no-hardlinks", args.source, clone], check=True)
        tracked = [p for p in git(clone, "ls-files", "-z").split("\0") if p and not p.startswith("debian/")]
        epoch = int(git(clone, "log", "-1", "--format=%ct"))

        # This tree's script, on the clone's files.
        script = os.path.join(os.path.abspath(args.source), "tools", "packaging", "dist.sh")
        first = dist(script, clone, os.path.join(work, "one"), 0o022)
        # What a checkout's history leaves different: times, group-writable
        # modes, owners (where this may change them), a file git does not
        # track.
        for path in tracked[::7]:
            full = os.path.join(clone, path)
            os.utime(full, (epoch + 12345, epoch + 12345))
            os.chmod(full, os.stat(full).st_mode | 0o020)
            if os.geteuid() == 0:
                os.chown(full, 1234, 1234)
        with open(os.path.join(clone, "untracked.txt"), "w") as f:
            f.write("not part of a release\n")
        second = dist(script, clone, os.path.join(work, "two"), 0o002)
        if not first or not second:
            return 1
        check(os.path.basename(first) == "rv480dl-%s.tar.gz" % args.version, "tarball name %s" % first)
        check(open(first, "rb").read() == open(second, "rb").read(), "two tarballs of the same commit differ")

        data = open(second, "rb").read()
        check(data[:2] == b"\x1f\x8b" and not data[3] & 0x08 and data[4:8] == b"\0\0\0\0",
              "gzip's header keeps a name or a time: %r" % data[:10])
        top = "rv480dl-%s" % args.version
        with tarfile.open(second) as tar:
            members = tar.getmembers()
        names = [m.name for m in members]
        files = {m.name[len(top) + 1:] for m in members if m.isfile()}
        check(files == set(tracked), "the tarball's files are not the tracked ones: extra %s, missing %s"
              % (sorted(files - set(tracked))[:5], sorted(set(tracked) - files)[:5]))
        check(all(n == top or n.startswith(top + "/") for n in names), "entries outside %s/" % top)
        check(names == sorted(names, key=lambda n: n.split("/")), "entries are not in the order of their names")
        for m in members:
            if not check((m.uid, m.gid, m.uname, m.gname) == (0, 0, "root", "root") and m.mtime == epoch
                         and m.mode in (0o644, 0o755), "%s: %d/%d %s/%s, time %d, mode %o"
                         % (m.name, m.uid, m.gid, m.uname, m.gname, m.mtime, m.mode)):
                break
        executable = {p for p in tracked if git(clone, "ls-files", "-s", "--", p).startswith("100755")}
        check({m.name[len(top) + 1:] for m in members if m.isfile() and m.mode == 0o755} == executable,
              "executable files differ from git's")
    return verdict("the release tarball is the commit's tracked files, the same bytes each time")


if __name__ == "__main__":
    sys.exit(main())
