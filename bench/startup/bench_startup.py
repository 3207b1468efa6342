#!/usr/bin/env python3

# SPDX-FileCopyrightText: The RV480DL utility authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Start-up of the utility against a bare Qt Quick Controls window.

    bench/startup/bench_startup.py [--build DIR] [--runs N] [--renderers gl,software]

Both programs start in turn on one private Xvfb (1920 x 1080, so the utility
shows its main window) under the virtual switch (firmware 1061: the version
query runs and no alert comes), with one private HOME. For each renderer --
OpenGL through Mesa's llvmpipe, and the scene graph's software renderer
(QT_QUICK_BACKEND=software) -- it prints the median over N starts (default
15, at least 10) of

  - the first frame: from the launch (taken just before the process is
    created) to the first frameSwapped of the window, which both programs
    report with ORVA_FIRST_FRAME_LOG set (src/app/firstframe.h);
  - the processor time the program used until that frame (all threads; on a
    busy machine it moves far less than the wall-clock time);
  - the resident memory (VmRSS) one second after that frame, when the work
    left for after the first frame has run;

and the utility's figure as a ratio of the reference's. Two starts of each
program go first and are not counted (warm caches); then the two programs
alternate, the one going first changing every round, so that load from
elsewhere on the machine falls on both.

The reference is bench_bare_window (beside this script in the build): the
utility's own window set-up with one button of the controls templates as its content.
"""

import argparse
import os
import re
import statistics
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
TOP = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, os.path.join(TOP, "tests", "support"))
import orvatest  # noqa: E402

FIRST_FRAME = re.compile(r"first frame at monotonic ([0-9.]+) cpu ([0-9.]+)")
SETTLE = 1.0
STAGE = "ORVA_BENCH_STAGE"

RENDERERS = {
    "gl": ("OpenGL (llvmpipe)", {}),
    "software": ("software", {"QT_QUICK_BACKEND": "software"}),
}


def arguments():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--build", default=os.path.join(TOP, "build"), help="build folder (default: build)")
    parser.add_argument("--runs", type=int, default=15, help="counted starts of each program (at least 10)")
    parser.add_argument("--renderers", default="gl,software", help="gl, software or both (default)")
    parser.add_argument("--utility", help="the utility's executable (default: from the build folder)")
    parser.add_argument("--reference", help="the reference window (default: from the build folder)")
    parser.add_argument("--utility-name", default="utility, home page", help="the utility's row in the table")
    parser.add_argument("--reference-name", default="bare Controls window (reference)",
                        help="the reference's row in the table (another build of the utility, say)")
    args = parser.parse_args()
    args.build = os.path.abspath(args.build)
    args.runs = max(10, args.runs)
    args.utility = args.utility or os.path.join(args.build, "bin", "Orva " + orvatest.APP_TITLE)
    args.reference = args.reference or os.path.join(args.build, "bench", "startup", "bench_bare_window")
    args.renderers = [r for r in args.renderers.split(",") if r]
    for name in args.renderers:
        if name not in RENDERERS:
            parser.error("unknown renderer " + name)
    for path in (args.utility, args.reference):
        if not os.access(path, os.X_OK):
            parser.error("not built: " + path)
    return args


def resident_kib(pid):
    with open("/proc/%d/status" % pid) as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    raise RuntimeError("no VmRSS for %d" % pid)


def one_start(program, home, extra):
    """(first frame in ms from the launch, processor ms until then, resident
    memory in KiB)."""
    env = orvatest.environment(home, ORVA_FIRST_FRAME_LOG="1", **extra)
    launched = time.monotonic() * 1000.0
    run = orvatest.Program([program], env=env, name=os.path.basename(program))
    try:
        if not run.log_within("first frame at monotonic", 30):
            raise RuntimeError("%s reported no first frame:\n%s" % (program, run.tail()))
        frame = FIRST_FRAME.search(run.text())
        first, cpu = float(frame.group(1)) - launched, float(frame.group(2))
        time.sleep(SETTLE)
        if not run.running():
            raise RuntimeError("%s ended after its first frame:\n%s" % (program, run.tail()))
        return first, cpu, resident_kib(run.pid)
    finally:
        run.stop()


def measure(args, renderer, home):
    label, extra = RENDERERS[renderer]
    programs = [("utility", args.utility), ("reference", args.reference)]
    for _ in range(2):
        for _, path in programs:
            one_start(path, home, extra)
    results = {name: ([], [], []) for name, _ in programs}
    for round_ in range(args.runs):
        for name, path in (programs if round_ % 2 == 0 else programs[::-1]):
            for column, value in zip(results[name], one_start(path, home, extra)):
                column.append(value)
    return label, results


def quartiles(values):
    """(first quartile, third quartile) of the values."""
    q = statistics.quantiles(values, n=4)
    return q[0], q[2]


def report(label, runs, results, names):
    medians = {name: [statistics.median(c) for c in columns] for name, columns in results.items()}
    util_first, util_cpu, util_rss = medians["utility"]
    ref_first, ref_cpu, ref_rss = medians["reference"]
    print("%s renderer, medians of %d starts each (the spread: first to third quartile)" % (label, runs))
    print("  %-34s %11s %11s %12s" % ("", "first frame", "cpu to it", "resident"))
    row = "  %-34s %8.1f ms %8.1f ms %8.1f MiB"
    spread = "  %-34s %11s %11s %12s"
    for name, title in (("reference", names[1]), ("utility", names[0])):
        first, cpu, rss = medians[name]
        print(row % (title, first, cpu, rss / 1024.0))
        (f1, f3), (c1, c3), (r1, r3) = (quartiles(c) for c in results[name])
        print(spread % ("", "%.0f-%.0f" % (f1, f3), "%.0f-%.0f" % (c1, c3), "%.1f-%.1f" % (r1 / 1024.0, r3 / 1024.0)))
    print("  %-34s %10.2fx %10.2fx %11.2fx" % ("utility / reference", util_first / ref_first,
                                              util_cpu / ref_cpu, util_rss / ref_rss))
    sys.stdout.flush()


def inner(args):
    with orvatest.private_home(prefix="orva-bench-") as home:
        for renderer in args.renderers:
            label, results = measure(args, renderer, home)
            report(label, args.runs, results, (args.utility_name, args.reference_name))


def main():
    args = arguments()
    if os.environ.get(STAGE) == "inner":
        inner(args)
        return 0
    # Outer call: again, on a private Xvfb under the virtual switch.
    env = dict(os.environ, **{STAGE: "inner"})
    command = [os.path.join(args.build, "bin", "virtual-switch"), "--quiet", "--firmware", "1061", "--",
               os.path.join(TOP, "tests", "xvfb.sh"), "1920x1080", "--",
               sys.executable, os.path.abspath(__file__)] + sys.argv[1:]
    return subprocess.call(command, env=env)


if __name__ == "__main__":
    sys.exit(main())
