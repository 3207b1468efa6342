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
"""

import os
import subprocess
import sys
import tempfile
import time

APP = os.environ["ORVA_APP"]
NAME = "RV480DL Driftway Switching Utility"


def fail(message):
    print("FAIL:", message)
    sys.exit(1)


class Utility:
    def __init__(self, home, log_name="utility.log"):
        self.log_path = os.path.join(home, log_name)
        env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
                   XDG_DATA_HOME=os.path.join(home, ".local/share"))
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
        folder = os.path.join(home, ".config", "ORVA")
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
        else:
            fail("unknown scenario " + scenario)
    print("PASS:", scenario, *args)


if __name__ == "__main__":
    main()
