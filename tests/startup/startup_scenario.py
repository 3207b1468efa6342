#!/usr/bin/env python3
"""Start-up of the real utility, driven from outside as a user would.

Runs inside tests/xvfb.sh (and, for the firmware cases, under the virtual
switch). The executable comes from $ORVA_APP. Each scenario uses a fresh
temporary HOME.

  startup_scenario.py screen EXPECTED_SCREEN      main.qml or foreword.qml
  startup_scenario.py gate refuse|run             firmware gate outcome
  startup_scenario.py language STORED CATALOGUE   stored "language" value
  startup_scenario.py second-instance             a second start is refused
  startup_scenario.py software-renderer           no OpenGL: still starts
  startup_scenario.py squatted-socket             a socket of the name in the
                                                  temporary folder is not ours
  startup_scenario.py fifo-profile                a FIFO in the recent list is
                                                  refused at once
  startup_scenario.py full-disk                   a save that cannot be written
                                                  keeps the old profile ($ORVA_CLI)
"""

import json
import os
import resource
import signal
import socket
import subprocess
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
import orva_driver  # noqa: E402  (the e2e scenarios' way of driving the utility)

APP = os.environ["ORVA_APP"]
# The names the build gives the utility (the settings, data and socket places).
ORGANISATION = os.environ["ORVA_ORGANISATION"]
NAME = os.environ["ORVA_APPLICATION"]


def fail(message):
    print("FAIL:", message)
    sys.exit(1)


def environment(home):
    env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
               XDG_DATA_HOME=os.path.join(home, ".local/share"),
               XDG_RUNTIME_DIR=os.path.join(home, "runtime"))
    os.makedirs(env["XDG_RUNTIME_DIR"], mode=0o700, exist_ok=True)
    return env


class Utility:
    def __init__(self, home, log_name="utility.log"):
        self.log_path = os.path.join(home, log_name)
        env = environment(home)
        env.pop("QT_MESSAGE_PATTERN", None)
        self.log = open(self.log_path, "w")
        self.process = subprocess.Popen([APP], env=env, stdout=self.log, stderr=subprocess.STDOUT)

    def text(self):
        with open(self.log_path, errors="replace") as f:
            return f.read()

    def wait_for_log(self, needle, timeout=15):
        deadline = time.time() + timeout
        while time.time() < deadline:
            if needle in self.text():
                return True
            if self.process.poll() is not None:
                return needle in self.text()
            time.sleep(0.1)
        return False

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        self.log.close()


def windows():
    """(id, width, height) of every top-level window of the utility."""
    # Every window, then by name: a search by name alone misses some.
    out = subprocess.run(["xdotool", "search", "--name", ""], capture_output=True, text=True).stdout
    found = []
    for wid in out.split():
        title = subprocess.run(["xdotool", "getwindowname", wid], capture_output=True, text=True).stdout.strip()
        if title != NAME:
            continue
        geometry = subprocess.run(["xdotool", "getwindowgeometry", wid], capture_output=True, text=True).stdout
        size = [line for line in geometry.splitlines() if "Geometry:" in line]
        if not size:
            continue
        w, h = size[0].split("Geometry:")[1].strip().split("x")
        found.append((wid, int(w), int(h)))
    return found


def message_box(timeout=15):
    """Waits for a small top-level window of the utility: the message box."""
    deadline = time.time() + timeout
    while time.time() < deadline:
        boxes = [w for w in windows() if 100 < w[1] < 600 and 60 < w[2] < 400]
        if boxes:
            return boxes[0][0]
        time.sleep(0.2)
    return None


def press_ok(window):
    subprocess.run(["xdotool", "windowfocus", "--sync", window], check=False)
    subprocess.run(["xdotool", "key", "--clearmodifiers", "Return"], check=True)


def screen(home, expected):
    app = Utility(home)
    try:
        if not app.wait_for_log("- loading"):
            fail("no screen was loaded:\n" + app.text())
        line = [l for l in app.text().splitlines() if "- loading" in l][0]
        if not line.endswith("qrc:/Qml/" + expected):
            fail("expected %s, got: %s" % (expected, line))
        if app.process.poll() is not None:
            fail("the utility ended early")
    finally:
        app.stop()


def software_renderer(home):
    """Without OpenGL the utility falls back to the software renderer."""
    os.environ["QT_XCB_GL_INTEGRATION"] = "none"
    app = Utility(home)
    try:
        if not app.wait_for_log("- loading"):
            fail("no screen was loaded:\n" + app.text())
        if "using the software renderer" not in app.text():
            fail("the software renderer was not chosen:\n" + app.text())
        time.sleep(1.5)
        if app.process.poll() is not None:
            fail("the utility ended:\n" + app.text())
        if not [w for w in windows() if (w[1], w[2]) == (1280, 720)]:
            fail("no 1280 x 720 window")
    finally:
        app.stop()


def gate(home, outcome):
    app = Utility(home)
    try:
        if not app.wait_for_log("get m_version"):
            fail("the switch was not asked for its version:\n" + app.text())
        if outcome == "run":
            time.sleep(2)
            if app.process.poll() is not None:
                fail("the utility ended although the firmware is not newer:\n" + app.text())
            if message_box(timeout=1):
                fail("a message box was shown")
            return
        box = message_box()
        if not box:
            fail("no message box for newer firmware")
        if app.process.poll() is not None:
            fail("the utility ended before the box was dismissed")
        press_ok(box)
        try:
            status = app.process.wait(10)
        except subprocess.TimeoutExpired:
            fail("the utility did not end after the box")
        if status != 0:
            fail("exit status %d" % status)
    finally:
        app.stop()


def language(home, stored, catalogue):
    if stored == "<empty>":
        stored = ""
    if stored != "<absent>":
        folder = os.path.join(home, ".config", ORGANISATION)
        os.makedirs(folder)
        with open(os.path.join(folder, NAME + ".conf"), "w") as f:
            f.write("[General]\nlanguage=%s\n" % stored)
    app = Utility(home)
    try:
        if not app.wait_for_log("catalogue"):
            fail("no language was applied:\n" + app.text())
        first = [l for l in app.text().splitlines() if "catalogue" in l][0]
        if not first.endswith("/lang/" + catalogue):
            fail("expected %s, got: %s" % (catalogue, first))
    finally:
        app.stop()


def second_instance(home):
    first = Utility(home, "first.log")
    try:
        if not first.wait_for_log("- loading"):
            fail("the first instance did not start:\n" + first.text())
        second = Utility(home, "second.log")
        try:
            box = message_box()
            if not box:
                fail("the second start showed no message box:\n" + second.text())
            if "- loading" in second.text():
                fail("the second instance loaded a screen")
            press_ok(box)
            try:
                status = second.process.wait(10)
            except subprocess.TimeoutExpired:
                fail("the second instance did not end")
            if status != 0:
                fail("the second instance ended with %d" % status)
            if "Have already connected to server." not in second.text():
                fail("the second instance did not reach the first")
        finally:
            second.stop()
        time.sleep(1.5)
        if first.process.poll() is not None:
            fail("the first instance ended")
        if "The value is: " not in first.text():
            fail("the first instance did not hear the second")
    finally:
        first.stop()


SERVER_NAME = ORGANISATION + NAME


def squatted_socket(home):
    """Another program listening on the name in the shared temporary folder
    neither stops the start nor hears from it."""
    squatter = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    squatter.bind(os.path.join(os.environ["TMPDIR"], SERVER_NAME))
    squatter.listen(5)
    squatter.setblocking(False)
    app = Utility(home)
    try:
        if not app.wait_for_log("- loading qrc:/Qml/main.qml"):
            fail("the utility did not load its main window:\n" + app.text())
        time.sleep(1.5)
        if app.process.poll() is not None:
            fail("the utility ended:\n" + app.text())
        if message_box(timeout=1):
            fail("a message box was shown")
        try:
            squatter.accept()
            fail("the utility connected to the socket in the temporary folder")
        except BlockingIOError:
            pass
    finally:
        app.stop()
        squatter.close()


def seed_recent(home, path):
    """Puts `path` at the top of the recent list before the utility starts."""
    conf = os.path.join(home, ".config", ORGANISATION, NAME + ".conf")
    os.makedirs(os.path.dirname(conf), exist_ok=True)
    recent = json.dumps({"filelist": [{"path": "file://" + path}]}, separators=(",", ":"))
    quoted = '"%s"' % recent.replace("\\", "\\\\").replace('"', '\\"')
    with open(conf, "w") as f:
        f.write("[General]\nfile-recent=%s\n" % quoted)


def driver_ready():
    missing = orva_driver.missing_tools()
    if missing:
        print("SKIP: missing " + ", ".join(missing))
        sys.exit(77)


def dismiss_alert():
    orva_driver.click(*orva_driver.ALERT_OK)
    orva_driver.wait_no_dialog()


def fifo_profile(home):
    """A FIFO opened from the recent list is refused at once: the window
    shows "The file is invalid." (the failure alert) and stays usable."""
    driver_ready()
    fifo = os.path.join(home, "layout.dl")
    os.mkfifo(fifo)
    seed_recent(home, fifo)
    app = orva_driver.Utility(home)
    try:
        orva_driver.wait_home(app)
        start = time.monotonic()
        orva_driver.double_click(*orva_driver.RECENT_ROW_1)
        orva_driver.wait_dialog("alert-failure", timeout=10)
        print("FIFO refused, failure alert shown after %.2f s (screen polling included)" % (time.monotonic() - start))
        app.wait_for_log("is refused", timeout=2)
        dismiss_alert()
        if not orva_driver.on_home_page(orva_driver.Frame()):
            fail("the home page is not shown after the alert")
    finally:
        app.stop()


class LimitedUtility:
    """The utility, which can be given a limit on the size of every file it
    writes, as on a full disk (the signal for it ignored, so writes fail with
    EFBIG). Its log goes through a pipe, which the limit does not touch."""

    def __init__(self, home):
        env = environment(home)
        env.pop("QT_MESSAGE_PATTERN", None)
        self.process = subprocess.Popen([APP], env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                                        preexec_fn=lambda: signal.signal(signal.SIGXFSZ, signal.SIG_IGN))
        self.lines = []
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()

    def _read(self):
        for line in self.process.stdout:
            self.lines.append(line.decode(errors="replace"))

    def text(self):
        return "".join(self.lines)

    def tail(self, lines=25):
        return "".join(self.lines[-lines:])

    def wait_for_log(self, needle, timeout=15):
        deadline = time.time() + timeout
        while time.time() < deadline:
            if needle in self.text():
                return
            if self.process.poll() is not None:
                break
            time.sleep(0.1)
        fail("no log line %r:\n%s" % (needle, self.tail()))

    def limit_file_size(self, size):
        hard = resource.prlimit(self.process.pid, resource.RLIMIT_FSIZE)[1]
        resource.prlimit(self.process.pid, resource.RLIMIT_FSIZE, (size, hard))

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()


def full_disk(home):
    """Saving over an opened profile when nothing more can be written: the
    failure alert ("Failed to save data."), the old file as it was, and no
    work file left behind."""
    driver_ready()
    document = os.path.join(home, "example.json")
    with open(document, "w") as f:
        f.write('[{"acceleration":"1","speed":"5","position":"4","monitorlist":'
                '[{"row":"2","col":"3","width":"1920","height":"1080","portnum":"1"}]}]')
    target = os.path.join(home, "kept.dl")
    made = subprocess.run([os.environ["ORVA_CLI"], "import", document, target], capture_output=True, text=True)
    if made.returncode != 0:
        fail("rv480dl import: " + made.stderr)
    with open(target, "rb") as f:
        old = f.read()
    seed_recent(home, target)

    app = LimitedUtility(home)
    try:
        orva_driver.wait_home(app)
        orva_driver.double_click(*orva_driver.RECENT_ROW_1)
        orva_driver.wait_editor(app)
        orva_driver.park_pointer()
        # From now on no file of the utility grows beyond 64 bytes.
        app.limit_file_size(64)
        # "Save to local", then "Save" (to the opened file) on the right.
        orva_driver.click(*orva_driver.SAVE_LOCAL)
        orva_driver.wait_dialog("confirm")
        orva_driver.click(*orva_driver.CONFIRM_RIGHT)
        orva_driver.wait_dialog("alert-failure")
        with open(target, "rb") as f:
            if f.read() != old:
                fail("the profile changed although the save failed")
        data = os.path.join(home, ".local/share", ORGANISATION, NAME)
        left = os.listdir(data) if os.path.isdir(data) else []
        if left:
            fail("work files left behind: %s" % left)
        dismiss_alert()
    finally:
        app.stop()


def main():
    scenario, args = sys.argv[1], sys.argv[2:]
    with tempfile.TemporaryDirectory() as home:
        # The single-instance socket lives in TMPDIR: keep it private.
        os.environ["TMPDIR"] = home
        if scenario == "screen":
            screen(home, *args)
        elif scenario == "gate":
            gate(home, *args)
        elif scenario == "language":
            language(home, *args)
        elif scenario == "software-renderer":
            software_renderer(home)
        elif scenario == "second-instance":
            second_instance(home)
        elif scenario == "squatted-socket":
            squatted_socket(home)
        elif scenario == "fifo-profile":
            fifo_profile(home)
        elif scenario == "full-disk":
            full_disk(home)
        else:
            fail("unknown scenario " + scenario)
    print("PASS:", scenario, *args)


if __name__ == "__main__":
    main()
