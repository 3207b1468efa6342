# SPDX-FileCopyrightText: The RV480DL utility authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Accessibility scenarios of the real executable, through AT-SPI.

  a11y_scenarios.py SCENARIO

Runs under tests/xvfb.sh and dbus-run-session (and, where the scenario
uploads, the virtual switch), with Debian's python3 and pyatspi; the
executable comes from $ORVA_APP. A missing Debian package fails the test,
naming the package (tests/support/atspi.py, require()).

Scenarios:
  tree-home        every control of the home page and of its dialogs (about
                   box, quit question, language question, alert) has a role
                   and a name; the dialogs carry their message
  tree-editor      the same for the dialogs reached from the editor (mouse
                   settings, select notice, upload popup)
  tree-foreword    the small-screen notice, and the main window after it
  press-new        "New", found by role and name and pressed, opens the editor
  keyboard-home    the home page and its dialogs with the keyboard alone
  keyboard-dialogs the mouse dialogs with the keyboard (opened with the pointer)
  focus-mark       the focus mark shows on the recent list with a current row, on a
                   selected monitor and on the lit orientation button
  keyboard-focus   where the keyboard is: dialogs open on their default button and give
                   the keyboard back to their opener (through a menu too), a click on
                   the grid takes it, radio groups and the port markers are one Tab stop
"""

import json
import os
import re
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "support"))
sys.path.insert(0, os.path.join(HERE, "..", "e2e"))
import atspi  # noqa: E402
import orvatest  # noqa: E402
from atspi import Failure, fail, keys, press, wait_for, wait_focus, wait_gone  # noqa: E402

APP = os.environ.get("ORVA_APP", "")

if atspi.pyatspi is not None:
    from pyatspi import (ROLE_ALERT, ROLE_CHECK_BOX, ROLE_COMBO_BOX, ROLE_DIALOG, ROLE_FRAME,  # noqa: E402
                         ROLE_LINK, ROLE_LIST, ROLE_LIST_ITEM, ROLE_MENU_ITEM, ROLE_PUSH_BUTTON, ROLE_RADIO_BUTTON,
                         ROLE_SLIDER, ROLE_SPIN_BUTTON, ROLE_TABLE_CELL, STATE_CHECKED, STATE_SELECTED)

# What the twelve templates hold, as the home page names them.
TEMPLATE_NAMES = [
    "Template 1: P1, P2, P3, P4 in a row",
    "Template 2: row 1: P1, empty, empty; row 2: P2, P3, P4",
    "Template 3: row 1: empty, P1, empty; row 2: P2, P3, P4",
    "Template 4: row 1: empty, empty, P1; row 2: P2, P3, P4",
    "Template 5: row 1: P1, P2, P3; row 2: P4, empty, empty",
    "Template 6: row 1: P1, P2, P3; row 2: empty, P4, empty",
    "Template 7: row 1: P1, P2, P3; row 2: empty, empty, P4",
    "Template 8: row 1: P1, P2; row 2: P3, P4",
    "Template 9: P1, P2, P3, P4 in a column",
    "Template 10: row 1: P1, P2, P3, P4; row 2: S1, S2, S3, S4",
    "Template 11: row 1: empty, P1, P2, P3, empty; row 2: P4, S1, S2, S3, S4",
    "Template 12: row 1: P1, S1; row 2: P2, S2; row 3: P3, S3; row 4: P4, S4",
]
# The home page's buttons in reading order, which is also the Tab order
# (the recent list and its open button sit between "Open" and the templates).
HOME_BUTTONS = ["Minimize", "Close", "About", "New", "Open"] + TEMPLATE_NAMES
RECENT = ["broken.dl", "office desks.dl"]
LANGUAGES = [lang["name"] for lang in orvatest.LANGUAGES]


def seed_recent(home, names):
    """The recent list the utility finds at start: files `names` in `home`
    (they need not exist)."""
    conf = os.path.join(home, ".config", orvatest.ORGANISATION, orvatest.APP_TITLE + ".conf")
    os.makedirs(os.path.dirname(conf), exist_ok=True)
    recent = json.dumps({"filelist": [{"path": "file://" + os.path.join(home, n)} for n in names]},
                        separators=(",", ":"))
    with open(conf, "w") as f:
        f.write('[General]\nlanguage=0\nfile-recent="%s"\n' % recent.replace("\\", "\\\\").replace('"', '\\"'))


def expect_named(root, what):
    """No showing control under `root` lacks a name."""
    bad = atspi.unnamed_controls(root)
    if bad:
        fail("%s: controls without a name: %s" % (what, ", ".join(bad)))


def expect_controls(root, role, names, what):
    """Each of `names` is a showing control of `role` under `root`."""
    shown = [a.name for a in atspi.find_all(root, role)]
    missing = [n for n in names if n not in shown]
    if missing:
        fail("%s: no %s named %s (there are: %s)" % (what, atspi.role_name(role), missing, shown))


def open_dialog(app, role, name, what):
    """The dialog that shows now: role, name; its controls named."""
    dialog = wait_for(app.root, role, name, what=what)
    expect_named(dialog, what)
    return dialog


def expect_description(dialog, text, what):
    if dialog.description != text:
        fail("%s: description %r, expected %r" % (what, dialog.description, text))


def opened_on(app, role, name, button):
    """Waits for the dialog `role` `name` and for the keyboard on its
    default `button`; returns the dialog."""
    dialog = wait_for(app.root, role, name)
    wait_focus(dialog, ROLE_PUSH_BUTTON, button)
    return dialog


def close_by(app, dialog, button):
    """Presses the dialog's `button` and waits until the dialog goes."""
    role, name = dialog.getRole(), dialog.name
    press(wait_for(dialog, ROLE_PUSH_BUTTON, button, what="the dialog's %r" % button))
    wait_gone(app.root, role, name)


def home_page(app):
    return wait_for(app.root, ROLE_PUSH_BUTTON, "New", what="the home page")


# ---------------------------------------------------------------------------
# Trees
# ---------------------------------------------------------------------------

def scenario_tree_home(home):
    seed_recent(home, RECENT)
    with atspi.App(APP, home) as app:
        home_page(app)
        frames = [f.name for f in atspi.find_all(app.root, ROLE_FRAME)]
        if frames != [orvatest.APP_TITLE]:
            fail("the window is announced as %s" % frames)
        expect_named(app.root, "home page")
        expect_controls(app.root, ROLE_PUSH_BUTTON, HOME_BUTTONS, "home page")
        expect_controls(app.root, ROLE_COMBO_BOX, ["English"], "home page")
        expect_controls(app.root, ROLE_LIST, ["Open recent file"], "home page")
        expect_controls(app.root, ROLE_LIST_ITEM, RECENT, "recent list")
        combo = atspi.find_all(app.root, ROLE_COMBO_BOX, "English")[0]
        if combo.description != "Language":
            fail("the language list is described as %r" % combo.description)
        if atspi.find_all(app.root, ROLE_PUSH_BUTTON, contains="Open broken"):
            fail("an open button shows while no recent file is chosen")

        # Choosing a recent file shows its open button, named after it.
        atspi.focus_window(atspi.window_of(app.program, 1280, 720))
        atspi.focus(wait_for(app.root, ROLE_LIST, "Open recent file"))
        wait_focus(app.root, ROLE_LIST, "Open recent file")
        keys("Down")
        item = wait_for(app.root, ROLE_LIST_ITEM, "broken.dl")
        orvatest.wait_until(lambda: atspi.has_state(atspi.fresh(item), STATE_SELECTED), 5,
                            "the first recent file to be announced as selected")
        opener = wait_for(app.root, ROLE_PUSH_BUTTON, "Open broken.dl")
        expect_named(app.root, "home page with a recent file chosen")

        # The file does not exist: the alert says so.
        press(opener)
        alert = open_dialog(app, ROLE_ALERT, "Message", "the invalid-file alert")
        expect_description(alert, "The file is invalid.", "the invalid-file alert")
        expect_controls(alert, ROLE_PUSH_BUTTON, ["Close", "OK"], "the invalid-file alert")
        close_by(app, alert, "OK")

        # About box.
        press(wait_for(app.root, ROLE_PUSH_BUTTON, "About"))
        about = open_dialog(app, ROLE_DIALOG, "About", "the about box")
        if "RV480DL Driftway Switching Utility" not in about.description:
            fail("the about box's description %r lacks the product" % about.description)
        expect_controls(about, ROLE_PUSH_BUTTON, ["Close", "OK"], "the about box")
        expect_controls(about, ROLE_LINK, ["https://www.orva.example/rv480dl"], "the about box")
        close_by(app, about, "Close")

        # Quit question; "Cancel" keeps the utility.
        press(wait_for(app.root, ROLE_PUSH_BUTTON, "Close"))
        question = open_dialog(app, ROLE_DIALOG, "Question", "the quit question")
        expect_description(question, "Do you want to quit?", "the quit question")
        expect_controls(question, ROLE_PUSH_BUTTON, ["Close", "OK", "Cancel"], "the quit question")
        close_by(app, question, "Cancel")
        if not app.program.running():
            fail("the utility ended on the quit question's Cancel")

        # Language question: the list, opened, offers "Deutsch", not the
        # country, each language once, and its entries can be pressed.
        if atspi.find_all(app.root, ROLE_MENU_ITEM, "Deutsch"):
            fail("the closed language list announces its entries")
        languages = open_language_list(app)
        entries = [a.name for a in atspi.find_all(languages, ROLE_MENU_ITEM)]
        if entries != LANGUAGES:
            fail("the language list offers %s, expected %s" % (entries, LANGUAGES))
        everywhere = [a.name for a in atspi.find_all(app.root, ROLE_MENU_ITEM) if a.name in LANGUAGES]
        if everywhere != LANGUAGES:
            fail("the window announces the languages %s, each once expected" % everywhere)
        chosen = [a.name for a in atspi.find_all(languages, ROLE_MENU_ITEM) if atspi.has_state(a, STATE_SELECTED)]
        if chosen != ["English"]:
            fail("the language list announces %s as chosen" % chosen)
        press(wait_for(languages, ROLE_MENU_ITEM, LANGUAGES[1]))
        question = open_dialog(app, ROLE_DIALOG, "Question", "the language question")
        expect_description(question, "Language setting\uff1a\u4e2d\u6587(\u7e41\u9ad4)", "the language question")
        close_by(app, question, "Cancel")
        wait_for(app.root, ROLE_COMBO_BOX, "English", what="the language list back at English")

        # German, confirmed: stored as 4, and the names that are not shown
        # (templates, header, the list's description) follow at once.
        press(wait_for(open_language_list(app), ROLE_MENU_ITEM, "Deutsch"))
        question = open_dialog(app, ROLE_DIALOG, "Question", "the language question")
        expect_description(question, "Language setting\uff1aDeutsch", "the language question")
        close_by(app, question, "OK")
        wait_for(app.root, ROLE_PUSH_BUTTON, "Vorlage 1: P1, P2, P3, P4 in einer Reihe", what="template 1 in German")
        expect_controls(app.root, ROLE_PUSH_BUTTON, ["Minimieren", "Schließen", "Über", "Neu", "Öffnen",
                                                     "Vorlage 2: Reihe 1: P1, leer, leer; Reihe 2: P2, P3, P4",
                                                     "Vorlage 9: P1, P2, P3, P4 untereinander",
                                                     "broken.dl öffnen"],
                        "home page in German")
        combo = wait_for(app.root, ROLE_COMBO_BOX, "Deutsch")
        if combo.description != "Sprache":
            fail("the language list is described as %r in German" % combo.description)
        conf = os.path.join(home, ".config", orvatest.ORGANISATION, orvatest.APP_TITLE + ".conf")
        with open(conf) as f:
            if "language=4" not in f.read().split():
                fail("German is not stored as language 4")


def scenario_tree_editor(home):
    """The dialogs reached from the editor: opened with the pointer (the
    editor's own controls are another scenario's), checked through AT-SPI."""
    import orva_driver as drive
    drive.FAILURE_SHOT = os.path.join(os.getcwd(), "a11y-tree-editor-failure.png")
    with atspi.App(APP, home) as app:
        press(home_page(app))
        wait_gone(app.root, ROLE_PUSH_BUTTON, "New")
        drive.wait_still()
        atspi.focus_window(atspi.window_of(app.program, 1280, 720))

        # The editor itself: empty, with a monitor, with its port list, its
        # menus and its delete question open.
        cell_named(app, 1, 1, "empty")
        expect_named(app.root, "the empty editor")
        expect_controls(app.root, ROLE_PUSH_BUTTON, ["Save to local", "Save to device"], "the editor")
        press(cell_named(app, 2, 2, "empty"))
        cell_named(app, 2, 2, monitor("P1"))
        expect_named(app.root, "the editor with a monitor")
        press(wait_for(app.root, None, "Port: P1", what="the port button of (2, 2)"))
        wait_for(app.root, ROLE_LIST, "Ports", what="the port list")
        expect_named(app.root, "the editor with the port list")
        keys("Escape")
        wait_gone(app.root, ROLE_LIST, "Ports")
        for menu in ("File", "Settings"):
            press(wait_for(app.root, None, menu, what="the %s menu button" % menu))
            wait_for(app.root, ROLE_MENU_ITEM, contains="", what="the %s menu's entries" % menu)
            expect_named(app.root, "the editor with the %s menu" % menu)
            keys("Escape")
            wait_gone(app.root, ROLE_MENU_ITEM, contains="")
        press(wait_for(app.root, None, "Delete", what="the monitor's delete mark"))
        wait_for(app.root, ROLE_DIALOG, "Delete", what="the delete question")
        expect_named(app.root, "the editor with the delete question")
        keys("Escape")
        wait_gone(app.root, ROLE_DIALOG, "Delete")
        drive.park_pointer()
        drive.wait_still()

        drive.open_settings_entry("acceleration")
        speed = open_dialog(app, ROLE_DIALOG, "Mouse Acceleration", "the acceleration dialog")
        expect_controls(speed, ROLE_CHECK_BOX, ["Mouse Acceleration"], "the acceleration dialog")
        expect_controls(speed, ROLE_SLIDER, ["Acceleration level"], "the acceleration dialog")
        expect_controls(speed, ROLE_PUSH_BUTTON, ["Close", "OK"], "the acceleration dialog")
        close_by(app, speed, "Close")

        drive.open_settings_entry("position")
        position = open_dialog(app, ROLE_DIALOG, "Mouse position", "the position dialog")
        expect_controls(position, ROLE_RADIO_BUTTON,
                        ["Upper left", "Upper right", "Lower left", "Lower right", "Middle"], "the position dialog")
        checked = [a.name for a in atspi.find_all(position, ROLE_RADIO_BUTTON)
                   if atspi.has_state(a, atspi.pyatspi.STATE_CHECKED)]
        if checked != ["Lower right"]:
            fail("the position dialog announces %s as chosen, expected the stored Lower right" % checked)
        close_by(app, position, "OK")

        # A monitor without resolution: the select notice.
        drive.click(*drive.SAVE_DEVICE)
        notice = open_dialog(app, ROLE_ALERT, "Missing value", "the select notice")
        expect_description(notice, "Please select a resolution.", "the select notice")
        expect_controls(notice, ROLE_PUSH_BUTTON, ["Close", "OK"], "the select notice")
        close_by(app, notice, "OK")

        # With a resolution: the upload popup.
        drive.choose_resolution("1920 * 1080")
        drive.park_pointer()
        drive.click(*drive.SAVE_DEVICE)
        popup = open_dialog(app, ROLE_DIALOG, "Save to device", "the upload popup")
        expect_description(popup, "Please check connection before saving to device.", "the upload popup")
        expect_controls(popup, ROLE_PUSH_BUTTON, ["Close", "Next"], "the upload popup")
        close_by(app, popup, "Close")


def scenario_keyboard_dialogs(home):
    """The mouse dialogs with the keyboard: Tab goes round inside, Space
    ticks, the arrows move the slider, Escape discards as the close mark
    does, Enter on "OK" keeps."""
    import orva_driver as drive
    drive.FAILURE_SHOT = os.path.join(os.getcwd(), "a11y-keyboard-dialogs-failure.png")
    with atspi.App(APP, home) as app:
        press(home_page(app))
        wait_gone(app.root, ROLE_PUSH_BUTTON, "New")
        drive.wait_still()
        window = atspi.window_of(app.program, 1280, 720)

        def open_speed():
            drive.open_settings_entry("acceleration")
            atspi.focus_window(window)
            return opened_on(app, ROLE_DIALOG, "Mouse Acceleration", "OK")

        def state():
            dialog = wait_for(app.root, ROLE_DIALOG, "Mouse Acceleration")
            box = wait_for(dialog, ROLE_CHECK_BOX, "Mouse Acceleration")
            slider = wait_for(dialog, ROLE_SLIDER, "Acceleration level")
            return atspi.has_state(box, atspi.pyatspi.STATE_CHECKED), atspi.value_of(slider)

        open_speed()
        if state() != (False, 0):
            fail("a new arrangement's acceleration dialog shows %s" % (state(),))
        ring = [(ROLE_PUSH_BUTTON, "Close"), (ROLE_CHECK_BOX, "Mouse Acceleration")]
        for role, name in ring:
            keys("Tab")
            wait_focus(app.root, role, name)
        keys("space")
        orvatest.wait_until(lambda: state()[0], 5, "Space to tick the box")
        keys("Tab")
        wait_focus(app.root, ROLE_SLIDER, "Acceleration level")
        keys("Right", "Right", "Right")
        orvatest.wait_until(lambda: state() == (True, 3), 5, "the arrows to move the slider to 3")
        for role, name in [(ROLE_PUSH_BUTTON, "OK"), (ROLE_PUSH_BUTTON, "Close"), (ROLE_CHECK_BOX, "Mouse Acceleration")]:
            keys("Tab")
            wait_focus(app.root, role, name)
        keys("shift+Tab", "shift+Tab")
        wait_focus(app.root, ROLE_PUSH_BUTTON, "OK")
        # Escape discards, as the close mark does.
        keys("Escape")
        wait_gone(app.root, ROLE_DIALOG, "Mouse Acceleration")
        open_speed()
        if state() != (False, 0):
            fail("Escape kept the acceleration dialog's changes: %s" % (state(),))
        # Enter on "OK" keeps them.
        keys("Tab", "Tab")
        wait_focus(app.root, ROLE_CHECK_BOX, "Mouse Acceleration")
        keys("space", "Tab", "Right", "Right", "Tab")
        wait_focus(app.root, ROLE_PUSH_BUTTON, "OK")
        keys("Return")
        wait_gone(app.root, ROLE_DIALOG, "Mouse Acceleration")
        open_speed()
        if state() != (True, 2):
            fail("OK with Enter did not keep acceleration on at level 2: %s" % (state(),))
        keys("Escape")
        wait_gone(app.root, ROLE_DIALOG, "Mouse Acceleration")

        # Position: the arrows to a choice, then Enter on "OK".
        drive.open_settings_entry("position")
        atspi.focus_window(window)
        opened_on(app, ROLE_DIALOG, "Mouse position", "OK")
        tab_to(app, ROLE_RADIO_BUTTON, "Lower right")
        keys("Up", "Up", "Up")
        wait_focus(app.root, ROLE_RADIO_BUTTON, "Upper right")
        tab_to(app, ROLE_PUSH_BUTTON, "OK")
        keys("Return")
        wait_gone(app.root, ROLE_DIALOG, "Mouse position")
        drive.open_settings_entry("position")
        dialog = wait_for(app.root, ROLE_DIALOG, "Mouse position")
        checked = [a.name for a in atspi.find_all(dialog, ROLE_RADIO_BUTTON)
                   if atspi.has_state(a, atspi.pyatspi.STATE_CHECKED)]
        if checked != ["Upper right"]:
            fail("the position chosen with the keyboard was not kept: %s" % checked)


def scenario_tree_foreword(home):
    with atspi.App(APP, home) as app:
        notice = open_dialog(app, ROLE_DIALOG, "Screen resolution", "the small-screen notice")
        expect_description(notice, "We recommend video resolution should not be less than 1440 x 900.",
                           "the small-screen notice")
        expect_controls(notice, ROLE_PUSH_BUTTON, ["OK"], "the small-screen notice")
        if atspi.find_all(notice, ROLE_PUSH_BUTTON, "Close"):
            fail("the small-screen notice offers a close mark")
        press(wait_for(notice, ROLE_PUSH_BUTTON, "OK"))
        home_page(app)
        wait_gone(app.root, ROLE_DIALOG, "Screen resolution")
        expect_named(app.root, "home page after the notice")
        expect_controls(app.root, ROLE_PUSH_BUTTON, HOME_BUTTONS, "home page after the notice")


# ---------------------------------------------------------------------------
# Actions and keyboard
# ---------------------------------------------------------------------------

def scenario_press_new(home):
    with atspi.App(APP, home) as app:
        new = wait_for(app.root, ROLE_PUSH_BUTTON, "New", what="the home page's New button")
        press(new)
        # The editor covers the home page: its controls are gone from the
        # tree and from the Tab order; the header stays.
        wait_gone(app.root, ROLE_PUSH_BUTTON, "New")
        wait_gone(app.root, ROLE_PUSH_BUTTON, TEMPLATE_NAMES[0])
        expect_controls(app.root, ROLE_PUSH_BUTTON, ["Minimize", "Close"], "the editor's header")


def open_language_list(app):
    """Opens the language list from the keyboard, as a screen reader's user
    does; its list of entries."""
    combo = wait_for(app.root, ROLE_COMBO_BOX, what="the language list")
    atspi.focus(combo)
    wait_focus(app.root, ROLE_COMBO_BOX, combo.name)
    keys("space")
    return wait_for(app.root, ROLE_LIST, "Language", what="the language list opened")


def tab_to(app, role, name, key="Tab", limit=40):
    """Presses `key` until the focus is on `role` `name`; the number of presses."""
    def where():
        a = atspi.focused(app.root)
        return (a.getRole(), a.name) if a is not None else None
    now = where()
    for count in range(1, limit + 1):
        before = now
        keys(key)
        now = orvatest.wait_until(lambda: (lambda w: w if w != before else None)(where()), 5,
                                  "%s to move the focus from %s" % (key, before))
        if now == (role, name):
            return count
    fail("%s never reached %s %r" % (key, atspi.role_name(role), name))


def scenario_keyboard_home(home):
    seed_recent(home, RECENT[:1])
    with atspi.App(APP, home) as app:
        home_page(app)
        atspi.focus_window(atspi.window_of(app.program, 1280, 720))

        # Tab goes through the home page in reading order and round.
        order = [(ROLE_PUSH_BUTTON, n) for n in HOME_BUTTONS[:3]] + [(ROLE_COMBO_BOX, "English")] + \
                [(ROLE_PUSH_BUTTON, n) for n in HOME_BUTTONS[3:5]] + [(ROLE_LIST, "Open recent file")] + \
                [(ROLE_PUSH_BUTTON, n) for n in TEMPLATE_NAMES] + [(ROLE_PUSH_BUTTON, "Minimize")]
        for role, name in order:
            keys("Tab")
            wait_focus(app.root, role, name)
        keys("shift+Tab")
        wait_focus(app.root, ROLE_PUSH_BUTTON, TEMPLATE_NAMES[-1])

        # About box: it takes the focus on "OK", Tab stays inside, Escape
        # closes it and the focus returns to the logo.
        tab_to(app, ROLE_PUSH_BUTTON, "About", key="shift+Tab")
        keys("Return")
        opened_on(app, ROLE_DIALOG, "About", "OK")
        inside = [(ROLE_PUSH_BUTTON, "Close"), (ROLE_LINK, "https://www.orva.example/rv480dl"),
                  (ROLE_PUSH_BUTTON, "OK"), (ROLE_PUSH_BUTTON, "Close")]
        for role, name in inside:
            keys("Tab")
            wait_focus(app.root, role, name)
        keys("shift+Tab")
        wait_focus(app.root, ROLE_PUSH_BUTTON, "OK")
        keys("Escape")
        wait_gone(app.root, ROLE_DIALOG, "About")
        wait_focus(app.root, ROLE_PUSH_BUTTON, "About")

        # Space presses too: "OK" of the about box.
        keys("space")
        opened_on(app, ROLE_DIALOG, "About", "OK")
        keys("space")
        wait_gone(app.root, ROLE_DIALOG, "About")
        wait_focus(app.root, ROLE_PUSH_BUTTON, "About")

        # Recent list: Down chooses the file, Tab reaches its open button,
        # Enter opens it; the alert's Escape brings the focus back.
        tab_to(app, ROLE_LIST, "Open recent file")
        keys("Down")
        orvatest.wait_until(lambda: atspi.has_state(wait_for(app.root, ROLE_LIST_ITEM, "broken.dl"),
                                                    STATE_SELECTED), 5, "the recent file to be chosen")
        keys("Tab")
        wait_focus(app.root, ROLE_PUSH_BUTTON, "Open broken.dl")
        keys("Return")
        alert = opened_on(app, ROLE_ALERT, "Message", "OK")
        expect_description(alert, "The file is invalid.", "the invalid-file alert")
        keys("Escape")
        wait_gone(app.root, ROLE_ALERT, "Message")
        wait_focus(app.root, ROLE_PUSH_BUTTON, "Open broken.dl")

        # The header's close: the quit question; Escape is its cancelling answer.
        tab_to(app, ROLE_PUSH_BUTTON, "Close", key="shift+Tab")
        keys("Return")
        question = opened_on(app, ROLE_DIALOG, "Question", "OK")
        expect_description(question, "Do you want to quit?", "the quit question")
        keys("Escape")
        wait_gone(app.root, ROLE_DIALOG, "Question")
        wait_focus(app.root, ROLE_PUSH_BUTTON, "Close")
        if not app.program.running():
            fail("Escape on the quit question ended the utility")

        # Language: the arrow keys open the list instead of asking at each
        # step; Escape on the question restores English.
        keys("Tab", "Tab")
        wait_focus(app.root, ROLE_COMBO_BOX, "English")
        keys("Down")
        wait_for(app.root, ROLE_LIST, "Language", what="the language list opened")
        keys("Down", "Down", "Down", "Down", "Return")
        question = opened_on(app, ROLE_DIALOG, "Question", "OK")
        expect_description(question, "Language setting\uff1aDeutsch", "the language question")
        keys("Escape")
        wait_gone(app.root, ROLE_DIALOG, "Question")
        wait_focus(app.root, ROLE_COMBO_BOX, "English")

        # "New" with Enter opens the editor.
        tab_to(app, ROLE_PUSH_BUTTON, "New")
        keys("Return")
        wait_gone(app.root, ROLE_PUSH_BUTTON, "New")


def checked_in(dialog):
    return [a.name for a in atspi.find_all(dialog, ROLE_RADIO_BUTTON) if atspi.has_state(a, STATE_CHECKED)]


def click_on(acc):
    """A pointer click in the middle of the object."""
    import orva_driver as drive
    x, y, w, h = acc.queryComponent().getExtents(atspi.pyatspi.DESKTOP_COORDS)
    drive.click(x + w // 2, y + h // 2)


def scenario_keyboard_focus(home):
    """Dialogs open on their default button (a question's left answer, an
    alert's "OK"), Return presses it, and the keyboard goes back to what
    opened the dialog, also when a menu entry did; a click on the grid
    takes the keyboard; the position dialog's five choices and the status
    list's port markers are one Tab stop each, with the arrows inside."""
    import orva_driver as drive
    drive.FAILURE_SHOT = os.path.join(os.getcwd(), "a11y-keyboard-focus-failure.png")
    seed_recent(home, RECENT[:1])
    with atspi.App(APP, home) as app:
        home_page(app)
        atspi.focus_window(atspi.window_of(app.program, 1280, 720))

        def ok_by_key(role, name, key, back):
            """The dialog shows with the keyboard on "OK", `key` presses it,
            and the keyboard goes back to `back`, the opener."""
            opened_on(app, role, name, "OK")
            keys(key)
            wait_gone(app.root, role, name)
            wait_focus(app.root, ROLE_PUSH_BUTTON, back)

        # The about box opens on "OK"; Return closes it.
        tab_to(app, ROLE_PUSH_BUTTON, "About")
        keys("Return")
        ok_by_key(ROLE_DIALOG, "About", "Return", "About")

        # An alert opens on "OK"; the keypad's Enter closes it.
        tab_to(app, ROLE_LIST, "Open recent file")
        keys("Down", "Tab")
        wait_focus(app.root, ROLE_PUSH_BUTTON, "Open broken.dl")
        keys("Return")
        ok_by_key(ROLE_ALERT, "Message", "KP_Enter", "Open broken.dl")

        tab_to(app, ROLE_PUSH_BUTTON, "New")
        keys("Return")
        wait_gone(app.root, ROLE_PUSH_BUTTON, "New")
        drive.wait_still()

        # A dialog opened from a menu entry gives the keyboard back to the
        # menu's button.
        settings = wait_for(app.root, None, "Settings", what="the Settings button")
        tab_to(app, settings.getRole(), "Settings")
        keys("Return")
        wait_focus(app.root, ROLE_MENU_ITEM, "Mouse Acceleration")
        keys("Return")
        speed = wait_for(app.root, ROLE_DIALOG, "Mouse Acceleration")
        wait_focus(speed, ROLE_PUSH_BUTTON, "OK")
        keys("Escape")
        wait_gone(app.root, ROLE_DIALOG, "Mouse Acceleration")
        wait_focus(app.root, settings.getRole(), "Settings")

        # The position dialog: close mark, the chosen place, "OK" are its
        # three Tab stops; the arrows choose among the places in reading
        # order; Return on a place confirms the dialog.
        keys("Return", "Down", "Return")
        position = wait_for(app.root, ROLE_DIALOG, "Mouse position")
        wait_focus(position, ROLE_PUSH_BUTTON, "OK")
        for role, name in [(ROLE_PUSH_BUTTON, "Close"), (ROLE_RADIO_BUTTON, "Lower right"), (ROLE_PUSH_BUTTON, "OK")]:
            keys("Tab")
            wait_focus(position, role, name)
        keys("shift+Tab", "Left")
        wait_focus(position, ROLE_RADIO_BUTTON, "Lower left")
        keys("Up")
        wait_focus(position, ROLE_RADIO_BUTTON, "Middle")
        if checked_in(position) != ["Middle"]:
            fail("the arrows left %s chosen, expected Middle" % checked_in(position))
        keys("Return")
        wait_gone(app.root, ROLE_DIALOG, "Mouse position")
        wait_focus(app.root, settings.getRole(), "Settings")
        keys("Return", "Down", "Return")
        position = wait_for(app.root, ROLE_DIALOG, "Mouse position")
        if checked_in(position) != ["Middle"]:
            fail("Return on a place did not keep it: %s chosen" % checked_in(position))
        keys("Escape")
        wait_gone(app.root, ROLE_DIALOG, "Mouse position")

        # A click on the grid takes the keyboard from the Ratio box: typed
        # digits no longer zoom.
        ratio = wait_for(app.root, ROLE_SPIN_BUTTON, "Ratio")
        click_on(ratio)
        wait_focus(app.root, ROLE_SPIN_BUTTON, "Ratio")
        drive.click(*drive.cell_body(2, 2))
        wait_focus(app.root, ROLE_TABLE_CELL, cell_prefix(2, 2) + monitor("P1"))
        drive.park_pointer()
        # The Tab after the digit shows that the digit has been handled.
        keys("5", "Tab")
        wait_focus(app.root, ROLE_LIST_ITEM, "P1")
        if atspi.value_of(atspi.fresh(ratio)) != 100:
            fail("a digit typed after the click on the grid zoomed to %s" % atspi.value_of(ratio))

        # The port markers are one Tab stop, the lit port's (reached just
        # now); the arrows go from port to port.
        for key, role, name in [("Tab", ROLE_COMBO_BOX, "Resolution"), ("shift+Tab", ROLE_LIST_ITEM, "P1"),
                                ("Right", ROLE_LIST_ITEM, "P2"), ("Down", ROLE_LIST_ITEM, "S2"),
                                ("Left", ROLE_LIST_ITEM, "S1"),
                                ("shift+Tab", ROLE_TABLE_CELL, cell_prefix(2, 2) + monitor("P1"))]:
            keys(key)
            wait_focus(app.root, role, name)

        # The quit question opens on its left answer ("Quit"): Return quits.
        tab_to(app, ROLE_PUSH_BUTTON, "Close", key="shift+Tab")
        keys("Return")
        question = wait_for(app.root, ROLE_DIALOG, "Question")
        wait_focus(question, ROLE_PUSH_BUTTON, "Quit")
        keys("Return")
        status = app.program.wait_exit(10)
        if status != 0:
            fail("the utility ended with status %d after Return on Quit" % status)


def ring_pixels(frame, rect, offset, test):
    """The pixels of the one-pixel ring `offset` pixels outside the
    rectangle (x, y, w, h) (inside it for a negative offset) for which
    test(rgb) holds, and how many the ring has."""
    x, y, w, h = rect
    left, top, right, bottom = x - offset, y - offset, x + w - 1 + offset, y + h - 1 + offset
    points = [(i, top) for i in range(left, right + 1)] + [(i, bottom) for i in range(left, right + 1)] + \
             [(left, j) for j in range(top + 1, bottom)] + [(right, j) for j in range(top + 1, bottom)]
    return sum(1 for p in points if test(frame.pixel(*p))), len(points)


def expect_ring(rect, offset, test, colour, what):
    """At least half of the ring shows `colour` (straight sides; round
    corners and pixels under a neighbour may differ)."""
    import orva_driver as drive
    found, total = 0, 1

    def shown():
        nonlocal found, total
        found, total = ring_pixels(drive.Frame(), rect, offset, test)
        return found * 2 >= total
    try:
        orvatest.wait_until(shown, 5, what)
    except Failure:
        fail("%s: %d of %d pixels %s pixels outside %s are %s" % (what, found, total, offset, rect, colour))


def extents(acc):
    return tuple(atspi.fresh(acc).queryComponent().getExtents(atspi.pyatspi.DESKTOP_COORDS))


def scenario_focus_mark(home):
    """The focus mark stays visible where the control is orange itself or
    its inside changes: the recent list once a row is current, a selected
    monitor (orange frame) and the lit orientation button (orange)."""
    import orva_driver as drive
    drive.FAILURE_SHOT = os.path.join(os.getcwd(), "a11y-focus-mark-failure.png")
    white = drive.near((255, 255, 255), 40)
    seed_recent(home, RECENT[:1])
    with atspi.App(APP, home) as app:
        home_page(app)
        atspi.focus_window(atspi.window_of(app.program, 1280, 720))
        drive.park_pointer()

        # The recent list: its orange ring around the list, also with a row current.
        recent = wait_for(app.root, ROLE_LIST, "Open recent file")
        tab_to(app, ROLE_LIST, "Open recent file")
        x, y, w, h = extents(recent)
        # The ring goes round the list's scroll view (13 pixels of scroll bar wider).
        area = (x, y, w + 13, h)
        expect_ring(area, 2, drive.is_orange, "orange", "the recent list's mark")
        keys("Down")
        orvatest.wait_until(lambda: atspi.has_state(wait_for(app.root, ROLE_LIST_ITEM, "broken.dl"), STATE_SELECTED),
                            5, "the recent file to be chosen")
        expect_ring(area, 2, drive.is_orange, "orange", "the recent list's mark with a current row")

        tab_to(app, ROLE_PUSH_BUTTON, "New")
        keys("Return")
        wait_gone(app.root, ROLE_PUSH_BUTTON, "New")
        drive.wait_still()

        # A selected monitor: its orange frame, then the mark's white edge
        # inside it (5 pixels in from the tile's edge), then the orange ring.
        tab_to_cell(app)
        arrow_to(app, 2, 2)
        keys("Return")
        cell = cell_named(app, 2, 2, monitor("P1"))
        wait_focus(app.root, ROLE_TABLE_CELL, cell_prefix(2, 2) + monitor("P1"))
        drive.park_pointer()
        tile = extents(cell)
        expect_ring(tile, -5, white, "white", "the mark on the selected monitor")
        expect_ring(tile, -6, drive.is_orange, "orange", "the mark on the selected monitor")

        # The lit orientation button is orange: the mark's white edge shows round it.
        tab_to(app, ROLE_RADIO_BUTTON, "Landscape")
        button = extents(wait_for(app.root, ROLE_RADIO_BUTTON, "Landscape"))
        expect_ring(button, 3, white, "white", "the mark on the lit orientation button")


# ---------------------------------------------------------------------------
# End to end: the editor, the switch and the profile files
# ---------------------------------------------------------------------------

def cell_prefix(row, col):
    return "Row %d, column %d: " % (row, col)


def cell_named(app, row, col, content, timeout=10):
    """Waits until the grid's cell (row, col) reads `content`."""
    return wait_for(app.root, ROLE_TABLE_CELL, cell_prefix(row, col) + content, timeout=timeout)


def monitor(port, resolution=None):
    """What a cell with a landscape monitor reads after its place."""
    return "%s, %s, landscape" % (port, resolution.replace(" * ", " \u00d7 ") if resolution else "no resolution")


def resolution_index(text):
    import orva_driver as drive
    entries = drive.resolution_entries()
    if text not in entries:
        fail("%r is not offered by the resolution list" % text)
    return entries.index(text)


def upload_result(app, timeout=20):
    """The alert the upload ends with: its description."""
    alert = wait_for(app.root, ROLE_ALERT, "Message", timeout=timeout, what="the upload's result alert")
    return alert.description


def expect_uploaded(ports, mouse):
    import orva_driver as drive
    lists = drive.switch_record()["lists"]
    if len(lists) != 1:
        fail("expected one list on the switch, it has %d" % len(lists))
    drive.expect_list(lists[0], ports, mouse)


# P1 at (2, 2) and S1 at (2, 3), both 1920 x 1080: sent as (port, row, col,
# width, height) relative to the arrangement's corner.
TWO_MONITORS = [(1, 1, 1, 1920, 1080), (5, 1, 2, 1920, 1080)]
NEW_MOUSE = (0, 0, 4)


def scenario_e2e_actions(home):
    """A two-monitor arrangement built with accessible actions (and the
    keyboard where a list is to be stepped through), uploaded with "Save to
    device"; the result read from the alert, the switch's record checked."""
    with atspi.App(APP, home) as app:
        press(home_page(app))
        window = atspi.window_of(app.program, 1280, 720)
        atspi.focus_window(window)

        press(cell_named(app, 2, 2, "empty"))
        cell_named(app, 2, 2, monitor("P1"))
        resolution = wait_for(app.root, ROLE_COMBO_BOX, "Resolution")
        atspi.focus(resolution)
        wait_focus(app.root, ROLE_COMBO_BOX, "Resolution")
        keys(*["Down"] * resolution_index("1920 * 1080"))
        cell_named(app, 2, 2, monitor("P1", "1920 * 1080"))

        press(cell_named(app, 2, 3, "empty"))
        cell_named(app, 2, 3, monitor("P2", "1920 * 1080"))
        press(wait_for(app.root, None, "Port: P2", what="the port button of (2, 3)"))
        ports = wait_for(app.root, ROLE_LIST, "Ports", what="the port list")
        s1 = wait_for(ports, ROLE_LIST_ITEM, "S1")
        if "press" in [n.lower() for n in atspi.actions(s1)]:
            press(s1)
        else:
            wait_focus(app.root, ROLE_LIST, "Ports")
            tab_free_choose(app, ports, "S1")
        cell_named(app, 2, 3, monitor("S1", "1920 * 1080"))

        press(wait_for(app.root, ROLE_PUSH_BUTTON, "Save to device"))
        popup = open_dialog(app, ROLE_DIALOG, "Save to device", "the upload popup")
        press(wait_for(popup, ROLE_PUSH_BUTTON, "Next"))
        text = upload_result(app)
        if text != "Save to device successfully.":
            fail("the upload ended with %r" % text)
        expect_uploaded(TWO_MONITORS, NEW_MOUSE)


def tab_free_choose(app, listing, name):
    """Steps an open list with the arrow keys to `name` and takes it."""
    for _ in range(12):
        current = [a for a in atspi.find_all(listing, ROLE_LIST_ITEM)
                   if atspi.has_state(a, STATE_SELECTED) or atspi.has_state(a, atspi.pyatspi.STATE_FOCUSED)]
        if current and current[-1].name == name:
            keys("Return")
            return
        keys("Down")
        time.sleep(0.05)
    fail("the list never reached %r" % name)


def arrow_to(app, row, col):
    """Moves the grid's keyboard cursor to (row, col) with the arrow keys."""
    for _ in range(40):
        a = atspi.focused(app.root)
        m = re.match(r"Row (\d+), column (\d+): ", a.name if a is not None else "")
        if not m:
            fail("the focus is on %s, not on a grid cell" % (atspi.describe(a) if a else "nothing"))
        r, c = int(m.group(1)), int(m.group(2))
        if (r, c) == (row, col):
            return a
        key = "Down" if r < row else "Up" if r > row else "Right" if c < col else "Left"
        keys(key)
        orvatest.wait_until(lambda: (atspi.focused(app.root) or a).name != a.name, 5, "%s to move the cursor" % key)
    fail("the arrows never reached (%d, %d)" % (row, col))


def tab_to_cell(app):
    """Tab until a grid cell has the focus."""
    for _ in range(30):
        a = atspi.focused(app.root)
        if a is not None and a.getRole() == ROLE_TABLE_CELL:
            return a
        before = a.name if a is not None else None
        keys("Tab")
        orvatest.wait_until(lambda: (lambda f: f is not None and f.name != before)(atspi.focused(app.root)), 5,
                            "Tab to move on from %r" % before)
    fail("Tab never reached the grid")


def build_with_keys(app):
    """From the home page to P1 and S1 side by side, 1920 x 1080 each,
    with key events alone."""
    tab_to(app, ROLE_PUSH_BUTTON, "New")
    keys("Return")
    wait_gone(app.root, ROLE_PUSH_BUTTON, "New")
    tab_to_cell(app)
    arrow_to(app, 2, 2)
    keys("Return")
    cell_named(app, 2, 2, monitor("P1"))
    tab_to(app, ROLE_COMBO_BOX, "Resolution")
    keys(*["Down"] * resolution_index("1920 * 1080"))
    cell_named(app, 2, 2, monitor("P1", "1920 * 1080"))
    # Back to the grid.
    for _ in range(30):
        a = atspi.focused(app.root)
        if a is not None and a.getRole() == ROLE_TABLE_CELL:
            break
        keys("shift+Tab")
        orvatest.wait_until(lambda: atspi.focused(app.root) is not None, 5, "the focus after Shift+Tab")
    arrow_to(app, 2, 3)
    keys("Return")
    cell_named(app, 2, 3, monitor("P2", "1920 * 1080"))
    keys("Return")
    ports = wait_for(app.root, ROLE_LIST, "Ports", what="the port list")
    tab_free_choose(app, ports, "S1")
    cell_named(app, 2, 3, monitor("S1", "1920 * 1080"))


def scenario_e2e_keyboard(home):
    """Home page to the upload's success alert with key events alone."""
    with atspi.App(APP, home) as app:
        home_page(app)
        atspi.focus_window(atspi.window_of(app.program, 1280, 720))
        build_with_keys(app)
        tab_to(app, ROLE_PUSH_BUTTON, "Save to device")
        keys("Return")
        opened_on(app, ROLE_DIALOG, "Save to device", "Next")
        keys("Return")
        text = upload_result(app)
        if text != "Save to device successfully.":
            fail("the upload ended with %r" % text)
        opened_on(app, ROLE_ALERT, "Message", "OK")
        expect_uploaded(TWO_MONITORS, NEW_MOUSE)
        keys("Escape")
        wait_gone(app.root, ROLE_ALERT, "Message")


def file_dialog(title):
    """The framework's file dialog window of `title`, with the keyboard."""
    w = orvatest.wait_until(lambda: [x for x in orvatest.windows(visible=True) if x.title == title], 10,
                            "the file dialog %r" % title)[0]
    atspi.focus_window(w)
    return w


def type_path(path):
    subprocess.run(["xdotool", "type", "--delay", "15", path], check=True)


def scenario_e2e_save_reopen(home):
    """Ctrl+S saves the arrangement to a profile, Ctrl+N starts anew,
    Ctrl+O opens the profile again: keys only."""
    target = os.path.join(home, "desks", "two side by side.dl")
    os.makedirs(os.path.dirname(target))
    with atspi.App(APP, home) as app:
        home_page(app)
        window = atspi.window_of(app.program, 1280, 720)
        atspi.focus_window(window)
        build_with_keys(app)

        keys("ctrl+s")
        question = opened_on(app, ROLE_DIALOG, "Question", "Save as")
        expect_description(question, "Save Profle", "the save question")
        keys("Return")
        file_dialog("Input the file name")
        type_path(target)
        keys("Return")
        orvatest.wait_until(lambda: os.path.isfile(target), 10, "the profile file")
        atspi.focus_window(window)
        alert = opened_on(app, ROLE_ALERT, "Message", "OK")
        if "success" not in alert.description.lower():
            fail("saving ended with %r" % alert.description)
        keys("Escape")
        wait_gone(app.root, ROLE_ALERT, "Message")
        with open(target, "rb") as f:
            if f.read(4) != b"ZARO":
                fail("the saved profile is not a protected container")

        keys("ctrl+n")
        cell_named(app, 2, 2, "empty")
        cell_named(app, 2, 3, "empty")

        keys("ctrl+o")
        file_dialog("Select a file")
        type_path(target)
        keys("Return")
        atspi.focus_window(window)
        cell_named(app, 2, 2, monitor("P1", "1920 * 1080"))
        cell_named(app, 2, 3, monitor("S1", "1920 * 1080"))


SCENARIOS = {
    "tree-home": scenario_tree_home,
    "tree-editor": scenario_tree_editor,
    "tree-foreword": scenario_tree_foreword,
    "keyboard-dialogs": scenario_keyboard_dialogs,
    "e2e-actions": scenario_e2e_actions,
    "e2e-keyboard": scenario_e2e_keyboard,
    "e2e-save-reopen": scenario_e2e_save_reopen,
    "press-new": scenario_press_new,
    "keyboard-home": scenario_keyboard_home,
    "keyboard-focus": scenario_keyboard_focus,
    "focus-mark": scenario_focus_mark,
}


def main():
    if len(sys.argv) != 2 or sys.argv[1] not in SCENARIOS:
        print(__doc__)
        return 2
    atspi.require()
    if not APP:
        print("FAIL: ORVA_APP is not set")
        return 1
    name = sys.argv[1]
    return orvatest.run_scenario(name, SCENARIOS[name], "orva-a11y-")


if __name__ == "__main__":
    sys.exit(main())
