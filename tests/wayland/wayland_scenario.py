#!/usr/bin/env python3

# SPDX-FileCopyrightText: The RV480DL utility authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The utility on Qt's native Wayland platform, under a headless sway.

sway does not run as root, so when this runs as root (as the tests do in CI)
the compositor, the probe and the utility run as an unprivileged user made
for them, from copies of the programs in a folder that user can read.

The headless compositor has no input device of its own: its seat offers no
pointer, so no client sees a press. (Even beside a pointer, a press made
with `swaymsg seat seat0 cursor press` reaches the window, but the move it
then asks for moves nothing.) A virtual pointer, created
over the compositor's
zwlr_virtual_pointer_manager_v1 by a small client speaking the Wayland wire
protocol (below), gives the seat a pointer; its absolute motion and
button events are what a mouse would send. Positions of windows come from
`swaymsg -t get_tree`, pictures of the screen from grim.

First, always: a probe window that calls startSystemMove() on a press is
dragged; it must move by the drag distance, or the way of driving is broken
and nothing after it would mean anything. Then the scenario named by the
first argument:

  drag          (1920 x 1080) the utility floats (its size is fixed) and
                shows the home page; a press-and-drag on the header moves it
                by the distance; the editor opens, a drag on its side panel
                moves it again; an alert, a monitor's resolution drop-down
                (a surface of its own) and its port list open at their
                places in the moved window, and the compositor shows no
                second window.
  small-screen  (1366 x 768) the notice's "OK" grows the window into the
                main window, which must lie wholly on the output.
  xwayland-drag the same as drag, with the probe and the utility on X11
                through the compositor's Xwayland (Qt 5's default platform
                on most Wayland desktops): X11 with a window manager.
  scale2-drag, scale2-small-screen
                drag on a 2880 x 1800 output and small-screen on a
                2560 x 1600 one, both at the output scale 2: the first
                screen and every size and distance in logical pixels.

Every scenario also checks the renderer: without a GPU (as here in CI) the
utility draws with OpenGL through Mesa's software rasteriser on a Wayland
desktop, not with Qt Quick's software renderer.

Needs $ORVA_APP and $ORVA_PROBE; fails, naming the Debian package, without
sway, Xwayland (for xwayland-drag), grim or Qt's Wayland platform plugin.
"""

import json
import os
import pwd
import shutil
import socket
import struct
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "support"))
sys.path.insert(0, os.path.join(HERE, "..", "e2e"))
import orvatest  # noqa: E402
import orva_driver as ui  # noqa: E402  (the e2e scenarios' places and looks)
from orvatest import Failure, fail  # noqa: E402

USER = "orva-wayland"
BTN_LEFT = 0x110


# ---------------------------------------------------------------------------
# A virtual pointer over the Wayland wire protocol
# ---------------------------------------------------------------------------

def _string(text):
    data = text.encode() + b"\0"
    return struct.pack("<I", len(data)) + data + b"\0" * (-len(data) % 4)


class VirtualPointer:
    """A client of the compositor holding one zwlr_virtual_pointer_v1 on its
    seat. Messages are [object id][size << 16 | opcode][arguments].

    The pointer is placed once at the layout's origin and moved by relative
    motion from then on: an absolute position is a fraction of the output
    that the compositor multiplies out again, which may land a hair below a
    whole pixel and then be cut down by one; sums of whole relative steps
    stay exact."""

    def __init__(self, socket_path, output):
        self._output = output
        self._socket = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self._socket.connect(socket_path)
        self._next_id = 2  # 1 is wl_display
        self._buffer = b""
        self._start = time.monotonic()
        registry = self._new_id()
        self._send(1, 1, struct.pack("<I", registry))  # wl_display.get_registry
        names = {}

        def on_event(obj, opcode, body):
            if obj == registry and opcode == 0:  # wl_registry.global
                name, length = struct.unpack_from("<II", body)
                names[body[8:8 + length - 1].decode()] = name
        self._roundtrip(on_event)
        for needed in ("wl_seat", "zwlr_virtual_pointer_manager_v1"):
            if needed not in names:
                fail("the compositor offers no %s" % needed)

        def bind(interface):
            new = self._new_id()
            self._send(registry, 0, struct.pack("<I", names[interface]) + _string(interface)
                       + struct.pack("<II", 1, new))
            return new
        seat = bind("wl_seat")
        manager = bind("zwlr_virtual_pointer_manager_v1")
        self._pointer = self._new_id()
        self._send(manager, 0, struct.pack("<II", seat, self._pointer))  # create_virtual_pointer
        self._roundtrip()
        self._send(self._pointer, 1, struct.pack("<IIIII", self._time(), 0, 0, *self._output))  # motion_absolute
        self._frame()
        self._at = (0, 0)

    def _new_id(self):
        self._next_id += 1
        return self._next_id - 1

    def _send(self, obj, opcode, body=b""):
        self._socket.sendall(struct.pack("<II", obj, ((8 + len(body)) << 16) | opcode) + body)

    def _event(self):
        while len(self._buffer) < 8 or len(self._buffer) < struct.unpack_from("<I", self._buffer, 4)[0] >> 16:
            data = self._socket.recv(65536)
            if not data:
                fail("the compositor closed the virtual pointer's connection")
            self._buffer += data
        obj, word = struct.unpack_from("<II", self._buffer)
        size = word >> 16
        body, self._buffer = self._buffer[8:size], self._buffer[size:]
        return obj, word & 0xFFFF, body

    def _roundtrip(self, on_event=None):
        """wl_display.sync, handling events until its callback is done."""
        callback = self._new_id()
        self._send(1, 0, struct.pack("<I", callback))
        while True:
            obj, opcode, body = self._event()
            if obj == callback:
                return
            if obj == 1 and opcode == 0:  # wl_display.error
                fail("Wayland protocol error: %r" % body)
            if on_event:
                on_event(obj, opcode, body)

    def _time(self):
        return int((time.monotonic() - self._start) * 1000) & 0xFFFFFFFF

    def _frame(self):
        self._send(self._pointer, 4)  # frame
        self._roundtrip()

    def move(self, x, y):
        """To (x, y) in the layout (the one output's logical pixels)."""
        x, y = int(x), int(y)
        # motion: wl_fixed_t distances (24.8 fixed point).
        self._send(self._pointer, 0, struct.pack("<Iii", self._time(), (x - self._at[0]) * 256, (y - self._at[1]) * 256))
        self._frame()
        self._at = (x, y)

    def button(self, pressed):
        self._send(self._pointer, 2, struct.pack("<III", self._time(), BTN_LEFT, 1 if pressed else 0))
        self._frame()

    def click(self, x, y):
        self.move(x, y)
        time.sleep(0.1)
        self.button(True)
        time.sleep(0.05)
        self.button(False)
        time.sleep(0.1)

    def drag(self, x, y, dx, dy, window_at, asked):
        """Press at (x, y) on a window that asks the compositor to move it,
        and drag the window by (dx, dy); window_at() is the window's place
        as the compositor has it, asked() whether the window has logged its
        request since the press.

        The compositor begins the move when the window's request arrives,
        some time after the press, and motion before that moves nothing.
        So the pointer first creeps a pixel at a time towards the target
        until the window follows; the rest of the way is what is left of
        (dx, dy) after the window's own travel so far. Each request is a
        round trip: when it returns, the compositor has handled it and
        placed the window."""
        before = window_at()
        self.move(x, y)
        self.button(True)
        orvatest.wait_until(asked, 10, "the window to ask the compositor for a move")
        start = window_at()
        if start != before:
            fail("the window moved from %s to %s before the pointer did" % (before, start))
        step = (1 if dx > 0 else -1, 0) if dx else (0, 1 if dy > 0 else -1)
        deadline = time.monotonic() + 10
        while window_at() == start:
            if time.monotonic() > deadline:
                fail("the window at %s did not follow the pointer within 10 s of the press" % (start,))
            x, y = x + step[0], y + step[1]
            self.move(x, y)
        now = window_at()
        rest = (dx - (now[0] - start[0]), dy - (now[1] - start[1]))
        steps = 8
        for i in range(1, steps + 1):
            self.move(x + rest[0] * i // steps, y + rest[1] * i // steps)
        self.button(False)

    def close(self):
        self._socket.close()


# ---------------------------------------------------------------------------
# The compositor
# ---------------------------------------------------------------------------

def unprivileged():
    """(uid, gid) to run the compositor and its clients as: this process's
    own, or, as root, those of a system user made for the purpose."""
    if os.geteuid() != 0:
        return os.getuid(), os.getgid()
    try:
        entry = pwd.getpwnam(USER)
    except KeyError:
        # Another scenario running at the same time may make it first.
        subprocess.run(["useradd", "--system", "--user-group", "--no-create-home",
                        "--shell", "/usr/sbin/nologin", USER], capture_output=True)
        entry = pwd.getpwnam(USER)
    return entry.pw_uid, entry.pw_gid


class Sway:
    def __init__(self, folder, ids, output, xwayland=False, scale=1):
        self.ids = ids
        self.xwayland = xwayland
        # The output's size in logical pixels (the layout's, as windows,
        # the pointer and captures use them).
        self.output = (output[0] // scale, output[1] // scale)
        self.scale = scale
        self.runtime = os.path.join(folder, "runtime")
        os.mkdir(self.runtime, 0o700)
        config = os.path.join(folder, "sway.conf")
        with open(config, "w") as f:
            f.write("output HEADLESS-1 resolution %dx%d position 0 0 scale %d\n" % (output + (scale,)))
            # No borders or title bars: a window's rect is its surface.
            f.write("default_border none\ndefault_floating_border none\n")
            f.write("xwayland %s\n" % ("enable" if xwayland else "disable"))
        self.env = dict(os.environ, XDG_RUNTIME_DIR=self.runtime, WLR_BACKENDS="headless",
                        WLR_LIBINPUT_NO_DEVICES="1", WLR_RENDERER="pixman", HOME=folder)
        for name in ("DISPLAY", "WAYLAND_DISPLAY", "SWAYSOCK", "QT_QPA_PLATFORM"):
            self.env.pop(name, None)
        os.chown(self.runtime, *ids)
        self.program = orvatest.Program(["sway", "--config", config], env=self.env,
                                        log_path=os.path.join(folder, "sway.log"),
                                        preexec_fn=self.as_user, name="sway")
        orvatest.wait_until(lambda: self._sockets(), 15, "sway's sockets")
        self.display, ipc = self._sockets()
        self.env["WAYLAND_DISPLAY"] = self.display
        self.env["SWAYSOCK"] = os.path.join(self.runtime, ipc)
        # What the programs run on: Qt's Wayland platform, or X11 through
        # the compositor's Xwayland (whose display its own children learn).
        self.platform = {"QT_QPA_PLATFORM": "wayland"}
        if xwayland:
            named = os.path.join(folder, "display")
            subprocess.run(["swaymsg", "exec", "echo $DISPLAY > %s" % named], env=self.env,
                           capture_output=True, check=True)
            orvatest.wait_until(lambda: os.path.exists(named) and open(named).read().strip(), 10,
                                "Xwayland's display name")
            with open(named) as f:
                self.platform = {"QT_QPA_PLATFORM": "xcb", "DISPLAY": f.read().strip()}

    def as_user(self):
        uid, gid = self.ids
        if os.geteuid() == 0:
            os.setgroups([])
            os.setgid(gid)
            os.setuid(uid)

    def _sockets(self):
        if not self.program.running():
            fail("sway ended:\n" + self.program.tail())
        names = os.listdir(self.runtime)
        display = [n for n in names if n.startswith("wayland-") and not n.endswith(".lock")]
        ipc = [n for n in names if n.startswith("sway-ipc")]
        return (display[0], ipc[0]) if display and ipc else None

    @property
    def socket_path(self):
        return os.path.join(self.runtime, self.display)

    def tree(self):
        out = subprocess.run(["swaymsg", "-r", "-t", "get_tree"], env=self.env,
                             capture_output=True, check=True).stdout
        return json.loads(out)

    def windows(self):
        """[(app_id, pid, floating, (x, y, w, h))] of every client window."""
        found = []

        def walk(node, floating):
            if node.get("pid"):
                r = node["rect"]
                found.append((node.get("app_id"), node["pid"], floating,
                              (r["x"], r["y"], r["width"], r["height"])))
            for child in node.get("nodes", []):
                walk(child, False)
            for child in node.get("floating_nodes", []):
                walk(child, True)
        walk(self.tree(), False)
        return found

    def window_of(self, pid):
        mine = [w for w in self.windows() if w[1] == pid]
        return mine[0] if len(mine) == 1 else None

    def capture(self, rect):
        """A picture of rect (x, y, w, h) of the output in logical pixels
        (scaled down from a dense output), as an e2e Frame."""
        x, y, w, h = rect
        data = subprocess.run(["grim", "-t", "ppm", "-g", "%d,%d %dx%d" % (x, y, w, h), "-"],
                              env=self.env, capture_output=True, check=True).stdout
        if self.scale > 1:
            # One device pixel of each logical one, unblended, so that the
            # looks of the e2e driver (colours of thin lines) still hold.
            data = subprocess.run(["/usr/bin/convert", "ppm:-", "-sample", "%dx%d!" % (w, h), "ppm:-"],
                                  input=data, capture_output=True, check=True).stdout
        return ui.Frame(data=data)

    def stop(self):
        self.program.stop()


# ---------------------------------------------------------------------------
# Steps
# ---------------------------------------------------------------------------

def placed(sway, pid, what, size=None):
    """The rect of the one floating window of `pid`, once shown (and of `size`)."""
    def shown():
        window = sway.window_of(pid)
        if window and (size is None or window[3][2:] == size):
            return window
        return None
    try:
        window = orvatest.wait_until(shown, 20, what)
    except Failure:
        fail("no window for %s%s; the compositor's windows: %s"
             % (what, " of %d x %d" % size if size else "", sway.windows()))
    if not window[2]:
        fail("%s is tiled, not floating: %s" % (what, window))
    return window[3]


def expect_moved(sway, pid, before, delta, what):
    want = (before[0] + delta[0], before[1] + delta[1])
    try:
        orvatest.wait_until(lambda: sway.window_of(pid)[3][:2] == want, 3, what)
    except Failure:
        fail("%s: the window was at %s, is at %s after a drag by %s (expected %s)"
             % (what, before[:2], sway.window_of(pid)[3][:2], delta, want))
    return sway.window_of(pid)[3]


def probe_moves(sway, pointer, folder, probe):
    """The driving itself: a minimal window that asks to be moved moves."""
    program = orvatest.Program([probe], env=dict(sway.env, **sway.platform),
                               log_path=os.path.join(folder, "probe.log"), preexec_fn=sway.as_user,
                               name="the probe")
    try:
        rect = placed(sway, program.pid, "the probe window", (400, 300))
        x, y = rect[0] + 200, rect[1] + 150
        pointer.drag(x, y, 150, 80, lambda: sway.window_of(program.pid)[3][:2],
                     lambda: "moved by the platform" in program.text())
        expect_moved(sway, program.pid, rect, (150, 80), "the probe window")
    finally:
        program.stop()


def start_utility(sway, folder, programs):
    home = os.path.join(folder, "home")
    os.mkdir(home, 0o700)
    os.chown(home, *sway.ids)
    env = orvatest.environment(home)
    env.pop("DISPLAY", None)
    env.update(XDG_RUNTIME_DIR=sway.runtime, WAYLAND_DISPLAY=sway.display, LD_LIBRARY_PATH=programs,
               **sway.platform)
    env.pop("QT_MESSAGE_PATTERN", None)
    app = os.path.join(programs, os.path.basename(os.environ["ORVA_APP"]))
    return orvatest.Program([app], env=env, log_path=os.path.join(folder, "utility.log"),
                            preexec_fn=sway.as_user, name="the utility")


def looks(sway, rect, predicate, what, timeout=10):
    def check():
        return predicate(sway.capture(rect))
    try:
        orvatest.wait_until(check, timeout, what)
    except Failure:
        shot = os.path.join(os.getcwd(), "%s-failure.png" % sys.argv[1])
        subprocess.run(["grim", shot], env=sway.env)
        raise Failure("%s did not show within %d s (screen: %s)" % (what, timeout, shot))


def copy_programs(folder):
    """The utility with its libraries, catalogues and resolution list, in a
    folder the unprivileged user can read (the build may lie under /root)."""
    source = os.path.dirname(os.environ["ORVA_APP"])
    target = os.path.join(folder, "bin")
    os.mkdir(target)
    for name in os.listdir(source):
        path = os.path.join(source, name)
        if name == "lang":
            shutil.copytree(path, os.path.join(target, name))
        elif name in (os.path.basename(os.environ["ORVA_APP"]), "resolution.res") or name.startswith("libEncryptAPI"):
            shutil.copy2(path, target, follow_symlinks=False)
    probe = os.path.join(target, "probe")
    shutil.copy2(os.environ["ORVA_PROBE"], probe)
    for root, dirs, files in os.walk(folder):
        os.chmod(root, 0o755)
    return target, probe


def require(xwayland):
    """Fails the test, naming the Debian package, when the compositor, its
    X server, the captures or Qt's Wayland platform plugin is missing."""
    orvatest.require("sway", "swaymsg", "grim", *(["Xwayland"] if xwayland else []))
    # The plugin of the Qt the utility was built with (ORVA_QT_MAJOR); qtpaths
    # on PATH is Qt 5's.
    major = os.environ.get("ORVA_QT_MAJOR", "5")
    plugins = subprocess.run(["qtpaths", "--plugin-dir"], capture_output=True, text=True).stdout.strip() \
        if major == "5" and shutil.which("qtpaths") else ""
    for folder in [plugins, "/usr/lib/x86_64-linux-gnu/qt%s/plugins" % major, "/usr/lib/qt%s/plugins" % major]:
        if folder and os.path.exists(os.path.join(folder, "platforms", "libqwayland-generic.so")):
            return
    orvatest.missing_package("libqwayland-generic.so" if major == "5" else "qt6/libqwayland-generic.so")


def expect_renderer(app, desktop):
    """A Wayland desktop's windows are drawn with OpenGL, with a GPU or with
    Mesa's software rasteriser: the software renderer is only the fallback
    where no OpenGL surface can be made, and Wayland's EGL makes one."""
    app.wait_for_log("- loading", 20)
    if "using the software renderer" in app.text():
        fail("the software renderer was chosen on this %s desktop:\n%s" % (desktop, app.tail()))


def drag_window(sway, pointer, app, x, y, dx, dy):
    """The utility's window dragged from (x, y) by (dx, dy): the press must
    hand the move to the compositor."""
    app.set_mark()
    pointer.drag(x, y, dx, dy, lambda: sway.window_of(app.pid)[3][:2],
                 lambda: "window drag: moved by the platform" in app.since_mark())


def moved_window(sway, pointer, app):
    """Home page and editor, each dragged; an alert and a port list in the
    moved window."""
    app.wait_for_log("- loading qrc:/Qml/main.qml", 20)
    expect_renderer(app, "Xwayland" if sway.xwayland else "Wayland")
    rect = placed(sway, app.pid, "the utility's window", (1280, 720))
    looks(sway, rect, ui.on_home_page, "the home page")

    # An empty part of the header.
    drag_window(sway, pointer, app, rect[0] + 600, rect[1] + 10, 100, 60)
    rect = expect_moved(sway, app.pid, rect, (100, 60), "a drag of the home page's header")
    looks(sway, rect, ui.on_home_page, "the home page after the drag")

    pointer.click(rect[0] + ui.NEW_BUTTON[0], rect[1] + ui.NEW_BUTTON[1])
    looks(sway, rect, ui.in_editor, "the editor")
    # The side panel below its controls.
    drag_window(sway, pointer, app, rect[0] + ui.SIDE_X + 100, rect[1] + 33 + 470, -80, -40)
    rect = expect_moved(sway, app.pid, rect, (-80, -40), "a drag of the editor's side panel")
    looks(sway, rect, ui.in_editor, "the editor after the drag")

    # "Save to device" with no monitor placed (the first click after the
    # drag): the failure alert, in the window's middle.
    pointer.click(rect[0] + ui.SAVE_DEVICE[0], rect[1] + ui.SAVE_DEVICE[1])
    looks(sway, rect, lambda f: ui.dialog_state(f) == "alert-failure", "an alert inside the window")
    pointer.click(rect[0] + ui.ALERT_OK[0], rect[1] + ui.ALERT_OK[1])
    looks(sway, rect, lambda f: ui.dialog_state(f) is None, "the alert to close")

    # A monitor; the resolution list opens inside the window under its box.
    x, y = ui.cell_body(2, 2)
    pointer.click(rect[0] + x, rect[1] + y)
    below_box = (ui.SIDE_X + 30, ui.RESOLUTION_BOX[1] + 26, 150, 110)
    area = below_box[2] * below_box[3]

    def light(c):
        return min(c) > 180
    pointer.click(rect[0] + ui.RESOLUTION_BOX[0], rect[1] + ui.RESOLUTION_BOX[1])
    looks(sway, rect, lambda f: f.count(below_box, light) > area * 0.6, "the resolution list under its box")
    pointer.click(rect[0] + ui.RESOLUTION_BOX[0], rect[1] + ui.RESOLUTION_BOX[1])
    looks(sway, rect, lambda f: f.count(below_box, light) < area * 0.1, "the resolution list to close")

    # The monitor's port list, opened under its port button.
    x, y = ui.port_button(2, 2)
    pointer.click(rect[0] + x, rect[1] + y)
    tx, ty = ui.cell_tile(2, 2)
    looks(sway, rect, lambda f: f.count((tx + 27, ty + 85 + 28 + 4, 1, 20), ui.near(ui.DARK_BLUE, 30)) >= 18,
          "the port list inside the window")
    others = [w for w in sway.windows() if w[1] != app.pid]
    if others or sway.window_of(app.pid)[3] != rect:
        fail("the port list changed the windows: %s" % sway.windows())


def small_screen(sway, pointer, app):
    """The notice on a 1366 x 768 output; its "OK" grows the window into the
    main window, which must lie wholly on the output (the compositor, not
    the utility, places it)."""
    app.wait_for_log("- loading qrc:/Qml/foreword.qml", 20)
    expect_renderer(app, "Xwayland" if sway.xwayland else "Wayland")
    rect = placed(sway, app.pid, "the notice", (380, 150))
    looks(sway, rect, lambda f: f.count((0, 0, 380, 25), ui.near(ui.DARK_BLUE, 10)) > 380 * 25 * 0.9,
          "the notice's title bar")
    pointer.click(rect[0] + 380 - 20 - 32, rect[1] + 150 - 20 - 15)
    width, height = sway.output

    def on_output():
        window = sway.window_of(app.pid)
        if window and window[3][2:] == (1280, 720):
            x, y, w, h = window[3]
            if x >= 0 and y >= 0 and x + w <= width and y + h <= height:
                return window[3]
        return None
    try:
        rect = orvatest.wait_until(on_output, 10, "the grown window on the output")
    except Failure:
        fail("the grown window does not lie on the %d x %d output: %s" % (width, height, sway.windows()))
    looks(sway, rect, ui.on_home_page, "the home page in the grown window")


def expect_screen(app, logged):
    """The start-up's log line on the screen's size, scale and first screen."""
    app.wait_for_log("- loading", 20)
    line = [l for l in app.text().splitlines() if "- loading" in l][0]
    if not line.endswith(logged):
        fail("expected a start with %r, got: %s" % (logged, line))


def dense_window(sway, pointer, app):
    """A 2880 x 1800 output at scale 2 holds 1440 x 900 logical pixels: the
    main window, 1280 x 720 of them, dragged by logical distances."""
    expect_screen(app, "screen 1440 x 900 at scale 2 - loading qrc:/Qml/main.qml")
    moved_window(sway, pointer, app)


def dense_small_screen(sway, pointer, app):
    """A 2560 x 1600 output at scale 2 holds 1280 x 800 logical pixels: the
    notice."""
    expect_screen(app, "screen 1280 x 800 at scale 2 - loading qrc:/Qml/foreword.qml")
    small_screen(sway, pointer, app)


SCENARIOS = {
    # name: (output size in device pixels, Xwayland, output scale, steps after the probe)
    "drag": ((1920, 1080), False, 1, moved_window),
    "small-screen": ((1366, 768), False, 1, small_screen),
    "xwayland-drag": ((1920, 1080), True, 1, moved_window),
    "scale2-drag": ((2880, 1800), False, 2, dense_window),
    "scale2-small-screen": ((2560, 1600), False, 2, dense_small_screen),
}


def main():
    output, xwayland, scale, steps = SCENARIOS[sys.argv[1]]
    require(xwayland)
    folder = tempfile.mkdtemp(prefix="orva-wayland-")
    os.chmod(folder, 0o755)
    ids = unprivileged()
    sway = pointer = app = None
    try:
        programs, probe = copy_programs(folder)
        os.chown(folder, *ids)
        sway = Sway(folder, ids, output, xwayland, scale)
        pointer = VirtualPointer(sway.socket_path, sway.output)
        probe_moves(sway, pointer, folder, probe)
        app = start_utility(sway, folder, programs)
        steps(sway, pointer, app)
        return 0
    except Failure as e:
        print("FAIL: %s" % e)
        for program in (app, sway and sway.program):
            if program:
                print("--- %s:\n%s" % (program.name, program.tail(40)))
        return 1
    finally:
        if pointer:
            pointer.close()
        if app:
            app.stop()
        if sway:
            sway.stop()
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
