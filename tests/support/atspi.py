# SPDX-FileCopyrightText: The RV480DL utility authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Driving the utility through the desktop's accessibility bus (AT-SPI), as
a screen reader or an automated GUI test sees it.

The tests run the real executable with Qt's accessibility switched on
(QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1) on a private Xvfb (tests/xvfb.sh)
and a private session bus (dbus-run-session), which starts the AT-SPI bus
and its registry on demand. The client side is Debian's pyatspi, so the
scripts run under the system's /usr/bin/python3.

What is here:

  - require(): fails the test, naming the Debian package, when pyatspi,
    the AT-SPI bus launcher or xdotool is missing, and when the test was
    not started on a session bus and a display;
  - App: the utility started with its own HOME, found on the bus by its
    process id;
  - finding objects by role and name (with a deadline), walking the tree of
    what is showing, pressing through the action interface, reading names,
    descriptions and texts, and the object with the keyboard focus;
  - keys(): key events through xdotool (XTEST), for keyboard-only runs.

Every wait polls the tree afresh (the client cache is cleared each time):
there are no fixed sleeps.
"""

import os
import shutil
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import orvatest  # noqa: E402
from orvatest import Failure, fail  # noqa: E402,F401

try:
    import pyatspi
except ImportError:  # checked by require()
    pyatspi = None

BUS_LAUNCHERS = ("/usr/libexec/at-spi-bus-launcher", "/usr/lib/at-spi2-core/at-spi-bus-launcher")


def require():
    """Fails the test where a Debian package it needs is missing, or where
    it was not started on a session bus and a display; returns otherwise."""
    if pyatspi is None:
        print("pyatspi cannot be imported by %s" % sys.executable)
        orvatest.missing_package("pyatspi")
    if not any(os.path.exists(p) for p in BUS_LAUNCHERS):
        orvatest.missing_package("at-spi-bus-launcher")
    orvatest.require("xdotool")
    if not os.environ.get("DBUS_SESSION_BUS_ADDRESS"):
        fail("no session bus (run under dbus-run-session)")
    if not os.environ.get("DISPLAY"):
        fail("no X display (run under tests/xvfb.sh)")


# ---------------------------------------------------------------------------
# Roles
# ---------------------------------------------------------------------------

def _roles(*names):
    return frozenset(getattr(pyatspi, "ROLE_" + n) for n in names if hasattr(pyatspi, "ROLE_" + n))


# What a person operates: each must have a role (else it is not in the tree
# at all) and a name.
INTERACTIVE = _roles("PUSH_BUTTON", "TOGGLE_BUTTON", "CHECK_BOX", "RADIO_BUTTON", "COMBO_BOX", "LIST_ITEM",
                     "LIST", "LIST_BOX", "SLIDER", "SPIN_BUTTON", "MENU_ITEM", "CHECK_MENU_ITEM",
                     "RADIO_MENU_ITEM", "MENU", "LINK", "ENTRY", "PASSWORD_TEXT", "PAGE_TAB", "TABLE_CELL",
                     "SCROLL_BAR", "TREE_ITEM", "BUTTON") if pyatspi else frozenset()
BUTTON = pyatspi.ROLE_PUSH_BUTTON if pyatspi else None


def role_name(role):
    return str(role).replace("ROLE_", "").lower() if role is not None else "?"


# ---------------------------------------------------------------------------
# Objects
# ---------------------------------------------------------------------------

def fresh(acc):
    """`acc` with the client cache of it and below it dropped."""
    try:
        acc.clear_cache()
    except Exception:
        pass
    return acc


def children(acc):
    try:
        return [c for c in acc if c is not None]
    except Exception:
        return []


def states(acc):
    try:
        return acc.getState()
    except Exception:
        return None


def showing(acc):
    s = states(acc)
    return s is not None and s.contains(pyatspi.STATE_SHOWING) and s.contains(pyatspi.STATE_VISIBLE)


def has_state(acc, state):
    s = states(acc)
    return s is not None and s.contains(state)


def walk(acc, only_showing=True):
    """`acc` and everything below it, depth first; with `only_showing`,
    what is not showing is left out together with what it holds."""
    out = []

    def visit(node):
        if only_showing and not showing(node):
            return
        out.append(node)
        for c in children(node):
            visit(c)

    visit(acc)
    return out


def describe(acc):
    try:
        return "%s %r" % (role_name(acc.getRole()), acc.name)
    except Exception as e:
        return "<gone: %s>" % e


def unnamed_controls(root):
    """The showing interactive objects under `root` whose name is empty."""
    return [describe(a) for a in walk(fresh(root))
            if a.getRole() in INTERACTIVE and not (a.name or "").strip()]


def find_all(root, role=None, name=None, contains=None, only_showing=True):
    """Objects under `root` of `role` whose name is `name` (or contains
    `contains`)."""
    found = []
    for a in walk(fresh(root), only_showing):
        try:
            if role is not None and a.getRole() != role:
                continue
            n = a.name or ""
        except Exception:
            continue
        if name is not None and n != name:
            continue
        if contains is not None and contains not in n:
            continue
        found.append(a)
    return found


def wait_for(root, role=None, name=None, contains=None, timeout=10, what=None):
    """The first object found by find_all(); fails after `timeout` seconds."""
    label = what or "%s named %r" % (role_name(role), name if name is not None else "*%s*" % contains)
    return orvatest.wait_until(lambda: (find_all(root, role, name, contains) or [None])[0], timeout, label,
                               interval=0.1)


def wait_gone(root, role=None, name=None, contains=None, timeout=10, what=None):
    label = what or "%s named %r to go" % (role_name(role), name)
    orvatest.wait_until(lambda: not find_all(root, role, name, contains), timeout, label, interval=0.1)


def actions(acc):
    try:
        ai = acc.queryAction()
    except NotImplementedError:
        return []
    return [ai.getName(i) for i in range(ai.nActions)]


def press(acc):
    """Runs the object's press action (what a screen reader's "activate" does)."""
    try:
        ai = acc.queryAction()
    except NotImplementedError:
        fail("%s offers no actions" % describe(acc))
    for i in range(ai.nActions):
        if ai.getName(i).lower() in ("press", "click", "activate"):
            if not ai.doAction(i):
                fail("the press action of %s was refused" % describe(acc))
            return
    fail("%s has no press action (only %s)" % (describe(acc), actions(acc)))


def focus(acc):
    """Moves the keyboard focus to the object (its SetFocus action)."""
    try:
        if acc.queryComponent().grabFocus():
            return
    except NotImplementedError:
        pass
    ai = acc.queryAction()
    for i in range(ai.nActions):
        if ai.getName(i).lower() == "setfocus":
            ai.doAction(i)
            return
    fail("%s cannot take the focus" % describe(acc))


def focused(root):
    """The showing object that has the keyboard focus, or None. A list
    that holds the focused control counts as focused as well: the deepest
    one is taken."""
    found = None
    for a in walk(fresh(root)):
        if has_state(a, pyatspi.STATE_FOCUSED):
            found = a
    return found


def wait_focus(root, role, name=None, contains=None, timeout=5):
    """Waits until the focused object has `role` and the name."""
    def check():
        a = focused(root)
        if a is None or a.getRole() != role:
            return None
        if name is not None and a.name != name:
            return None
        if contains is not None and contains not in (a.name or ""):
            return None
        return a
    try:
        return orvatest.wait_until(check, timeout, "focus on %s %r" % (role_name(role), name or contains),
                                   interval=0.1)
    except Failure:
        a = focused(root)
        fail("the focus is on %s, expected %s %r" % (describe(a) if a else "nothing", role_name(role),
                                                     name or contains))


def text_of(acc):
    """The whole text of an object with a text interface ("" without one)."""
    try:
        t = acc.queryText()
    except NotImplementedError:
        return ""
    return t.getText(0, -1)


def value_of(acc):
    return acc.queryValue().currentValue


# ---------------------------------------------------------------------------
# The utility
# ---------------------------------------------------------------------------

def desktop():
    return pyatspi.Registry.getDesktop(0)


def bus_up(timeout=20):
    """Returns once the accessibility bus runs and its registry answers, as
    on a desktop where the bus was started with the session.

    The utility must not start while the bus launcher is itself starting:
    Qt 5.15 takes a launcher that owns its D-Bus name but has not yet handed
    out the bus address (the bus is started by the first client that asks
    for it) as accessibility on, builds its bridge on a connection that does
    not exist yet and never registers the application, so the utility would
    stay off the bus for good. Asking the desktop for its children here
    makes the launcher start the bus and the registry first."""
    def answered():
        try:
            return fresh(desktop()).childCount >= 0
        except Exception:
            return False
    orvatest.wait_until(answered, timeout, "the accessibility bus and its registry", interval=0.1)


class App:
    """The utility started with accessibility on and its own HOME; `root`
    is its application object on the bus."""

    def __init__(self, app_path, home, env=None, log_name="utility.log", timeout=20):
        env = dict(env) if env is not None else orvatest.environment(home)
        env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        env["QT_ACCESSIBILITY"] = "1"
        # The screens' pictures do not matter here; the software renderer
        # starts fastest on Xvfb.
        env.setdefault("QT_QUICK_BACKEND", "software")
        bus_up()
        self.program = orvatest.start_app(app_path, home, log_name, env=env)
        self.root = orvatest.wait_until(self._find, timeout, "the utility on the accessibility bus", interval=0.1)

    def _find(self):
        if not self.program.running():
            fail("the utility ended (status %s):\n%s" % (self.program.process.returncode, self.program.tail()))
        # The client keeps the desktop's list of applications and updates
        # it from the registry's signals, which it reads only while it waits
        # for an answer of its own; a list read before the utility came
        # would stay as it was. Asked afresh each time.
        for a in children(fresh(desktop())):
            try:
                if a.get_process_id() == self.program.pid and children(a):
                    return a
            except Exception:
                continue
        return None

    def frame(self):
        """The main window's frame (once it shows)."""
        return wait_for(self.root, pyatspi.ROLE_FRAME, contains="", what="the main window")

    def stop(self):
        self.program.stop()

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.stop()
        return False


# ---------------------------------------------------------------------------
# Keyboard
# ---------------------------------------------------------------------------

def window_of(program, width=None, height=None):
    """The utility's top-level X window (of the given size, when given)."""
    def find():
        for w in orvatest.windows(visible=True):
            if w.title != orvatest.APP_TITLE:
                continue
            if width is not None and (w.width, w.height) != (width, height):
                continue
            return w
        return None
    return orvatest.wait_until(find, 10, "the utility's window")


def focus_window(window):
    orvatest.xdo("windowfocus", "--sync", window.wid)


def keys(*names):
    """Key events to the window with the keyboard focus, one after another
    (xdotool names: "Tab", "shift+Tab", "Return", "space", "Escape",
    "ctrl+s", ...). Only the keyboard: the pointer is not touched."""
    for name in names:
        subprocess.run(["xdotool", "key", "--clearmodifiers", name], check=True)
