# SPDX-FileCopyrightText: The RV480DL utility authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Drives the real utility from outside, as a user would: xdotool for the
pointer and the keyboard, ImageMagick's import for looking at the screen.

Used by the end-to-end scenarios (e2e_scenarios.py), the start-up
scenarios and the screenshot script of the upload popup (upload_screens.py).
Runs inside tests/xvfb.sh; the executable comes from $ORVA_APP. The main
window is 1280 x 720 at the screen's top-left corner; every position below is
in screen pixels. Starting, waiting and stopping are tests/support/orvatest.py's.
"""

import ctypes
import json
import os
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "support"))
import orvatest  # noqa: E402
from orvatest import Failure, xdo  # noqa: E402,F401  (the scenarios take them from here)

APP = os.environ.get("ORVA_APP", "")
NAME = orvatest.APP_TITLE
IMPORT = "/usr/bin/import"
# Millisecond times on every line, for the upload timing.
TIMED_PATTERN = "[%{time process}] %{file}:%{line} %{function}: %{message}"

# Colours of the interface.
DARK_BLUE = (8, 69, 118)        # "#084576": title strips, buttons, text
PANEL_GREY = (241, 241, 241)    # "#F1F1F1": dialog bodies
NAME_STRIP = (225, 223, 223)    # "#E1DFDF": the editor's file-name strip
MONITOR_BLUE = (74, 144, 226)   # "#4A90E2": a placed monitor


# Where fail() keeps a picture of the screen at the moment of a failure.
FAILURE_SHOT = None


def fail(message):
    if FAILURE_SHOT:
        try:
            screenshot(FAILURE_SHOT)
            message += "\n(screen at the failure: %s)" % FAILURE_SHOT
        except Exception:
            pass
    raise Failure(message)


def wait_until(condition, timeout, what, interval=0.05):
    """Polls condition() until it returns something true; fails after timeout
    (with a picture of the screen)."""
    try:
        return orvatest.wait_until(condition, timeout, what, interval)
    except Failure as e:
        if "(screen at the failure" in str(e):
            raise
        fail(str(e))


# ---------------------------------------------------------------------------
# Looking at the screen
# ---------------------------------------------------------------------------

class Frame:
    """One picture of the window area (1280 x 720 from the screen's corner),
    or of the binary PPM `data` taken elsewhere (a Wayland capture)."""

    def __init__(self, width=1280, height=720, data=None):
        if data is None:
            data = subprocess.run([IMPORT, "-window", "root", "-crop", "%dx%d+0+0" % (width, height),
                                   "+repage", "-depth", "8", "ppm:-"],
                                  capture_output=True, check=True).stdout
        # Binary PPM: "P6\n<w> <h>\n<max>\n" then RGB bytes.
        fields = []
        pos = 0
        while len(fields) < 4:
            while data[pos:pos + 1].isspace():
                pos += 1
            if data[pos:pos + 1] == b"#":
                pos = data.index(b"\n", pos) + 1
                continue
            end = pos
            while not data[end:end + 1].isspace():
                end += 1
            fields.append(data[pos:end])
            pos = end
        self.width, self.height = int(fields[1]), int(fields[2])
        self.pixels = data[pos + 1:]

    def region(self, rect):
        """The raw pixels of rect (x, y, w, h), for telling pictures apart."""
        x0, y0, w, h = rect
        return b"".join(self.pixels[((y * self.width) + x0) * 3:((y * self.width) + x0 + w) * 3]
                        for y in range(y0, y0 + h))

    def pixel(self, x, y):
        i = (y * self.width + x) * 3
        return tuple(self.pixels[i:i + 3])

    def count(self, rect, predicate):
        """Number of pixels in rect (x, y, w, h) for which predicate(rgb) holds."""
        x0, y0, w, h = rect
        n = 0
        for y in range(y0, y0 + h):
            for x in range(x0, x0 + w):
                if predicate(self.pixel(x, y)):
                    n += 1
        return n


def near(colour, tolerance=24):
    return lambda c: all(abs(a - b) <= tolerance for a, b in zip(c, colour))


def is_orange(c):
    return c[0] > 215 and 110 < c[1] < 200 and c[2] < 90


def is_sky_blue(c):
    # The success icon's light blue.
    return c[2] > 200 and 150 < c[1] < 215 and c[0] < 120


class _CursorImage(ctypes.Structure):
    # XFixesCursorImage of <X11/extensions/Xfixes.h>.
    _fields_ = [("x", ctypes.c_short), ("y", ctypes.c_short),
                ("width", ctypes.c_ushort), ("height", ctypes.c_ushort),
                ("xhot", ctypes.c_ushort), ("yhot", ctypes.c_ushort),
                ("cursor_serial", ctypes.c_ulong), ("pixels", ctypes.POINTER(ctypes.c_ulong)),
                ("atom", ctypes.c_ulong), ("name", ctypes.c_char_p)]


def _library(name):
    try:
        return ctypes.CDLL(name)
    except OSError:
        print("the pointer's picture cannot be read without %s" % name)
        orvatest.missing_package(name)


def cursor_picture():
    """The pointer's picture at this moment (XFixes), as (width, height,
    pixels): what tells one pointer shape from another."""
    x11 = _library("libX11.so.6")
    xfixes = _library("libXfixes.so.3")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    x11.XFree.argtypes = [ctypes.c_void_p]
    xfixes.XFixesGetCursorImage.restype = ctypes.POINTER(_CursorImage)
    xfixes.XFixesGetCursorImage.argtypes = [ctypes.c_void_p]
    display = x11.XOpenDisplay(None)
    if not display:
        fail("cannot open the X display %r" % os.environ.get("DISPLAY"))
    try:
        image = xfixes.XFixesGetCursorImage(display)
        if not image:
            fail("the X server gave no pointer picture")
        try:
            c = image.contents
            return (c.width, c.height, tuple(c.pixels[i] for i in range(c.width * c.height)))
        finally:
            x11.XFree(image)
    finally:
        x11.XCloseDisplay(display)


def screenshot(path):
    subprocess.run([IMPORT, "-window", "root", "-crop", "1280x720+0+0", "+repage", path], check=True)


# ---------------------------------------------------------------------------
# Windows, pointer and keyboard
# ---------------------------------------------------------------------------

def require_tools():
    """Fails the test, naming the Debian package, when a program the driver
    needs is missing."""
    orvatest.require("xdotool")
    if not os.access(IMPORT, os.X_OK):
        orvatest.missing_package("import")


def visible_windows(title=None):
    """(id, title, x, y, width, height) of the mapped top-level windows."""
    return orvatest.windows(title, visible=True)


# A click needs no pause after it: the utility takes the pointer's events in
# the order they are sent, and what a click opens is awaited on the screen
# before it is used.
def click(x, y):
    xdo("mousemove", "--sync", x, y)
    xdo("click", 1)


def click_until_changed(point, rect, what, timeout=5):
    """Clicks at point and waits until the screen in rect shows something else."""
    before = Frame().region(rect)
    click(*point)
    wait_until(lambda: Frame().region(rect) != before, timeout, what)


def wait_still(rect=(0, 0, 1280, 720), timeout=5):
    """Waits until two pictures of rect in a row are the same (nothing moves)."""
    last = [Frame().region(rect)]

    def still():
        now = Frame().region(rect)
        same = now == last[0]
        last[0] = now
        return same
    wait_until(still, timeout, "the screen to stop changing")


def double_click(x, y):
    xdo("mousemove", "--sync", x, y)
    xdo("click", "--repeat", 2, "--delay", 80, 1)


def park_pointer():
    """Moves the pointer where it hovers over nothing (the footer)."""
    xdo("mousemove", "--sync", 900, 712)


def keys(*names):
    for name in names:
        xdo("key", "--clearmodifiers", name)


def type_text(text):
    xdo("type", "--delay", 15, text)


# ---------------------------------------------------------------------------
# The utility's process
# ---------------------------------------------------------------------------

def Utility(home, log_name="utility.log", **options):
    """One run of the utility with its own HOME, its log in home/log_name,
    every line stamped with the milliseconds since its start."""
    if not APP:
        fail("ORVA_APP is not set")
    return orvatest.start_app(APP, home, log_name, message_pattern=TIMED_PATTERN, **options)


# ---------------------------------------------------------------------------
# What the user sees: home page, editor, dialogs
# ---------------------------------------------------------------------------

# Home page.
NEW_BUTTON = (170, 225)
OPEN_BUTTON = (170, 295)
LANGUAGE_LIST = (1175, 71)
# The open language list, in the window right under its field: its frame.
LANGUAGE_DROP_DOWN = (1100, 86, 150, 193)
RECENT_ROW_1 = (150, 390)
CLOSE_CONTROL = (1255, 16)


def template_center(k):
    """Centre of template picture k (1..12) on the home page."""
    i = k - 1
    return (340 + 60 + (i % 4) * 220 + 75, 110 + 90 + (i // 4) * 140 + 60)


# Editor: the grid starts 1 px inside the editor's frame, below the 25 px
# file-name strip; the editor itself starts 33 px below the window's top.
GRID_X, GRID_Y, PITCH = 1, 33 + 1 + 25, 155
SIDE_X = 1280 - 239
RESOLUTION_BOX = (SIDE_X + 25 + 95, 33 + 207 + 14)
# The open resolution list under its field, at most 200 pixels high.
RESOLUTION_DROP_DOWN = (SIDE_X + 25, 33 + 207 + 28, 190, 200)
HORIZONTAL_BUTTON = (SIDE_X + 45 + 27, 33 + 277 + 27)
VERTICAL_BUTTON = (SIDE_X + 139 + 27, 33 + 277 + 27)
SAVE_LOCAL = (SIDE_X + 119, 33 + 687 - 80 - 15)
SAVE_DEVICE = (SIDE_X + 119, 33 + 687 - 80 + 20 + 15)
RATIO_BOX = (1215, 431)
SETTINGS_BUTTON = (215, 16)
SETTINGS_ENTRY = {"acceleration": (215, 47), "position": (215, 76)}

# Dialogs of the overlay host (380 px wide, centred in the window).
CONFIRM_LEFT = (550, 415)
CONFIRM_RIGHT = (730, 415)
ALERT_OK = (777, 425)
POPUP_NEXT = (794, 421)
POPUP_CLOSE = (815, 274)
# Mouse dialogs.
ACCELERATION_CHECK = (482, 331)
ACCELERATION_OK = (778, 403)
POSITION_CHOICE = {1: (478, 336), 2: (735, 336), 3: (478, 409), 4: (735, 409)}
POSITION_OK = (788, 445)


def acceleration_level(level):
    """Point of the acceleration slider's mark for level 0..10."""
    return (527 + 18 * level, 367)


def cell_tile(row, col):
    """Top-left corner of the tile of grid cell (row, col) at zoom 100."""
    if not (1 <= row <= 4 and 1 <= col <= 6):
        fail("cell (%d, %d) is not in the visible part of the grid" % (row, col))
    return (GRID_X + (col - 1) * PITCH, GRID_Y + (row - 1) * PITCH)


def cell_body(row, col):
    """A point on the tile above the port button, where a press places or selects."""
    x, y = cell_tile(row, col)
    return (x + 76, y + 40)


def port_button(row, col):
    x, y = cell_tile(row, col)
    return (x + 76, y + 85 + 14)


def port_list_row(row, col, port):
    """Row of port `port` (0 = "Unselected") in the port list opened below the button."""
    x, y = cell_tile(row, col)
    return (x + 27 + 50, y + 85 + 28 + port * 28 + 14)


def resolution_entries():
    """Texts of the resolution list (entry 0 is "Select Resolution")."""
    path = os.environ.get("ORVA_RESOLUTIONS", os.path.join(HERE, "..", "..", "data", "resolutions.json"))
    with open(path) as f:
        return ["Select Resolution"] + ["%s * %s" % (e["width"], e["height"]) for e in json.load(f)]


def on_home_page(frame):
    # The "New" button's white frame over the dark background.
    return not in_editor(frame) and frame.count((80, 210, 180, 31), near((255, 255, 255), 30)) > 150


def in_editor(frame):
    return frame.count((10, 40, 60, 12), near(NAME_STRIP, 6)) > 600


def wait_home(app, timeout=20):
    app.wait_for_log("- loading qrc:/Qml/main.qml", timeout)
    wait_until(lambda: [w for w in visible_windows(NAME) if (w[4], w[5]) == (1280, 720)],
               timeout, "the 1280 x 720 main window")
    park_pointer()
    wait_until(lambda: on_home_page(Frame()), timeout, "the home page")


def wait_editor(app, timeout=10):
    wait_until(lambda: in_editor(Frame()), timeout, "the layout editor")


def drop_down_open(rect, frame=None):
    """The drop-down list whose frame is `rect` (x, y, w, h) shows: the
    lower half of its rows, which the lit row covers at most a little of,
    is white."""
    x, y, w, h = rect
    inner = (x + 2, y + h // 2, w - 4, h // 2 - 2)
    return (frame or Frame()).count(inner, lambda c: min(c) > 200) > inner[2] * inner[3] // 2


def choose_resolution(text):
    """Opens the side panel's resolution list and picks `text` with the keyboard."""
    entries = resolution_entries()
    if text not in entries:
        fail("%r is not offered by the resolution list" % text)
    index = entries.index(text)
    click(*RESOLUTION_BOX)
    wait_until(lambda: drop_down_open(RESOLUTION_DROP_DOWN), 5, "the resolution list's drop-down")
    # Up stops at the first entry, so this works from any current entry.
    keys(*(["Up"] * len(entries)))
    keys(*(["Down"] * index))
    keys("Return")
    wait_until(lambda: not drop_down_open(RESOLUTION_DROP_DOWN), 5, "the drop-down to close")


def choose_port(row, col, port):
    """Opens the port list of the monitor at (row, col) and picks `port`."""
    click(*port_button(row, col))
    x, y = port_list_row(row, col, port)
    if y > 700:
        fail("port row %d of cell (%d, %d) is below the visible grid" % (port, row, col))
    # The list's dark left frame line where it opens, under the button.
    tx, ty = cell_tile(row, col)
    wait_until(lambda: Frame().count((tx + 27, ty + 85 + 28 + 4, 1, 20), near(DARK_BLUE, 30)) >= 18,
               3, "the port list")
    click(x, y)


def open_settings_entry(entry):
    x, y = SETTINGS_ENTRY[entry]
    click_until_changed(SETTINGS_BUTTON, (x - 60, y - 10, 120, 20), "the settings menu")
    click(x, y)


def set_mouse(acceleration, level, position):
    """Sets the pointer settings through the two mouse dialogs of "Settings"."""
    open_settings_entry("acceleration")
    wait_until(lambda: dialog_title_at(Frame(), 283), 5, "the mouse acceleration dialog")
    f = Frame()
    checked = f.count((476, 325, 13, 13), near(DARK_BLUE, 40)) > 25
    if bool(acceleration) != checked:
        click(*ACCELERATION_CHECK)
    if acceleration:
        click(*acceleration_level(level))
    click(*ACCELERATION_OK)
    wait_until(lambda: not dialog_title_at(Frame(), 283), 5, "the mouse acceleration dialog to close")
    open_settings_entry("position")
    wait_until(lambda: dialog_title_at(Frame(), 241), 5, "the mouse position dialog")
    click(*POSITION_CHOICE[position])
    click(*POSITION_OK)
    wait_until(lambda: not any(dialog_title_at(Frame(), y) for y in (241, 283)), 5,
               "the mouse dialogs to close")


def dialog_title_at(frame, y):
    """True when a dialog's dark title strip runs across the window's middle at y."""
    return frame.count((470, y + 3, 300, 1), near(DARK_BLUE, 10)) > 280 \
        and frame.count((470, y + 40, 300, 1), near(PANEL_GREY, 10)) > 150


# --- the overlay dialogs --------------------------------------------------

def title_strip_y(frame):
    """y of a dialog's title strip (dark, 380 px wide, centred), or None."""
    dark = near(DARK_BLUE, 10)
    for y in range(255, 300):
        if frame.count((455, y, 370, 1), dark) > 360 and frame.pixel(448, y) != DARK_BLUE:
            return y
    return None


def dialog_state(frame):
    """What the overlay shows in the window's middle.

    Returns one of: None, "popup-asking", "popup-not-ready", "popup-waiting",
    "alert-success", "alert-failure", "alert", "confirm", "confirm-caution".
    """
    dark = near(DARK_BLUE, 30)
    if title_strip_y(frame) is None:
        return None
    # Waiting: only the animation's turning dots (the head one orange) in
    # the box's middle; no next button, no dialog buttons.
    if frame.count((778, 405, 32, 32), dark) < 100 \
            and frame.count((745, 410, 65, 30), dark) < 60 \
            and frame.count((475, 400, 150, 30), dark) < 60 \
            and frame.count((545, 290, 190, 165), is_orange) > 30:
        return "popup-waiting"
    next_button = frame.count((778, 405, 32, 32), dark)
    if next_button > 300:
        picture_orange = frame.count((475, 347, 260, 86), is_orange)
        return "popup-not-ready" if picture_orange > 30 else "popup-asking"
    left_button = frame.count((475, 400, 150, 30), dark)
    right_button = frame.count((655, 400, 150, 30), dark)
    if left_button > 60 and right_button > 60:
        caution = frame.count((470, 300, 60, 60), is_orange)
        return "confirm-caution" if caution > 100 else "confirm"
    if frame.count((745, 410, 65, 30), dark) > 60:
        if frame.count((475, 300, 45, 45), is_sky_blue) > 200:
            return "alert-success"
        if frame.count((475, 300, 45, 45), is_orange) > 100:
            return "alert-failure"
        return "alert"
    return "unknown dialog"


def message_lines(frame):
    """Number of text lines of the message of the dialog whose title strip is shown."""
    top = title_strip_y(frame)
    if top is None:
        return 0
    text = near(DARK_BLUE, 70)
    bands, blank = 0, 99
    for y in range(top + 30, top + 125):
        if frame.count((460, y, 360, 1), text) > 0:
            # Rows closer than 5 blank rows (descenders) belong to one line.
            if blank >= 5:
                bands += 1
            blank = 0
        else:
            blank += 1
    return bands


def wait_dialog(expected, timeout=10):
    """Waits until the overlay shows `expected` (a dialog_state value).

    Fails early when another result dialog stays shown for two seconds."""
    seen = []
    since = [time.time()]

    def check():
        state = dialog_state(Frame())
        if not seen or seen[-1] != state:
            seen.append(state)
            since[0] = time.time()
        if state == expected:
            return True
        if state not in (None, "popup-asking", "popup-waiting") and time.time() - since[0] > 2:
            fail("expected the dialog %r, but %r is shown (states seen: %s)" % (expected, state, seen))
        return False
    try:
        wait_until(check, timeout, "the dialog %r" % expected)
    except Failure as e:
        if "states seen" in str(e):
            raise
        raise Failure("%s (states seen: %s)" % (e, seen))


def expect_lines(count, what):
    """The shown dialog's message runs over `count` lines (tells texts apart)."""
    lines = message_lines(Frame())
    if lines != count:
        fail("%s: the message has %d line(s), expected %d" % (what, lines, count))


def wait_no_dialog(timeout=5):
    wait_until(lambda: dialog_state(Frame()) is None, timeout, "the dialog to close")


def upload(app, result="alert-success", timeout=15):
    """"Save to device", the popup's next button, and the result.

    Returns, from the log's time stamps, the milliseconds from opening the
    switch to the popup's 2000 ms timer expiring, and from that expiry to
    the list close being acknowledged, after which the same handler shows
    the result (None when the upload sent no list close).
    """
    app.set_mark()
    click(*SAVE_DEVICE)
    wait_dialog("popup-asking")
    app.set_mark()
    click(*POPUP_NEXT)
    wait_dialog(result, timeout)
    return upload_timing(app.since_mark())


def log_time(line):
    """Seconds of a log line's "[s.mmm]" stamp, or None."""
    if not line.startswith("["):
        return None
    try:
        return float(line[1:line.index("]")])
    except ValueError:
        return None


def upload_timing(log):
    lines = [l for l in log.splitlines() if log_time(l) is not None]
    opened = [i for i, l in enumerate(lines) if "hid_open() ok" in l]
    closed = [l for l in lines if "sendListAmountClose ok." in l]
    if not opened or not closed:
        return None
    start = log_time(lines[opened[0]])
    # The first line logged 1.9 s or more after the open is the timer's
    # first call into the switch: its expiry.
    expiry = [log_time(l) for l in lines[opened[0]:] if log_time(l) - start >= 1.9]
    if not expiry:
        return None
    return (round((expiry[0] - start) * 1000), round((log_time(closed[-1]) - expiry[0]) * 1000))


# ---------------------------------------------------------------------------
# The virtual switch's record
# ---------------------------------------------------------------------------

def switch_record():
    path = os.environ.get("VIRTUAL_SWITCH_JSON")
    if not path:
        fail("VIRTUAL_SWITCH_JSON is not set: run under virtual-switch --json FILE")
    with open(path) as f:
        return json.load(f)


def expect_list(lst, ports, mouse, what="the list"):
    """Checks one list transaction the switch accepted.

    ports: [(port, row, col, width, height)] in the order sent (serial 0, 1, ...);
    mouse: (acceleration, speed, position).
    """
    records = len(ports) + 1
    problems = []
    if not lst.get("closed"):
        problems.append("the list was not closed")
    for key in ("announced", "recordsAccepted", "closeCount"):
        if lst.get(key) != records:
            problems.append("%s %s, expected %d" % (key, lst.get(key), records))
    got = [(p["serialNum"], p["port"], p["row"], p["col"], p["width"], p["height"]) for p in lst.get("ports", [])]
    want = [(i,) + tuple(p) for i, p in enumerate(ports)]
    if got != want:
        problems.append("port records (serial, port, row, col, width, height)\n   got  %s\n   want %s" % (got, want))
    m = lst.get("mouse")
    want_mouse = {"serialNum": len(ports), "acceleration": mouse[0], "speed": mouse[1], "position": mouse[2]}
    if m != want_mouse:
        problems.append("mouse record %s, expected %s" % (m, want_mouse))
    if problems:
        fail("%s: %s" % (what, "; ".join(problems)))
