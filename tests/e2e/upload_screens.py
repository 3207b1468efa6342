#!/usr/bin/env python3

# SPDX-FileCopyrightText: The RV480DL utility authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Pictures of the upload popup in each state and of the upload's result
dialogs, taken from the real utility driven like the end-to-end scenarios.

  upload_screens.py OUT_DIR switch     under virtual-switch --units 1: asking,
                                       waiting, success, the confirm, the port
                                       alert, the span alert
  upload_screens.py OUT_DIR refusing   under virtual-switch --refuse-record 1:
                                       the failure alert
  upload_screens.py OUT_DIR absent     without a switch: not ready

Each picture is checked to show the state it is named after before it is kept.
tools/screenshots/upload.sh runs the three stages.
"""

import os
import sys
import time

import orva_driver
import orvatest
from orva_driver import (ALERT_OK, CONFIRM_LEFT, NEW_BUTTON, POPUP_NEXT, SAVE_DEVICE, Failure, Frame, Utility,
                         cell_body, choose_port, choose_resolution, click, dialog_state, expect_lines, park_pointer,
                         screenshot, wait_dialog, wait_editor, wait_home, wait_no_dialog, wait_still, wait_until, xdo)

OUT = "."


def shot(name, state, lines=None):
    """Keeps a picture of the window once the overlay shows `state` (with a
    message of `lines` lines)."""
    wait_dialog(state)
    # The waiting animation never stands still; anything else is taken
    # once it has finished drawing.
    if state != "popup-waiting":
        wait_still()
    if lines is not None:
        expect_lines(lines, name)
    path = os.path.join(OUT, name + ".png")
    screenshot(path)
    print("  %s.png" % name)


def new_with_one_monitor(app):
    wait_home(app)
    click(*NEW_BUTTON)
    wait_editor(app)
    click(*cell_body(2, 2))
    choose_resolution("1920 * 1080")
    park_pointer()


def ask():
    click(*SAVE_DEVICE)
    park_pointer()
    wait_dialog("popup-asking")


def stage_switch(app):
    new_with_one_monitor(app)
    ask()
    shot("popup-asking", "popup-asking")
    # The next button while hovered.
    button = (POPUP_NEXT[0] - 16, POPUP_NEXT[1] - 16, 32, 32)
    plain = Frame().region(button)
    xdo("mousemove", "--sync", *POPUP_NEXT)
    wait_until(lambda: Frame().region(button) != plain, 5, "the next button's hover look")
    wait_still()
    screenshot(os.path.join(OUT, "popup-asking-hover.png"))
    print("  popup-asking-hover.png")
    click(*POPUP_NEXT)
    park_pointer()
    shot("popup-waiting", "popup-waiting")
    shot("alert-success", "alert-success", lines=1)
    click(*ALERT_OK)
    wait_no_dialog()

    # A second monitor on a secondary port: the caution question.
    click(*cell_body(2, 3))
    choose_port(2, 3, 6)
    park_pointer()
    ask()
    click(*POPUP_NEXT)
    park_pointer()
    shot("confirm-secondary-ports", "confirm-caution", lines=3)
    click(*CONFIRM_LEFT)                         # "Cancel"
    wait_no_dialog()

    # Every monitor on a secondary port: the port alert.
    click(*cell_body(2, 2))
    choose_port(2, 2, 5)
    park_pointer()
    ask()
    click(*POPUP_NEXT)
    park_pointer()
    shot("alert-ports", "alert-failure", lines=3)
    click(*ALERT_OK)
    wait_no_dialog()

    # Columns 2 to 6: more than one unit's span.
    click(*cell_body(2, 6))
    park_pointer()
    ask()
    click(*POPUP_NEXT)
    park_pointer()
    shot("alert-span", "alert-failure", lines=4)


def stage_refusing(app):
    new_with_one_monitor(app)
    ask()
    click(*POPUP_NEXT)
    park_pointer()
    shot("alert-failure", "alert-failure", lines=1)


def stage_absent(app):
    new_with_one_monitor(app)
    ask()
    click(*POPUP_NEXT)
    park_pointer()
    shot("popup-not-ready", "popup-not-ready")
    # Pressing next again keeps it there.
    click(*POPUP_NEXT)
    park_pointer()
    # Staying takes time to show: looked at again after half a second.
    time.sleep(0.5)
    if dialog_state(Frame()) != "popup-not-ready":
        orva_driver.fail("the popup left the not-ready state without a switch")


STAGES = {"switch": stage_switch, "refusing": stage_refusing, "absent": stage_absent}


def main():
    global OUT
    if len(sys.argv) != 3 or sys.argv[2] not in STAGES:
        print(__doc__)
        return 2
    OUT = os.path.abspath(sys.argv[1])
    os.makedirs(OUT, exist_ok=True)
    stage = sys.argv[2]
    orva_driver.require_tools()
    orva_driver.FAILURE_SHOT = os.path.join(OUT, "failure-%s.png" % stage)
    with orvatest.private_home(prefix="orva-shots-") as home:
        app = Utility(home)
        try:
            STAGES[stage](app)
        except Failure as e:
            print("FAIL: %s: %s\n%s" % (stage, e, app.tail()))
            return 1
        finally:
            app.stop()
    return 0


if __name__ == "__main__":
    sys.exit(main())
