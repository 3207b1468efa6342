#!/usr/bin/env python3

# SPDX-FileCopyrightText: The RV480DL utility authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Start-up of the real utility, driven from outside as a user would.

Runs inside tests/xvfb.sh (and, for the firmware cases, under the virtual
switch). The executable comes from $ORVA_APP. Each scenario uses a fresh
temporary HOME.

  startup_scenario.py screen EXPECTED_SCREEN      main.qml or foreword.qml
  startup_scenario.py scaled xft|env SCALE EXPECTED_SCREEN WIDTH HEIGHT
                                                  the same on a dense screen; the
                                                  window's size in device pixels
  startup_scenario.py gate refuse|run             firmware gate outcome
  startup_scenario.py language STORED CATALOGUE   stored "language" value
  startup_scenario.py second-instance             a second start is refused
  startup_scenario.py software-renderer           no OpenGL: still starts
  startup_scenario.py opengl-surface              with OpenGL: Qt Quick gets the
                                                  depth and stencil buffers it
                                                  draws with
  startup_scenario.py drag                        a header drag moves the window
                                                  (no window manager: by hand)
  startup_scenario.py squatted-socket             a socket of the name in the
                                                  temporary folder is not ours
  startup_scenario.py fifo-profile                a FIFO in the recent list is
                                                  refused at once
  startup_scenario.py full-disk                   a save that cannot be written
                                                  keeps the old profile ($ORVA_CLI)
  startup_scenario.py open-after-notice           a profile on the command line
                                                  opens once the main window has
                                                  replaced the small-screen notice
  startup_scenario.py query-after-frame           the switch is asked after the
                                                  first frame; its alert follows
  startup_scenario.py dialogs-module-on-demand    the file dialogs' module is
                                                  loaded by "Open", not at start
  startup_scenario.py compiled-screens            the screens come compiled: no
                                                  run-time compilation cache
"""

import json
import os
import resource
import signal
import socket
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
import orva_driver  # noqa: E402  (the e2e scenarios' way of driving the utility)
import orvatest  # noqa: E402
from orvatest import Failure, fail  # noqa: E402

APP = os.environ["ORVA_APP"]
# The names the build gives the utility (the settings, data and socket places).
ORGANISATION = orvatest.ORGANISATION
NAME = orvatest.APP_TITLE


def Utility(home, log_name="utility.log", **options):
    """One run of the utility with its own HOME, in the program's own log format."""
    return orvatest.start_app(APP, home, log_name, **options)


def message_box(program, timeout=15):
    """Waits for the utility's message box (a small top-level window)."""
    return orvatest.wait_window(orvatest.is_message_box, timeout, "a message box", program=program)


def expect_no_message_box():
    boxes = orvatest.message_boxes()
    if boxes:
        fail("a message box was shown: %s" % (boxes,))


def expect_running(app, what):
    if not app.running():
        fail("the utility ended %s (status %s):\n%s" % (what, app.process.returncode, app.tail()))


def screen(home, expected):
    app = Utility(home)
    try:
        if not app.log_within("- loading", 15):
            fail("no screen was loaded:\n" + app.text())
        line = [l for l in app.text().splitlines() if "- loading" in l][0]
        if not line.endswith("qrc:/Qml/" + expected):
            fail("expected %s, got: %s" % (expected, line))
        if app.process.poll() is not None:
            fail("the utility ended early")
    finally:
        app.stop()


def scaled(home, how, scale, expected, width, height):
    """The first screen and the window's size in device pixels on a dense
    screen, at the desktop's scale `scale` given `how`: "xft" as a desktop
    does on X11 (Xft.dpi of 96 x scale), "env" through QT_SCALE_FACTOR.
    Both are decided in logical pixels (device pixels / scale)."""
    env = orvatest.environment(home)
    if how == "xft":
        dpi = round(96 * float(scale))
        subprocess.run(["xprop", "-root", "-f", "RESOURCE_MANAGER", "8s", "-set", "RESOURCE_MANAGER",
                        "Xft.dpi:\t%d\n" % dpi], check=True)
    elif how == "env":
        env["QT_SCALE_FACTOR"] = scale
    else:
        fail("unknown way to scale: " + how)
    for name in ("QT_SCREEN_SCALE_FACTORS", "QT_AUTO_SCREEN_SCALE_FACTOR", "QT_ENABLE_HIGHDPI_SCALING"):
        env.pop(name, None)
    app = orvatest.start_app(APP, home, env=env)
    try:
        if not app.log_within("- loading", 15):
            fail("no screen was loaded:\n" + app.text())
        line = [l for l in app.text().splitlines() if "- loading" in l][0]
        if not line.endswith("qrc:/Qml/" + expected):
            fail("expected %s, got: %s" % (expected, line))
        size = (int(width), int(height))
        try:
            orvatest.wait_window(lambda w: (w.width, w.height) == size, 15, "a %d x %d window" % size,
                                 visible=True, program=app)
        except Failure:
            fail("no window of %d x %d device pixels; windows: %s\n%s"
                 % (size + (orvatest.windows(NAME, visible=True), app.tail())))
        expect_running(app, "after showing its window")
    finally:
        app.stop()


def drag(home):
    """X11 without a window manager: nobody takes the move over, so the
    utility moves its window itself by the drag distance."""
    driver_ready()
    app = Utility(home)
    try:
        orva_driver.wait_home(app)
        xdo = orvatest.xdo
        # An empty part of the header, dragged by (100, 60) in steps.
        xdo("mousemove", "--sync", 600, 10)
        xdo("mousedown", 1)
        for step in range(1, 6):
            xdo("mousemove", "--sync", 600 + 20 * step, 10 + 12 * step)
        xdo("mouseup", 1)

        def moved():
            return [w for w in orvatest.windows(NAME, visible=True)
                    if (w.width, w.height) == (1280, 720) and (w[2], w[3]) == (100, 60)]
        try:
            orvatest.wait_until(moved, 5, "the window at (100, 60)")
        except Failure:
            fail("after a drag by (100, 60) from (0, 0) the windows are: %s" % orvatest.windows(NAME, visible=True))
        if "window drag: moved by hand" not in app.text():
            fail("the drag was not made by hand:\n" + app.tail())
        expect_running(app, "after the drag")
    finally:
        app.stop()


def software_renderer(home):
    """Without OpenGL the utility falls back to the software renderer."""
    driver_ready()
    os.environ["QT_XCB_GL_INTEGRATION"] = "none"
    app = Utility(home)
    try:
        if not app.log_within("- loading", 15):
            fail("no screen was loaded:\n" + app.text())
        if "using the software renderer" not in app.text():
            fail("the software renderer was not chosen:\n" + app.text())
        # The 1280 x 720 window shows its first frame, drawn by that renderer.
        orva_driver.wait_home(app)
        expect_running(app, "after its first frame")
    finally:
        app.stop()


def opengl_surface(home):
    """With OpenGL the transparent window's surface has an alpha channel and
    keeps the depth and stencil buffers Qt Quick draws with: the scene
    graph says at its first frame when one of them is missing."""
    driver_ready()
    app = Utility(home)
    try:
        orva_driver.wait_home(app)
        text = app.text()
        if "using the software renderer" in text:
            fail("OpenGL was not used:\n" + text)
        for warning in ("depth buffer support missing", "stencil buffer support missing"):
            if warning in text:
                fail("the scene graph warns \"%s\":\n%s" % (warning, text))
        expect_running(app, "after its first frame")
    finally:
        app.stop()


def gate(home, outcome):
    driver_ready()
    app = Utility(home)
    try:
        if not app.log_within("get m_version", 15):
            fail("the switch was not asked for its version:\n" + app.text())
        if outcome == "run":
            # The refusal's box is shown before any event is handled; once
            # the home page is drawn, a box would be there already.
            orva_driver.wait_home(app)
            expect_running(app, "although the firmware is not newer")
            expect_no_message_box()
            return
        box = message_box(app)
        expect_running(app, "before the box was dismissed")
        orvatest.confirm_box(box, app.process, "the utility")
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
        if not app.log_within("catalogue", 15):
            fail("no language was applied:\n" + app.text())
        first = [l for l in app.text().splitlines() if "catalogue" in l][0]
        if not first.endswith("/lang/" + catalogue):
            fail("expected %s, got: %s" % (catalogue, first))
    finally:
        app.stop()


def second_instance(home):
    driver_ready()
    first = Utility(home, "first.log")
    try:
        if not first.log_within("- loading", 15):
            fail("the first instance did not start:\n" + first.text())
        second = Utility(home, "second.log")
        try:
            box = message_box(second)
            if "- loading" in second.text():
                fail("the second instance loaded a screen")
            orvatest.confirm_box(box, second.process, "the second instance")
            if "Have already connected to server." not in second.text():
                fail("the second instance did not reach the first")
        finally:
            second.stop()
        if not first.log_within("The value is: ", 10):
            fail("the first instance did not hear the second:\n" + first.tail())
        # It goes on taking input after hearing the second: "New" opens the editor.
        expect_running(first, "after hearing the second")
        orva_driver.wait_home(first)
        orva_driver.click(*orva_driver.NEW_BUTTON)
        orva_driver.wait_editor(first)
        expect_running(first, "after hearing the second")
    finally:
        first.stop()


SERVER_NAME = ORGANISATION + NAME


def squatted_socket(home):
    """Another program listening on the name in the shared temporary folder
    neither stops the start nor hears from it."""
    driver_ready()
    squatter = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    squatter.bind(os.path.join(os.environ["TMPDIR"], SERVER_NAME))
    squatter.listen(5)
    squatter.setblocking(False)
    app = Utility(home)
    try:
        if not app.log_within("- loading qrc:/Qml/main.qml", 15):
            fail("the utility did not load its main window:\n" + app.text())
        # A start that reached the socket would have shown its box or
        # handed over before loading; the drawn home page shows it runs on.
        orva_driver.wait_home(app)
        expect_running(app, "beside the foreign socket")
        expect_no_message_box()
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


def one_monitor_profile(home, stem):
    """HOME/STEM.dl holding one monitor (P1, 1920 x 1080 at row 2, column 3),
    written by the command-line tool ($ORVA_CLI)."""
    document = os.path.join(home, stem + ".json")
    with open(document, "w") as f:
        f.write('[{"acceleration":"1","speed":"5","position":"4","monitorlist":'
                '[{"row":"2","col":"3","width":"1920","height":"1080","portnum":"1"}]}]')
    target = os.path.join(home, stem + ".dl")
    made = subprocess.run([os.environ["ORVA_CLI"], "import", document, target], capture_output=True, text=True)
    if made.returncode != 0:
        fail("rv480dl import: " + made.stderr)
    return target


def driver_ready():
    orva_driver.require_tools()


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
        app.log_within("is refused", timeout=2)
        dismiss_alert()
        if not orva_driver.on_home_page(orva_driver.Frame()):
            fail("the home page is not shown after the alert")
    finally:
        app.stop()


# The home page's "Open" button (40 px below "New").
OPEN_BUTTON = (orva_driver.NEW_BUTTON[0], orva_driver.NEW_BUTTON[1] + 30 + 40)


def query_after_frame(home):
    """Device enumeration and the version query wait for the first frame;
    older firmware's alert then comes into the window, as before."""
    driver_ready()
    app = Utility(home, env=orvatest.environment(home, ORVA_FIRST_FRAME_LOG="1"))
    try:
        app.wait_for_log("get m_version", 15)
        app.wait_for_log("first frame at monotonic", 15)
        lines = app.text().splitlines()
        frame = [i for i, l in enumerate(lines) if "first frame at monotonic" in l]
        device = [i for i, l in enumerate(lines) if "hid_" in l or "get m_version" in l]
        if device[0] < frame[0]:
            fail("the switch was reached before the first frame:\n" + "\n".join(lines[:frame[0] + 1]))
        orva_driver.park_pointer()
        orva_driver.wait_dialog("alert")
        dismiss_alert()
        orva_driver.wait_home(app)
        expect_running(app, "after the alert")
    finally:
        app.stop()


def mapped(app, library):
    with open("/proc/%d/maps" % app.pid) as f:
        return library in f.read()


# The QML plugins of the file dialogs, the first being the dialogs' module,
# for the Qt the utility was built with (ORVA_QT_MAJOR): Qt 5's dialogs
# module and its widgets fall-back, Qt 6's labs platform module.
DIALOG_PLUGINS = {
    "5": ("libdialogplugin.so", "libwidgetsplugin.so"),
    "6": ("libqtlabsplatformplugin.so",),
}


def dialogs_module_on_demand(home):
    """The home page is drawn without the file dialogs' module; "Open"
    loads it and opens the dialog."""
    driver_ready()
    plugins = DIALOG_PLUGINS[os.environ.get("ORVA_QT_MAJOR", "5")]
    app = Utility(home)
    try:
        orva_driver.wait_home(app)
        expect_running(app, "after its first frame")
        for library in plugins:
            if mapped(app, library):
                fail("%s is loaded before any dialog was asked for" % library)
        orva_driver.click(*OPEN_BUTTON)
        orvatest.wait_until(lambda: mapped(app, plugins[0]), 10, "the dialogs' module after \"Open\"")
        orvatest.wait_until(lambda: orva_driver.visible_windows("Select a file"), 10, "the open dialog")
    finally:
        app.stop()


def compiled_screens(home):
    """Home page and editor come from the screens compiled into the
    program: nothing is compiled at run time into the QML cache."""
    driver_ready()
    cache = os.path.join(home, ".cache")
    app = Utility(home, env=orvatest.environment(home, XDG_CACHE_HOME=cache))
    try:
        orva_driver.wait_home(app)
        orva_driver.click(*orva_driver.NEW_BUTTON)
        orva_driver.wait_editor(app)
        expect_running(app, "with the editor shown")
    finally:
        app.stop()
    compiled = []
    for folder, _, files in os.walk(cache):
        compiled += [os.path.join(folder, f) for f in files if f.endswith((".qmlc", ".jsc"))]
    if compiled:
        fail("screens were compiled at run time: %s" % compiled)


def ignore_file_size_signal():
    signal.signal(signal.SIGXFSZ, signal.SIG_IGN)


def limit_file_size(app, size):
    """From now on no file the utility writes grows beyond `size` bytes, as
    on a full disk (the signal for it ignored, so writes fail with EFBIG).
    Its log goes through a pipe, which the limit does not touch."""
    hard = resource.prlimit(app.pid, resource.RLIMIT_FSIZE)[1]
    resource.prlimit(app.pid, resource.RLIMIT_FSIZE, (size, hard))


def full_disk(home):
    """Saving over an opened profile when nothing more can be written: the
    failure alert ("Failed to save data."), the old file as it was, and no
    work file left behind."""
    driver_ready()
    target = one_monitor_profile(home, "kept")
    with open(target, "rb") as f:
        old = f.read()
    seed_recent(home, target)

    app = Utility(home, preexec_fn=ignore_file_size_signal)
    try:
        orva_driver.wait_home(app)
        orva_driver.double_click(*orva_driver.RECENT_ROW_1)
        orva_driver.wait_editor(app)
        orva_driver.park_pointer()
        # From now on no file of the utility grows beyond 64 bytes.
        limit_file_size(app, 64)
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


def recent_list_names(home, name):
    conf = os.path.join(home, ".config", ORGANISATION, NAME + ".conf")
    if not os.path.exists(conf):
        return False
    with open(conf) as f:
        return name in f.read()


def open_after_notice(home):
    """On a small screen the notice comes first; the profile named on the
    command line opens in the editor once "OK" has loaded the main window."""
    driver_ready()
    target = one_monitor_profile(home, "notice")
    app = Utility(home, args=[target])
    try:
        app.wait_for_log("- loading qrc:/Qml/foreword.qml")
        notice = orvatest.wait_window(lambda w: (w.width, w.height) == (380, 150), 15, "the small-screen notice",
                                      visible=True, program=app)
        orva_driver.wait_still((notice[2], notice[3], 380, 150))
        if recent_list_names(home, "notice.dl"):
            fail("the profile was opened behind the notice")
        # The notice's "OK": 20 px from its right and bottom edges, 65 x 30.
        orva_driver.click(notice[2] + 380 - 20 - 32, notice[3] + 150 - 20 - 15)
        # Opening it in the editor puts it at the top of the recent list.
        orva_driver.wait_until(lambda: recent_list_names(home, "notice.dl"), 15, "the profile in the editor")
        main_window = orvatest.wait_window(lambda w: (w.width, w.height) == (1280, 720), 5, "the main window",
                                           visible=True, program=app)
        # The editor's file-name strip, where the window now stands.
        strip = (main_window[2] + 10, main_window[3] + 40, 60, 12)
        orva_driver.wait_until(
            lambda: orva_driver.Frame(1439, 900).count(strip, orva_driver.near(orva_driver.NAME_STRIP, 6)) > 600,
            5, "the editor after the notice")
        expect_running(app, "after opening the profile")
    finally:
        app.stop()


def main():
    scenario, args = sys.argv[1], sys.argv[2:]
    # The single-instance socket lives in TMPDIR: keep it private.
    with orvatest.private_home(prefix="orva-startup-") as home:
        try:
            run(scenario, home, args)
        except Failure as e:
            print("FAIL:", e)
            sys.exit(1)
    print("PASS:", scenario, *args)


SCENARIOS = {
    "screen": screen,
    "scaled": scaled,
    "drag": drag,
    "gate": gate,
    "language": language,
    "software-renderer": software_renderer,
    "opengl-surface": opengl_surface,
    "second-instance": second_instance,
    "squatted-socket": squatted_socket,
    "fifo-profile": fifo_profile,
    "full-disk": full_disk,
    "open-after-notice": open_after_notice,
    "query-after-frame": query_after_frame,
    "dialogs-module-on-demand": dialogs_module_on_demand,
    "compiled-screens": compiled_screens,
}


def run(scenario, home, args):
    if scenario not in SCENARIOS:
        fail("unknown scenario " + scenario)
    SCENARIOS[scenario](home, *args)


if __name__ == "__main__":
    main()
