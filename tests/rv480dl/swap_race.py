#!/usr/bin/env python3
# SPDX-FileCopyrightText: The RV480DL utility authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""The thumbnailer while someone who may write to the folder swaps the
profile under it: a racer renames, again and again, a small valid profile, a
64 MiB valid profile (another arrangement) and a FIFO to the name the
thumbnailer is given, 150 times over. Each run must end in time and either
draw the small profile or refuse with "The file is invalid."; none may draw
the large one or block, and the peak memory of the runs stays near that of
a run on the small profile alone.

  swap_race.py RV480DL
"""

import ctypes
import os
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import orvatest  # noqa: E402

TOOL = sys.argv[1]
RUNS = 150
RUN_TIMEOUT = 20.0
# The whole race; on a loaded machine a run takes well under a second.
BUDGET = 420.0
# Memory a run may take beyond the largest of the small profile's runs.
MEMORY_MARGIN_KIB = 32 * 1024
SMALL = ('[{"acceleration":"1","speed":"5","position":"4","monitorlist":'
         '[{"row":"2","col":"3","width":"1920","height":"1080","portnum":"1"}]}]')
# Valid too: its 64 MiB are a list of numbers the editor keeps out of the
# grid (and a parser holds at several times that size).
LARGE = ('[{"acceleration":"0","speed":"0","position":"4","monitorlist":'
         '[{"row":"6","col":"6","width":"1080","height":"1920","portnum":"2"}],"note":[0' + ",0" * (32 << 20) + ']}]')


def protect(lib, plain, target):
    def utf16(text):
        return ctypes.create_string_buffer(text.encode("utf-16-le") + b"\0\0")
    lib.EncryptByFilePath(utf16(plain), utf16(target))


class Racer(threading.Thread):
    """Renames the small profile, the large one and a fresh FIFO to `target`
    in turn until stopped."""

    def __init__(self, folder, small, large, target):
        super().__init__(daemon=True)
        self.folder, self.small, self.large, self.target = folder, small, large, target
        self.stopping = threading.Event()
        self.swaps = 0

    def run(self):
        spare = os.path.join(self.folder, "spare")
        while not self.stopping.is_set():
            for source in (self.small, self.large, None):
                if source is None:
                    os.mkfifo(spare)
                else:
                    os.link(source, spare)
                os.rename(spare, self.target)
                if os.path.lexists(spare):
                    # A second link to the file already there: rename() did nothing.
                    os.unlink(spare)
                self.swaps += 1
                # Paced, so that the racer leaves the thumbnailer a core.
                time.sleep(0.0002)


def main():
    failures = []
    with tempfile.TemporaryDirectory() as tmp:
        env = orvatest.environment(os.path.join(tmp, "home"))
        lib = ctypes.CDLL(os.path.join(os.path.dirname(os.path.realpath(TOOL)), "libEncryptAPI.so.1"))
        profiles = {}
        for name, text in (("small", SMALL), ("large", LARGE)):
            plain = os.path.join(tmp, name + ".json")
            with open(plain, "w") as f:
                f.write(text)
            profiles[name] = os.path.join(tmp, name + ".dl")
            protect(lib, plain, profiles[name])
            os.remove(plain)
        print("profiles: small %d bytes, large %d bytes" % (os.path.getsize(profiles["small"]),
                                                           os.path.getsize(profiles["large"])))

        picture = os.path.join(tmp, "t.png")
        baseline = 0
        reference = None
        for _ in range(5):
            result = orvatest.run_measured([TOOL, "thumbnail", profiles["small"], picture], RUN_TIMEOUT, env=env)
            if result.returncode != 0:
                print("FAIL: the small profile alone: exit status %s\n  %s" % (result.returncode, result.stderr))
                return 1
            baseline = max(baseline, result.peak_kib)
            with open(picture, "rb") as f:
                reference = f.read()
            os.remove(picture)

        race = os.path.join(tmp, "race")
        os.mkdir(race)
        name = os.path.join(race, "t.dl")
        os.link(profiles["small"], name)
        racer = Racer(race, profiles["small"], profiles["large"], name)
        racer.start()
        drawn = refused = 0
        peak = 0
        slowest = 0.0
        started = time.monotonic()
        try:
            for run in range(RUNS):
                if time.monotonic() - started > BUDGET:
                    failures.append("the race took more than %d s: %d of %d runs done" % (BUDGET, run, RUNS))
                    break
                result = orvatest.run_measured([TOOL, "thumbnail", name, picture], RUN_TIMEOUT, env=env)
                peak = max(peak, result.peak_kib)
                slowest = max(slowest, result.seconds)
                if result.returncode is None:
                    failures.append("run %d: still running after %d s" % (run + 1, RUN_TIMEOUT))
                    break
                if result.returncode == 0:
                    with open(picture, "rb") as f:
                        if f.read() != reference:
                            failures.append("run %d drew another profile than the small one" % (run + 1))
                    os.remove(picture)
                    drawn += 1
                elif result.returncode == 3 and "The file is invalid." in result.stderr.splitlines():
                    refused += 1
                    if os.path.exists(picture):
                        failures.append("run %d: refused, but a picture was written" % (run + 1))
                        os.remove(picture)
                else:
                    failures.append("run %d: exit status %d\n  %s" % (run + 1, result.returncode,
                                                                     result.stderr.strip()))
        finally:
            racer.stopping.set()
            racer.join()
        print("%d swaps; %d runs drew the small profile, %d refused what they found; slowest run %.2f s"
              % (racer.swaps, drawn, refused, slowest))
        print("peak memory of the runs during the race: %.1f MiB (the small profile alone: %.1f MiB)"
              % (peak / 1024, baseline / 1024))
        if peak > baseline + MEMORY_MARGIN_KIB:
            failures.append("peak memory %.1f MiB, more than %.1f MiB above the small profile's %.1f MiB"
                            % (peak / 1024, MEMORY_MARGIN_KIB / 1024, baseline / 1024))
        if drawn == 0 and not failures:
            failures.append("no run drew the small profile")
    for failure in failures:
        print("FAIL:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
