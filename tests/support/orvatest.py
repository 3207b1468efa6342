# SPDX-FileCopyrightText: The RV480DL utility authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Running the utility and the command-line tool from the Python tests.

One place for what every driver needs around the program under test:

  - a private HOME, XDG folders and TMPDIR (the single-instance socket lives
    in TMPDIR), so that runs never see each other's settings;
  - starting a program with its output collected line by line, waiting for a
    line of it with a deadline, and stopping it on one path that ends in
    SIGKILL (a process stuck in a stalled transfer of the emulated switch
    does not answer SIGTERM);
  - the command-line tool run once, optionally under the virtual switch;
  - the top-level windows of the X display (xdotool), and waiting for one.

The tests run under tests/xvfb.sh, which provides the display; the virtual
switch wraps either the whole test (it passes its emulation to every child)
or one run of the tool (see switched()).

Scripts put this folder on their path themselves (relative to their own
place), so they run the same from ctest and from the screenshot tools.
"""

import atexit
import faulthandler
import json
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time

# The names the build gives the utility (window title, settings, data and
# socket places): ctest hands them over; scripts run by hand get the same.
ORGANISATION = os.environ.get("ORVA_ORGANISATION", "ORVA")
APP_TITLE = os.environ.get("ORVA_APPLICATION", "RV480DL Driftway Switching Utility")
# The interface languages in the language list's order (catalogue stem,
# language code, name shown), from their one list.
with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data", "languages.json"),
          encoding="utf-8") as _languages:
    LANGUAGES = json.load(_languages)["languages"]
# Exit status ctest reads as "skipped": no Xvfb, or no emulation possible.
SKIP = 77
# How long a program has to end after SIGTERM before it is killed.
TERM_GRACE = 5.0


class Failure(Exception):
    """A check of a test failed; the message says what was expected."""


def fail(message):
    raise Failure(message)


# ---------------------------------------------------------------------------
# What the tests need from Debian
# ---------------------------------------------------------------------------

PROGRAMS_TABLE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "programs.txt")


def packages():
    """{what: Debian package} from programs.txt: the programs, modules and
    files the tests need."""
    table = {}
    with open(PROGRAMS_TABLE) as f:
        for line in f:
            fields = line.split("#", 1)[0].split()
            if fields:
                table[fields[0]] = fields[1]
    return table


def missing_package(what):
    """Ends the test as failed (status 1) because `what`, an entry of
    programs.txt, is not on this machine; names its Debian package. A skip
    would let a machine without the package read as green."""
    package = packages().get(what, "that provides it")
    print("FAIL: %s is missing: install the Debian package %s "
          "(`make deps` installs every package the tests need)" % (what, package))
    sys.exit(1)


def require(*programs):
    """Fails the test unless every program is on PATH (see missing_package)."""
    for program in programs:
        if shutil.which(program) is None:
            missing_package(program)


def wait_until(condition, timeout, what, interval=0.05):
    """Polls condition() until it returns something true and returns that;
    raises Failure after timeout seconds."""
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            fail("timed out after %.1f s waiting for %s" % (timeout, what))
        time.sleep(interval)


# ---------------------------------------------------------------------------
# Private folders
# ---------------------------------------------------------------------------

def environment(home, **extra):
    """os.environ with HOME, the XDG folders and TMPDIR inside `home`."""
    env = dict(os.environ, HOME=home, TMPDIR=home,
               XDG_CONFIG_HOME=os.path.join(home, ".config"),
               XDG_DATA_HOME=os.path.join(home, ".local", "share"),
               XDG_RUNTIME_DIR=os.path.join(home, "runtime"))
    os.makedirs(env["XDG_RUNTIME_DIR"], mode=0o700, exist_ok=True)
    env.update(extra)
    return env


class private_home:
    """A temporary folder used as HOME and TMPDIR, removed afterwards.

    With `export=True` this process's own TMPDIR points there as well, so
    that everything it starts shares the private single-instance socket."""

    def __init__(self, prefix="orva-test-", export=True):
        self._dir = tempfile.TemporaryDirectory(prefix=prefix)
        self._export = export
        self._old = None

    def __enter__(self):
        home = self._dir.name
        if self._export:
            self._old = os.environ.get("TMPDIR")
            os.environ["TMPDIR"] = home
        return home

    def __exit__(self, *exc):
        stop_all()
        if self._export:
            if self._old is None:
                os.environ.pop("TMPDIR", None)
            else:
                os.environ["TMPDIR"] = self._old
        self._dir.cleanup()
        return False


def print_logs(home):
    """The last lines of every log a scenario left in its home."""
    for log in sorted(f for f in os.listdir(home) if f.endswith(".log")):
        with open(os.path.join(home, log), errors="replace") as f:
            print("---- %s (last lines)\n%s" % (log, "\n".join(f.read().splitlines()[-30:])))


# A scenario still running after this many seconds is stuck: it is ended
# with a failure that shows where it waited, before the test's own time
# limit (ctest's TIMEOUT, which prints nothing of it) runs out.
SCENARIO_LIMIT = float(os.environ.get("ORVA_SCENARIO_LIMIT", "80"))


def _stuck(name, home, limit):
    print("FAIL: %s: still running after %.0f s; where it waits:" % (name, limit))
    sys.stdout.flush()
    faulthandler.dump_traceback(file=sys.stdout, all_threads=True)
    print_logs(home)
    sys.stdout.flush()
    stop_all()
    os._exit(1)


def run_scenario(name, scenario, prefix):
    """Runs `scenario(home)` in a private home and returns the exit status:
    0 when it passes; 1 on a Failure, printed with the last lines of every
    log the scenario left in its home, or when it is stuck (see
    SCENARIO_LIMIT)."""
    started = time.time()
    with private_home(prefix=prefix) as home:
        watchdog = threading.Timer(SCENARIO_LIMIT, _stuck, (name, home, SCENARIO_LIMIT))
        watchdog.daemon = True
        watchdog.start()
        try:
            scenario(home)
        except Failure as e:
            print("FAIL: %s: %s" % (name, e))
            print_logs(home)
            return 1
        finally:
            watchdog.cancel()
    print("PASS: %s (%.1f s)" % (name, time.time() - started))
    return 0


# ---------------------------------------------------------------------------
# A running program
# ---------------------------------------------------------------------------

_running = []


def stop_all():
    """Stops every program started here that still runs."""
    for program in list(_running):
        program.stop()


atexit.register(stop_all)


class Program:
    """One run of a program; standard output and error are collected line by
    line (and copied to `log_path` when given).

    The output goes through a pipe, so that limits on the size of the files
    the program writes do not touch its log."""

    def __init__(self, command, env=None, log_path=None, preexec_fn=None, name=None, cwd=None):
        self.name = name or os.path.basename(command[0])
        self.log_path = log_path
        self._log = open(log_path, "w") if log_path else None
        self._lines = []
        self._changed = threading.Condition()
        self.mark = 0
        # A group of its own, so that stopping reaches whatever it started.
        self.process = subprocess.Popen(command, env=env, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                                        stderr=subprocess.STDOUT, preexec_fn=preexec_fn, start_new_session=True,
                                        cwd=cwd)
        self._reader = threading.Thread(target=self._read, daemon=True)
        self._reader.start()
        _running.append(self)

    def _read(self):
        for raw in self.process.stdout:
            line = raw.decode(errors="replace")
            with self._changed:
                self._lines.append(line)
                if self._log:
                    self._log.write(line)
                    self._log.flush()
                self._changed.notify_all()
        with self._changed:
            self._changed.notify_all()

    @property
    def pid(self):
        return self.process.pid

    def text(self):
        with self._changed:
            return "".join(self._lines)

    def tail(self, lines=25):
        with self._changed:
            return "".join(self._lines[-lines:]).rstrip("\n")

    def set_mark(self):
        """Later waits only look at what is logged from now on."""
        self.mark = len(self.text())

    def since_mark(self):
        return self.text()[self.mark:]

    def running(self):
        return self.process.poll() is None

    def _seen(self, needle, since_mark):
        return needle in (self.since_mark() if since_mark else self.text())

    def log_within(self, needle, timeout, since_mark=True):
        """True once `needle` is logged (after the mark); False when the
        program ends or `timeout` passes without it."""
        deadline = time.monotonic() + timeout
        with self._changed:
            while True:
                if self._seen(needle, since_mark):
                    return True
                left = deadline - time.monotonic()
                if left <= 0 or not self._reader.is_alive():
                    return self._seen(needle, since_mark)
                self._changed.wait(min(left, 0.5))

    def wait_for_log(self, needle, timeout=15, since_mark=True):
        """Waits for `needle` in the log (after the mark); raises Failure
        when the program ends or the deadline passes first."""
        if self.log_within(needle, timeout, since_mark):
            return
        # The output ends while the program is still being torn down: give
        # it a moment to be reaped, so that an end is reported as one.
        if not self._reader.is_alive():
            try:
                self.process.wait(TERM_GRACE)
            except subprocess.TimeoutExpired:
                pass
        if not self.running():
            fail("%s ended (status %s) while waiting for %r:\n%s"
                 % (self.name, self.process.returncode, needle, self.tail()))
        fail("timed out after %.1f s waiting for the log line %r:\n%s" % (timeout, needle, self.tail()))

    def wait_exit(self, timeout=10):
        """The exit status; raises Failure if the program still runs after timeout."""
        try:
            return self.process.wait(timeout)
        except subprocess.TimeoutExpired:
            fail("%s did not end within %.0f s" % (self.name, timeout))

    def _signal_group(self, number):
        try:
            os.killpg(self.process.pid, number)
        except ProcessLookupError:
            pass

    def stop(self, grace=TERM_GRACE):
        """Ends the program and what it started: SIGTERM, then SIGKILL after
        `grace` seconds. Returns True when it was still running. Safe to
        call more than once."""
        alive = self.process.poll() is None
        if alive:
            self._signal_group(signal.SIGTERM)
            try:
                self.process.wait(grace)
            except subprocess.TimeoutExpired:
                self._signal_group(signal.SIGKILL)
                self.process.wait()
        # Anything of its group still holding the output open goes as well.
        self._signal_group(signal.SIGKILL)
        self._reader.join(5)
        if self._log and not self._log.closed:
            with self._changed:
                self._log.close()
        if self in _running:
            _running.remove(self)
        return alive

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.stop()
        return False


def start_app(app, home, log_name="utility.log", message_pattern=None, env=None, preexec_fn=None, args=(),
              cwd=None):
    """The utility `app` with the private folders of `home`; its log is kept
    as home/log_name. `message_pattern` replaces Qt's message pattern (None:
    the program's own); `args` follow the program on its command line, and
    `cwd` is the folder it starts in (None: this process's)."""
    env = dict(env) if env is not None else environment(home)
    if message_pattern is None:
        env.pop("QT_MESSAGE_PATTERN", None)
    else:
        env["QT_MESSAGE_PATTERN"] = message_pattern
    return Program([app] + list(args), env=env, log_path=os.path.join(home, log_name), preexec_fn=preexec_fn,
                   name="the utility", cwd=cwd)


# ---------------------------------------------------------------------------
# The command-line tool
# ---------------------------------------------------------------------------

def switched(vswitch, options, command):
    """`command` run under the virtual switch with `options` (quiet)."""
    return [vswitch, "--quiet"] + list(options) + ["--"] + list(command)


def run_tool(command, vswitch=None, switch=None, timeout=60, **kwargs):
    """Runs `command` to its end and returns the CompletedProcess (text).

    With `switch` (a list of the virtual switch's options) it runs under the
    virtual switch `vswitch`; when the switch cannot be emulated here, the
    test is skipped (exit status 77)."""
    if switch is not None:
        command = switched(vswitch, switch, command)
    kwargs.setdefault("capture_output", True)
    result = subprocess.run(command, text=True, timeout=timeout, **kwargs)
    if switch is not None and result.returncode == SKIP:
        print("the virtual switch cannot run here:\n" + result.stderr)
        sys.exit(SKIP)
    return result


def check(failures, condition, what, result=None):
    """Notes a failed check (with the run's exit status and output when
    `result`, a finished run, is given) in `failures`; returns `condition`."""
    if condition:
        return True
    text = "FAIL: " + what
    if result is not None:
        text += "\n  exit %d\n  stderr: %s\n  stdout: %s" % (result.returncode, result.stderr.strip(),
                                                           (result.stdout or "").strip())
    print(text)
    failures.append(what)
    return False


def run_checks(tests, failures, make=lambda folder: folder):
    """Runs each test function on `make` of a fresh temporary folder; the
    tests append what failed to `failures`. Returns the exit status."""
    for test in tests:
        with tempfile.TemporaryDirectory() as tmp:
            print("--", test.__name__)
            test(make(tmp))
    if failures:
        print("%d check(s) failed" % len(failures))
        return 1
    print("all checks passed")
    return 0


class Measured:
    """The end of a run of run_measured(): exit status (None when it was
    stopped at its deadline), standard output and error as text, seconds,
    peak resident memory in KiB."""

    def __init__(self, returncode, stdout, stderr, seconds, peak_kib):
        self.returncode = returncode
        self.stdout = stdout
        self.stderr = stderr
        self.seconds = seconds
        self.peak_kib = peak_kib


def run_measured(command, timeout, stdin=None, env=None, preexec_fn=None):
    """Runs `command` to its end, or kills it after `timeout` seconds, and
    measures its peak memory (the kernel's count for that one process)."""
    with tempfile.TemporaryFile() as out, tempfile.TemporaryFile() as err:
        start = time.monotonic()
        process = subprocess.Popen(command, stdin=stdin if stdin is not None else subprocess.DEVNULL, stdout=out,
                                   stderr=err, env=env, preexec_fn=preexec_fn)
        deadline = start + timeout
        killed = False
        while True:
            pid, status, usage = os.wait4(process.pid, os.WNOHANG)
            if pid == process.pid:
                break
            if not killed and time.monotonic() > deadline:
                process.kill()
                killed = True
            time.sleep(0.005)
        seconds = time.monotonic() - start
        # Reaped here: the Popen object must not wait for it again.
        process.returncode = os.waitstatus_to_exitcode(status)
        out.seek(0)
        err.seek(0)
        return Measured(None if killed else process.returncode, out.read().decode(errors="replace"),
                        err.read().decode(errors="replace"), seconds, usage.ru_maxrss)


# ---------------------------------------------------------------------------
# Windows of the X display
# ---------------------------------------------------------------------------

def have_xdotool():
    return shutil.which("xdotool") is not None and bool(os.environ.get("DISPLAY"))


def xdo(*args):
    return subprocess.run(["xdotool"] + [str(a) for a in args], capture_output=True, text=True).stdout


class Window(tuple):
    """(id, title, x, y, width, height) of a top-level window."""
    __slots__ = ()

    def __new__(cls, wid, title, x, y, width, height):
        return tuple.__new__(cls, (wid, title, x, y, width, height))

    wid = property(lambda self: self[0])
    title = property(lambda self: self[1])
    width = property(lambda self: self[4])
    height = property(lambda self: self[5])


def windows(title=None, visible=False):
    """The top-level windows, those of `title` only when given.

    Every window is listed and then filtered here: xdotool's own name filter
    misses the utility's frameless window. `visible` keeps mapped ones only."""
    search = ["search"] + (["--onlyvisible"] if visible else []) + ["--name", ""]
    found = []
    for wid in xdo(*search).split():
        name = xdo("getwindowname", wid).strip()
        if title is not None and name != title:
            continue
        x = y = w = h = -1
        for line in xdo("getwindowgeometry", wid).splitlines():
            line = line.strip()
            if line.startswith("Position:"):
                x, y = [int(v) for v in line.split()[1].split(",")]
            elif line.startswith("Geometry:"):
                w, h = [int(v) for v in line.split()[1].split("x")]
        if w < 0 and not visible:
            continue
        found.append(Window(wid, name, x, y, w, h))
    return found


def is_message_box(window):
    """The utility's message boxes: small top-level windows of its title."""
    return 100 < window.width < 600 and 60 < window.height < 400


def wait_window(predicate, timeout, what, title=APP_TITLE, visible=False, program=None):
    """The first window of `title` for which predicate(window) holds; raises
    Failure after timeout, or at once when `program` ends before."""
    def find():
        if program is not None and not program.running():
            fail("%s ended (status %s) while waiting for %s:\n%s"
                 % (program.name, program.process.returncode, what, program.tail()))
        return [w for w in windows(title, visible) if predicate(w)]
    return wait_until(find, timeout, what)[0]


def message_boxes(title=APP_TITLE):
    return [w for w in windows(title) if is_message_box(w)]


def press_return(window):
    """Focuses `window` and presses Return in it (the default button)."""
    xdo("windowfocus", "--sync", window.wid)
    xdo("key", "--clearmodifiers", "Return")


def confirm_box(window, process, what, timeout=10):
    """Presses Return in the message box `window` and expects `process` (a
    Popen; `what` names it) to end with status 0 within `timeout` seconds.
    A key that comes while the box is mapped but before Qt has given it the
    keyboard goes nowhere (seen on a loaded machine), so Return is pressed
    again every 2 s while the box is still there."""
    deadline = time.monotonic() + timeout
    status = None
    while status is None:
        press_return(window)
        try:
            status = process.wait(min(2, max(0.1, deadline - time.monotonic())))
            break
        except subprocess.TimeoutExpired:
            pass
        if time.monotonic() >= deadline:
            break
        if not any(w.wid == window.wid for w in windows(APP_TITLE, visible=True)):
            # Closed, and the process is still ending.
            try:
                status = process.wait(max(0.1, deadline - time.monotonic()))
            except subprocess.TimeoutExpired:
                pass
            break
    if status is None:
        fail("%s did not end after its box" % what)
    if status != 0:
        fail("%s ended with status %d after its box" % (what, status))
