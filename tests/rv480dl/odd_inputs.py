#!/usr/bin/env python3
"""rv480dl refuses what is not a profile-sized regular file before it copies
or decrypts anything: a sparse 64 MiB file, a file one byte over 1 MiB, a
FIFO nobody writes to, a folder, a device and a socket. Each is refused at
once with exit status 3 and "The file is invalid.", by every command that
reads a profile; the thumbnail writes no picture.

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


def main():
    with tempfile.TemporaryDirectory() as tmp:
        inputs, listener = make_inputs(tmp)
        private = os.path.join(tmp, "private")
        os.mkdir(private)
        env = orvatest.environment(private)
        slowest = 0.0
        for what, path in inputs.items():
            for command in ("show", "export", "upload", "thumbnail"):
                name = "%s of %s" % (command, what)
                picture = os.path.join(tmp, "picture.png")
                extra = [picture] if command == "thumbnail" else []
                start = time.monotonic()
                try:
                    result = subprocess.run([TOOL, command, path] + extra, capture_output=True, text=True, env=env,
                                            timeout=5, preexec_fn=limited)
                except subprocess.TimeoutExpired:
                    FAILURES.append(name + ": still running after 5 s")
                    continue
                elapsed = time.monotonic() - start
                slowest = max(slowest, elapsed)
                problems = []
                if result.returncode != 3:
                    problems.append("exit status %d" % result.returncode)
                if "The file is invalid." not in result.stderr.splitlines():
                    problems.append("no line \"The file is invalid.\"")
                if result.stdout:
                    problems.append("standard output not empty")
                if elapsed > 1.0:
                    problems.append("took %.2f s" % elapsed)
                if os.path.exists(picture):
                    problems.append("a picture was written")
                    os.remove(picture)
                if problems:
                    FAILURES.append("%s: %s\n  stderr: %s" % (name, ", ".join(problems), result.stderr.strip()))
        listener.close()
        left = [os.path.join(root, f) for root, _, files in os.walk(private) for f in files]
        if left:
            FAILURES.append("files left in the private folders: %s" % left)
        print("slowest refusal: %.3f s" % slowest)
    for failure in FAILURES:
        print("FAIL:", failure)
    if FAILURES:
        sys.exit(1)
    print("PASS: %d inputs refused by show, export, upload and thumbnail" % len(inputs))


if __name__ == "__main__":
    main()
