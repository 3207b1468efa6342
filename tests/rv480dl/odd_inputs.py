#!/usr/bin/env python3

# SPDX-FileCopyrightText: The RV480DL utility authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""rv480dl refuses what is not a profile-sized regular file before it copies
or decrypts anything: a sparse 64 MiB file, a sparse 1 GiB file, a file one
byte over 1 MiB, a FIFO nobody writes to, a folder, a device and a socket.
Each is refused at once, in little memory, with exit status 3 and "The file
is invalid.", by every command that reads a profile or a document (import);
the thumbnail writes no picture, import no profile. Standard input given to
import is read only up to the same limit.

A valid profile opens wherever it is: at a path longer than 256 UTF-16
units, and with no room for any file (the file size limit at 0).

The tool runs with a 2 MiB limit on the size of the files it writes (and the
signal for it at its default, which ends the process): writing anything
large ends it with that signal instead of status 3.

  odd_inputs.py RV480DL
"""

import os
import resource
import signal
import socket
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import orvatest  # noqa: E402

TOOL = sys.argv[1]
LIMIT = 1024 * 1024
FAILURES = []
# Peak memory a refusal may take; the tool itself needs less than 160 MiB
# (Qt, and the fonts of a picture).
MEMORY_LIMIT_KIB = 256 * 1024
EXAMPLE = ('[{"acceleration":"1","speed":"5","position":"4","monitorlist":'
           '[{"row":"2","col":"3","width":"1920","height":"1080","portnum":"1"}]}]')


def limited():
    signal.signal(signal.SIGXFSZ, signal.SIG_DFL)
    resource.setrlimit(resource.RLIMIT_FSIZE, (2 * LIMIT, resource.RLIM_INFINITY))


def make_inputs(folder):
    inputs = {}
    # Without the container's mark a file is read as the oldest form: a
    # 271-byte pad, then whole 16-byte units and a two-digit trailer. This
    # one decrypts to almost 64 MiB.
    sparse = os.path.join(folder, "sparse.dl")
    size = 64 * LIMIT - (64 * LIMIT - 271 - 2) % 16
    with open(sparse, "wb") as f:
        f.seek(size - 2)
        f.write(b"00")
    inputs["a sparse 64 MiB file"] = sparse
    huge = os.path.join(folder, "huge.dl")
    with open(huge, "wb") as f:
        f.truncate(1024 * LIMIT)
    inputs["a sparse 1 GiB file"] = huge
    over = os.path.join(folder, "over.dl")
    with open(over, "wb") as f:
        f.truncate(LIMIT + 1)
    inputs["a file one byte over 1 MiB"] = over
    fifo = os.path.join(folder, "fifo.dl")
    os.mkfifo(fifo)
    inputs["a FIFO"] = fifo
    sub = os.path.join(folder, "folder.dl")
    os.mkdir(sub)
    inputs["a folder"] = sub
    inputs["a device"] = "/dev/zero"
    sock = os.path.join(folder, "socket.dl")
    listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    listener.bind(sock)
    listener.listen(1)
    inputs["a socket"] = sock
    return inputs, listener


def refusal_problems(result):
    problems = []
    if result.returncode is None:
        return ["still running after 5 s"]
    if result.returncode != 3:
        problems.append("exit status %d" % result.returncode)
    if "The file is invalid." not in result.stderr.splitlines():
        problems.append("no line \"The file is invalid.\"")
    if result.stdout:
        problems.append("standard output not empty")
    if result.seconds > 1.0:
        problems.append("took %.2f s" % result.seconds)
    if result.peak_kib > MEMORY_LIMIT_KIB:
        problems.append("took %d MiB of memory" % (result.peak_kib // 1024))
    return problems


def test_refusals(tmp, env):
    inputs, listener = make_inputs(tmp)
    slowest = 0.0
    largest = 0
    for what, path in inputs.items():
        for command in ("show", "export", "upload", "thumbnail", "import"):
            name = "%s of %s" % (command, what)
            written = os.path.join(tmp, "picture.png" if command == "thumbnail" else "imported.dl")
            extra = [written] if command in ("thumbnail", "import") else []
            result = orvatest.run_measured([TOOL, command, path] + extra, 5, env=env, preexec_fn=limited)
            slowest = max(slowest, result.seconds)
            largest = max(largest, result.peak_kib)
            problems = refusal_problems(result)
            if os.path.exists(written):
                problems.append("a file was written")
                os.remove(written)
            if problems:
                FAILURES.append("%s: %s\n  stderr: %s" % (name, ", ".join(problems), result.stderr.strip()))
    listener.close()
    # Standard input holds no file to look at: it is read up to the limit.
    for what, source in (("endless zeros", "/dev/zero"), ("a sparse 1 GiB file", inputs["a sparse 1 GiB file"])):
        out = os.path.join(tmp, "imported.dl")
        with open(source, "rb") as stdin:
            result = orvatest.run_measured([TOOL, "import", "-", out], 5, stdin=stdin, env=env, preexec_fn=limited)
        problems = refusal_problems(result)
        if os.path.exists(out):
            problems.append("a file was written")
        if problems:
            FAILURES.append("import of %s on standard input: %s\n  stderr: %s"
                            % (what, ", ".join(problems), result.stderr.strip()))
    print("slowest refusal: %.3f s, largest peak memory: %d MiB" % (slowest, largest // 1024))


def test_hard_places(tmp, env):
    """A valid profile at a path of more than 256 UTF-16 units, and a valid
    profile read with no room for any file at all."""
    doc = os.path.join(tmp, "example.json")
    with open(doc, "w") as f:
        f.write(EXAMPLE)
    deep = tmp
    while len(deep) < 300:
        deep = os.path.join(deep, "a-folder-with-a-long-name-" + "x" * 40)
    os.makedirs(deep)
    long_path = os.path.join(deep, "profile.dl")
    result = subprocess.run([TOOL, "import", doc, long_path], capture_output=True, text=True, env=env, timeout=30)
    if result.returncode != 0:
        FAILURES.append("import to a path of %d characters: exit status %d\n  stderr: %s"
                        % (len(long_path), result.returncode, result.stderr.strip()))
    short = os.path.join(tmp, "profile.dl")
    if subprocess.run([TOOL, "import", doc, short], capture_output=True, env=env, timeout=30).returncode != 0:
        FAILURES.append("import of the example failed")

    def no_room():
        signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
        resource.setrlimit(resource.RLIMIT_FSIZE, (0, resource.RLIM_INFINITY))
    picture = os.path.join(tmp, "long.png")
    for what, path, preexec, commands in (
            ("at a path of %d characters" % len(long_path), long_path, None,
             (["show"], ["export"], ["thumbnail", "--size", "32", "@", picture])),
            ("with no room for any file", short, no_room, (["show"], ["export"], ["show", "--json"]))):
        for command in commands:
            args = [path if a == "@" else a for a in command]
            if "@" not in command:
                args.append(path)
            result = subprocess.run([TOOL] + args, capture_output=True, text=True, env=env, timeout=30,
                                    preexec_fn=preexec)
            if result.returncode != 0:
                FAILURES.append("%s of a valid profile %s: exit status %d\n  stderr: %s"
                                % (command[0], what, result.returncode, result.stderr.strip()))


def main():
    for test in (test_refusals, test_hard_places):
        with tempfile.TemporaryDirectory() as tmp:
            print("--", test.__name__)
            private = os.path.join(tmp, "private")
            os.mkdir(private)
            test(tmp, orvatest.environment(private))
            left = [os.path.join(root, f) for root, _, files in os.walk(private) for f in files]
            if left:
                FAILURES.append("files left in the private folders: %s" % left)
    for failure in FAILURES:
        print("FAIL:", failure)
    if FAILURES:
        sys.exit(1)
    print("PASS: odd inputs refused, valid profiles opened in hard places")


if __name__ == "__main__":
    main()
