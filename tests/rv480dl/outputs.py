#!/usr/bin/env python3
# SPDX-FileCopyrightText: The RV480DL utility authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""What stands where rv480dl writes: the picture of `thumbnail`, the profile
of `import`, and standard output.

A link is followed only where the kernel's rule for links in shared folders
would follow it (outside a sticky world-writable folder, or a link of the
caller or of the folder's owner); a link to nothing is never followed to
create a file; a device, FIFO, socket or folder is refused and left as it
is; the file being read is never the output. Each refusal is exit status 1
with a message, and nothing at all changes. Standard output that cannot be
written is exit status 1 with a message as well.

The cases with another user's links need root (the links are given to
"nobody", or the tool runs as "nobody" through setpriv).

  outputs.py RV480DL
"""

import os
import shutil
import socket
import stat
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import orvatest  # noqa: E402

TOOL = sys.argv[1]
FAILURES = []
EXAMPLE = ('[{"acceleration":"1","speed":"5","position":"4","monitorlist":'
           '[{"row":"2","col":"3","width":"1920","height":"1080","portnum":"1"}]}]')
ROOT = os.geteuid() == 0


def check(condition, what, result=None):
    return orvatest.check(FAILURES, condition, what, result)


def run(home, *args, user=None, stdout=subprocess.PIPE):
    command = [TOOL] + list(args)
    if user:
        # Another user gets a home of its own.
        command = ["setpriv", "--reuid=" + user, "--regid=nogroup", "--clear-groups"] + command
        home = os.path.join(home, "home-" + user)
        if not os.path.isdir(home):
            os.mkdir(home)
            shutil.chown(home, user)
    try:
        return subprocess.run(command, env=orvatest.environment(home), stdout=stdout, stderr=subprocess.PIPE,
                              text=True, timeout=30)
    except subprocess.TimeoutExpired:
        return subprocess.CompletedProcess(command, -1, "", "still running after 30 s")


def snapshot(path):
    """What stands at `path`, without following a link: kind, owner, link
    target or content."""
    try:
        st = os.lstat(path)
    except FileNotFoundError:
        return None
    if stat.S_ISLNK(st.st_mode):
        return ("link", st.st_uid, os.readlink(path))
    if stat.S_ISREG(st.st_mode):
        with open(path, "rb") as f:
            return ("file", st.st_uid, f.read())
    return (stat.S_IFMT(st.st_mode), st.st_uid, st.st_rdev)


class Scene:
    """A home with a profile, a sticky world-writable folder as the shared
    temporary folder is, a victim's file and folder beside it."""

    def __init__(self, home):
        self.home = home
        os.chmod(home, 0o755)
        self.doc = os.path.join(home, "one.json")
        with open(self.doc, "w") as f:
            f.write(EXAMPLE)
        self.profile = os.path.join(home, "one.dl")
        result = run(home, "import", self.doc, self.profile)
        check(result.returncode == 0, "import of the example for the scene", result)
        self.shared = os.path.join(home, "shared")
        os.mkdir(self.shared)
        os.chmod(self.shared, 0o1777)
        self.victim = os.path.join(home, "victim")
        os.mkdir(self.victim)
        self.notes = os.path.join(self.victim, "notes.txt")
        with open(self.notes, "w") as f:
            f.write("the victim's notes\n")

    def outputs(self):
        """(command arguments with the output last, what it writes)."""
        return [(["thumbnail", self.profile], "the picture"),
                (["import", "--force", self.doc], "the profile of import --force"),
                (["import", self.doc], "the profile of import")]


def refused(scene, target, what, watched, user=None):
    """Every output command refuses `target`: exit 1, a message, and none of
    the `watched` paths changes."""
    for args, output in scene.outputs():
        before = [snapshot(p) for p in watched]
        listing = sorted(os.listdir(os.path.dirname(target)))
        result = run(scene.home, *(args + [target]), user=user)
        label = "%s as %s" % (what, output)
        check(result.returncode == 1, label + ": exit status %d, expected 1" % result.returncode, result)
        check(not result.stdout and result.stderr.strip() != "", label + ": a message on standard error only",
              result)
        check([snapshot(p) for p in watched] == before, label + ": something changed", result)
        check(sorted(os.listdir(os.path.dirname(target))) == listing,
              label + ": files appeared beside it: %s" % sorted(set(os.listdir(os.path.dirname(target))) - set(listing)))


def written(path):
    with open(path, "rb") as f:
        head = f.read(8)
    return head[:4] == b"ZARO" or head == b"\x89PNG\r\n\x1a\n"


def test_links(home):
    scene = Scene(home)
    # Another user's link in the shared folder is not followed, whether its
    # target exists or not.
    if ROOT:
        planted = os.path.join(scene.shared, "desk.png")
        os.symlink(scene.notes, planted)
        os.lchown(planted, 65534, 65534)
        refused(scene, planted, "another user's link to a file in a sticky folder", [planted, scene.notes])
        dangling = os.path.join(scene.shared, "desk.dl")
        os.symlink(os.path.join(scene.victim, "created.dl"), dangling)
        os.lchown(dangling, 65534, 65534)
        refused(scene, dangling, "another user's link to nothing in a sticky folder",
                [dangling, os.path.join(scene.victim, "created.dl")])
        # A link in the middle of the path counts as well.
        via = os.path.join(scene.shared, "folder")
        os.symlink(scene.victim, via)
        os.lchown(via, 65534, 65534)
        refused(scene, os.path.join(via, "notes.txt"), "a path through another user's link in a sticky folder",
                [via, scene.notes])
    else:
        print("skipped: links of another user need root")

    # One's own link to nothing is not followed to create a file either.
    own_dangling = os.path.join(home, "mine.dl")
    os.symlink(os.path.join(scene.victim, "new.dl"), own_dangling)
    refused(scene, own_dangling, "one's own link to nothing", [own_dangling, os.path.join(scene.victim, "new.dl")])

    # Where the kernel would follow a link, its target is written and the
    # link stays: one's own link in the shared folder, and another user's
    # link in a folder that is not sticky.
    cases = [("one's own link in a sticky folder", scene.shared, None)]
    if ROOT:
        plain_folder = os.path.join(home, "plain")
        os.mkdir(plain_folder)
        cases.append(("another user's link in a folder that is not sticky", plain_folder, 65534))
    for what, folder, owner in cases:
        for args, output in scene.outputs()[:2]:
            target = os.path.join(scene.victim, "followed")
            with open(target, "w") as f:
                f.write("old")
            link = os.path.join(folder, "followed.link")
            os.symlink(target, link)
            if owner is not None:
                os.lchown(link, owner, owner)
            result = run(home, *(args + [link]))
            label = "%s as %s" % (what, output)
            check(result.returncode == 0, label + ": exit status %d" % result.returncode, result)
            check(os.path.islink(link) and os.readlink(link) == target and written(target),
                  label + ": the link's target is written, the link stays")
            os.remove(link)
            os.remove(target)

    # Run as "nobody": a link of the sticky folder's owner (root) is
    # followed, one of a third user ("daemon") is not.
    if ROOT:
        drop = os.path.join(home, "drop")
        os.mkdir(drop)
        os.chmod(drop, 0o1777)
        open_folder = os.path.join(home, "open")
        os.mkdir(open_folder)
        os.chmod(open_folder, 0o777)
        profile = os.path.join(open_folder, "one.dl")
        shutil.copy(scene.profile, profile)
        os.chmod(profile, 0o644)
        target = os.path.join(open_folder, "picture.png")
        with open(target, "w") as f:
            f.write("old")
        os.chown(target, 65534, 65534)
        owners_link = os.path.join(drop, "owner.png")
        os.symlink(target, owners_link)
        result = run(home, "thumbnail", profile, owners_link, user="nobody")
        check(result.returncode == 0 and written(target),
              "as nobody, the sticky folder's owner's link is followed", result)
        third = os.path.join(drop, "third.png")
        os.symlink(target, third)
        os.lchown(third, 1, 1)
        with open(target, "w") as f:
            f.write("old")
        before = snapshot(target)
        result = run(home, "thumbnail", profile, third, user="nobody")
        check(result.returncode == 1 and snapshot(target) == before,
              "as nobody, a third user's link in a sticky folder is not followed", result)


def test_special_files(home):
    scene = Scene(home)
    fifo = os.path.join(home, "pipe.png")
    os.mkfifo(fifo)
    refused(scene, fifo, "a FIFO", [fifo])
    sock_path = os.path.join(home, "socket.png")
    listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    listener.bind(sock_path)
    refused(scene, sock_path, "a socket", [sock_path])
    listener.close()
    folder = os.path.join(home, "folder.png")
    os.mkdir(folder)
    refused(scene, folder, "a folder", [folder])
    if ROOT:
        # A node of the null device, made where the test may replace it.
        node = os.path.join(home, "mynull")
        os.mknod(node, 0o666 | stat.S_IFCHR, os.makedev(1, 3))
        refused(scene, node, "a character device", [node])
        link = os.path.join(home, "null.link")
        os.symlink(node, link)
        refused(scene, link, "a link to a character device", [link, node])
    else:
        refused(scene, "/dev/null", "a character device", ["/dev/null"])


def test_same_file(home):
    scene = Scene(home)
    with open(scene.profile, "rb") as f:
        profile = f.read()
    hard = os.path.join(home, "hard.dl")
    os.link(scene.profile, hard)
    link = os.path.join(home, "link.dl")
    os.symlink(scene.profile, link)
    for target, what in ((scene.profile, "the profile itself"), (hard, "a hard link to the profile"),
                         (link, "a link to the profile")):
        result = run(home, "thumbnail", scene.profile, target)
        check(result.returncode == 1 and result.stderr.strip() != "", "thumbnail into %s: exit 1" % what, result)
        with open(scene.profile, "rb") as f:
            check(f.read() == profile, "thumbnail into %s: the profile is unchanged" % what)
    with open(scene.doc, "rb") as f:
        document = f.read()
    result = run(home, "import", "--force", scene.doc, scene.doc)
    check(result.returncode == 1, "import --force of a document over itself: exit 1", result)
    with open(scene.doc, "rb") as f:
        check(f.read() == document, "import --force over itself: the document is unchanged")


def test_standard_output(home):
    scene = Scene(home)
    for args in (["export", scene.profile], ["show", scene.profile], ["show", "--json", scene.profile],
                 ["export", "--json", scene.profile], ["--help"]):
        with open("/dev/full", "w") as full:
            result = run(home, *args, stdout=full)
        label = "rv480dl %s > /dev/full" % " ".join(args[:-1] if args[-1] == scene.profile else args)
        check(result.returncode == 1, label + ": exit status %d, expected 1" % result.returncode, result)
        check("standard output" in result.stderr, label + ": the message names standard output", result)
    # A closed standard output is a failure too.
    result = subprocess.run([TOOL, "export", scene.profile], env=orvatest.environment(home), stdout=None,
                            stderr=subprocess.PIPE, text=True, timeout=30, preexec_fn=lambda: os.close(1))
    check(result.returncode == 1, "export with standard output closed: exit status %d" % result.returncode, result)


def main():
    return orvatest.run_checks((test_links, test_special_files, test_same_file, test_standard_output), FAILURES)


if __name__ == "__main__":
    sys.exit(main())
