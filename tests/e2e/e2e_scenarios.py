#!/usr/bin/env python3

# SPDX-FileCopyrightText: The RV480DL utility authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""End-to-end scenarios of the real utility, driven by pointer and keyboard.

Runs inside tests/xvfb.sh and the virtual switch (virtual-switch --json FILE),
with a fresh temporary HOME; the executable comes from $ORVA_APP, the
command-line tool rv480dl from $ORVA_CLI. The tool is started from the
scenario, so it inherits the emulation and talks to the same virtual switch.

  e2e_scenarios.py upload            "New", place, resolution, port, upload
  e2e_scenarios.py template          template 10 with two units: eight monitors
  e2e_scenarios.py template-one-unit template 10 with one unit: confirm, continue
  e2e_scenarios.py refused-twice     a record refused twice is resent and accepted
  e2e_scenarios.py refusing          a record refused forever ends in a failure
  e2e_scenarios.py popup-closed      the popup closed during the wait still uploads
  e2e_scenarios.py busy-pointer      with the popup closed, the pointer over the editor shows that
                                     the switch is being written to
  e2e_scenarios.py unplugged         the switch goes away during the upload
  e2e_scenarios.py stalled           the switch stops answering during the upload; quitting does
                                     not wait for it
  e2e_scenarios.py stalled-start     the switch never answers, from the start-up version query on
  e2e_scenarios.py no-switch         no switch: the popup's not-ready state (no virtual switch)
  e2e_scenarios.py profile           save a .dl file, reopen it from the recent list; rv480dl
                                     shows the same monitors and uploads the same reports
  e2e_scenarios.py cli-import        rv480dl imports a document; the utility opens the file from
                                     the recent list; both upload the same reports
  e2e_scenarios.py instance-quit     second start refused; quitting from the editor
  e2e_scenarios.py quit-home         quitting from the home page
  e2e_scenarios.py open-argument     started with a profile it shows it; a later start hands another
                                     to it (asked first over unsaved changes), no second window
  e2e_scenarios.py open-refused      a refused profile on the command line or handed over gives
                                     the alert of "Open"
  e2e_scenarios.py add-tile          the zoom changed under a resting pointer leaves one add tile,
                                     the one under the pointer
  e2e_scenarios.py language-list     the language drop-down: ten rows of one height, centred, all in
                                     sight
  e2e_scenarios.py dialog-folder     started from another folder, the first save and the first open
                                     of a run go to the profile folder
"""

import json
import os
import subprocess
import sys
import time
import urllib.parse

import orva_driver
import orvatest
from orva_driver import (ALERT_OK, CLOSE_CONTROL, CONFIRM_LEFT, CONFIRM_RIGHT, MONITOR_BLUE, NAME, NEW_BUTTON,
                         OPEN_BUTTON, POPUP_CLOSE, POPUP_NEXT, RECENT_ROW_1, SAVE_DEVICE, SAVE_LOCAL, VERTICAL_BUTTON, Failure,
                         Frame, Utility, cell_body, cell_tile, choose_port, choose_resolution, click, dialog_state,
                         double_click, expect_lines, expect_list, fail, keys, near, park_pointer, set_mouse,
                         switch_record, template_center, type_text, upload, visible_windows, wait_dialog,
                         wait_editor, wait_home, wait_no_dialog, wait_still, wait_until, xdo)


def monitor_at(row, col):
    """True when the cell shows a placed monitor (its blue fill around and
    through the picture; the frame's edge may carry the focus mark)."""
    x, y = cell_tile(row, col)
    return Frame().count((x + 10, y + 10, 133, 133), near(MONITOR_BLUE, 12)) > 2000


def place(row, col):
    click(*cell_body(row, col))
    wait_until(lambda: monitor_at(row, col), 3, "a monitor at (%d, %d)" % (row, col))


def dismiss_alert():
    click(*ALERT_OK)
    wait_no_dialog()


def lists():
    return switch_record()["lists"]


# ---------------------------------------------------------------------------
# The command-line tool beside the utility
# ---------------------------------------------------------------------------

HEARTBEAT = "46"


def rv480dl(home, *args, expect=0):
    """Runs rv480dl with the scenario's HOME; returns its CompletedProcess.

    Fails unless it ends with status `expect`."""
    tool = os.environ.get("ORVA_CLI", "")
    if not tool:
        fail("ORVA_CLI is not set")
    try:
        done = orvatest.run_tool([tool] + list(args), env=orvatest.environment(home), timeout=30)
    except subprocess.TimeoutExpired:
        fail("rv480dl %s did not end within 30 s" % " ".join(args))
    if done.returncode != expect:
        fail("rv480dl %s ended with status %d, expected %d\n-- stdout:\n%s-- stderr:\n%s"
             % (" ".join(args), done.returncode, expect, done.stdout, done.stderr))
    return done


def rv480dl_json(home, *args):
    done = rv480dl(home, *(args + ("--json",)))
    try:
        result = json.loads(done.stdout)
    except ValueError:
        fail("rv480dl %s --json printed no JSON object:\n%s" % (" ".join(args), done.stdout))
    if result.get("status") != "ok" or result.get("exitCode") != 0:
        fail("rv480dl %s --json reports %s" % (" ".join(args), result))
    return result


def received():
    """Every report the switch has received so far: (hex text, status)."""
    return [(r["report"], r["status"]) for r in switch_record()["received"]]


def without_heartbeats(reports, who):
    """The reports without heartbeats, which come on a timer and are no part
    of an upload; says so when there were any."""
    beats = [r for r in reports if r[0].split()[0] == HEARTBEAT]
    if beats:
        print("note: %d heartbeat report(s) during %s's upload, left out of the comparison" % (len(beats), who))
    return [r for r in reports if r[0].split()[0] != HEARTBEAT]


def expect_one_transaction(reports, who):
    """A whole accepted upload: the version query, list open, records, list close."""
    ids = [r[0].split()[0] for r in reports]
    if len(ids) < 4 or ids[0] != "41" or ids[1] != "42" or ids[-1] != "45" \
            or any(i not in ("43", "44") for i in ids[2:-1]):
        fail("%s's upload is not one version query and one list: %s" % (who, ids))
    refused = [r[0] for r in reports if r[1] != 0]
    if refused:
        fail("the switch refused reports of %s's upload: %s" % (who, refused))


def utility_upload(app):
    """The utility's "Save to device"; returns the reports the switch received for it."""
    start = len(received())
    upload(app)
    reports = without_heartbeats(received()[start:], "the utility")
    expect_one_transaction(reports, "the utility")
    return reports


def cli_upload(home, path):
    """rv480dl upload of path; returns the reports the switch received for it."""
    start = len(received())
    result = rv480dl_json(home, "upload", path)
    reports = without_heartbeats(received()[start:], "rv480dl")
    expect_one_transaction(reports, "rv480dl")
    print("rv480dl upload: %d report(s), %d record send(s), version %s"
          % (len(reports), result.get("recordSends", -1), result.get("version")))
    return reports


def expect_same_reports(utility, tool):
    """The tool sent, byte for byte and in order, what the utility sent."""
    if utility == tool:
        print("rv480dl sent the utility's %d report(s) byte for byte: %s"
              % (len(tool), " ".join(r[0].split()[0] for r in tool)))
        return
    lines = []
    for i in range(max(len(utility), len(tool))):
        a = utility[i][0] if i < len(utility) else "-"
        b = tool[i][0] if i < len(tool) else "-"
        lines.append("  %s %2d  utility %-29s  rv480dl %s" % ("  " if a == b else "!!", i, a, b))
    fail("rv480dl's upload differs from the utility's:\n" + "\n".join(lines))


def port_name(port):
    return "P%d" % port if port <= 4 else "S%d" % (port - 4)


def expect_profile_file(home, path, monitors, mouse):
    """rv480dl show and export read the file as holding `monitors`:
    [(row, col, port, width, height)] in the editor's grid numbering, and
    the pointer settings (acceleration, speed, position)."""
    want = sorted(monitors)

    shown = rv480dl(home, "show", path).stdout
    rows = []
    table = False
    for line in shown.splitlines():
        fields = line.split()
        if fields[:3] == ["#", "Row", "Col"]:
            table = True
        elif table and len(fields) >= 5 and fields[0].isdigit():
            # "  1    2    4  P1    1280 x 1024  landscape"
            size = fields[4:7]
            width, height = (int(size[0]), int(size[2])) if len(size) == 3 and size[1] == "x" else (0, 0)
            rows.append((int(fields[1]), int(fields[2]), fields[3], width, height))
    if sorted(rows) != sorted((r, c, port_name(p), w, h) for r, c, p, w, h in monitors):
        fail("rv480dl show names the monitors %s, expected %s:\n%s"
             % (sorted(rows), [(r, c, port_name(p), w, h) for r, c, p, w, h in want], shown))
    # "Pointer:  acceleration on, level 7, position lower left (3)"
    pointer = [l for l in shown.splitlines() if l.startswith("Pointer:")]
    want_pointer = ("Pointer:  acceleration %s, level %d, position " % ("on" if mouse[0] else "off", mouse[1]),
                    " (%d)" % mouse[2])
    if len(pointer) != 1 or not pointer[0].startswith(want_pointer[0]) or not pointer[0].endswith(want_pointer[1]):
        fail("rv480dl show does not say %r...%r:\n%s" % (want_pointer + (shown,)))

    document = rv480dl_json(home, "export", path).get("document")
    if not isinstance(document, list) or len(document) != 1:
        fail("rv480dl export --json: the document is %r" % (document,))
    entry = document[0]
    got = sorted((int(m["row"]), int(m["col"]), int(m["portnum"]), int(m["width"]), int(m["height"]))
                 for m in entry.get("monitorlist", []))
    if got != want:
        fail("rv480dl export --json names the monitors %s, expected %s" % (got, want))
    got_mouse = tuple(int(entry.get(k, -1)) for k in ("acceleration", "speed", "position"))
    if got_mouse != tuple(mouse):
        fail("rv480dl export --json: pointer settings %s, expected %s" % (got_mouse, mouse))


def report_timing(times, monitors):
    if times is not None:
        print("upload of %d monitor(s): the wait ended %d ms after the open; %d ms from its end to the list close"
              % (monitors, times[0], times[1]))


# Arrangement built by hand in the upload scenario, in the order the switch
# receives it (grid order): (port, relative row, relative column, width, height).
HAND_BUILT = [
    (1, 1, 1, 1920, 1080),   # (2, 2)
    (2, 1, 2, 2560, 1440),   # (2, 3), its resolution changed afterwards
    (6, 2, 2, 1080, 1920),   # (3, 3), turned upright, port "S2"
    (3, 3, 3, 2560, 1440),   # (4, 4): the lowest free port, the list's entry
]


def build_by_hand():
    click(*NEW_BUTTON)
    wait_editor(None)
    set_mouse(acceleration=1, level=5, position=2)
    place(2, 2)                          # P1, no resolution yet
    choose_resolution("1920 * 1080")
    place(2, 3)                          # P2, takes 1920 * 1080
    place(3, 3)                          # P3, takes 1920 * 1080
    click(*VERTICAL_BUTTON)              # 1080 * 1920
    choose_port(3, 3, 6)                 # "S2"
    click(*cell_body(2, 3))              # select (2, 3) again
    choose_resolution("2560 * 1440")
    place(4, 4)                          # port 3 is free again; 2560 * 1440
    park_pointer()


def scenario_upload(home):
    app = Utility(home)
    try:
        wait_home(app)
        build_by_hand()
        report_timing(upload(app), 4)
        record = lists()
        if len(record) != 1:
            fail("expected one list, the switch has %d" % len(record))
        expect_list(record[0], HAND_BUILT, (1, 5, 2))
        dismiss_alert()
    finally:
        app.stop()


TEMPLATE_10 = [(1 + i, 1, 1 + i, 1920, 1080) for i in range(4)] + \
              [(5 + i, 2, 1 + i, 1920, 1080) for i in range(4)]


def open_template_10(app):
    wait_home(app)
    click(*template_center(10))
    wait_editor(app)
    # Template 10: rows 2 and 3, columns 3 to 6, no resolutions; port 1 selected.
    for row in (2, 3):
        for col in range(3, 7):
            if not monitor_at(row, col):
                fail("template 10 shows no monitor at (%d, %d)" % (row, col))
    choose_resolution("1920 * 1080")     # all eight take it
    park_pointer()


def scenario_template(home):
    app = Utility(home)
    try:
        open_template_10(app)
        report_timing(upload(app), 8)
        record = lists()
        if len(record) != 1:
            fail("expected one list, the switch has %d" % len(record))
        # Templates carry pointer position 0.
        expect_list(record[0], TEMPLATE_10, (0, 0, 0))
        dismiss_alert()
    finally:
        app.stop()


def scenario_template_one_unit(home):
    app = Utility(home)
    try:
        open_template_10(app)
        # Ports 5 to 8 are beyond one unit: the caution question first.
        upload(app, result="confirm-caution")
        if lists():
            fail("a list was sent before the user chose \"Continue\"")
        app.set_mark()
        click(*CONFIRM_RIGHT)                   # "Continue"
        app.wait_for_log("sendListAmountClose ok.")
        # The result takes the question's place and stays shown: looked at
        # again after half a second, since staying takes time to show.
        wait_dialog("alert-success")
        time.sleep(0.5)
        wait_dialog("alert-success", timeout=1)
        record = lists()
        if len(record) != 1:
            fail("expected one list, the switch has %d" % len(record))
        expect_list(record[0], TEMPLATE_10[:4], (0, 0, 0), "the list for one unit")
        dismiss_alert()
        # The monitors on the secondary unit's ports left the arrangement.
        for col in range(3, 7):
            if monitor_at(3, col):
                fail("the monitor at (3, %d) on a secondary port is still there" % col)
            if not monitor_at(2, col):
                fail("the monitor at (2, %d) is gone" % col)
        # A second upload goes through without a question and sends the same.
        upload(app)
        record = lists()
        if len(record) != 2:
            fail("expected two lists, the switch has %d" % len(record))
        expect_list(record[1], TEMPLATE_10[:4], (0, 0, 0), "the second list")
        dismiss_alert()
    finally:
        app.stop()


TEMPLATE_1 = [(1 + i, 1, 1 + i, 1600, 900) for i in range(4)]


def open_template_1(app):
    wait_home(app)
    click(*template_center(1))
    wait_editor(app)
    choose_resolution("1600 * 900")
    park_pointer()


def scenario_refused_twice(home):
    """The switch refuses the second record twice: resent, then accepted."""
    app = Utility(home)
    try:
        open_template_1(app)
        upload(app)
        record = lists()
        if len(record) != 1:
            fail("expected one list, the switch has %d" % len(record))
        expect_list(record[0], TEMPLATE_1, (0, 0, 0))
        if record[0]["refusals"] != 2:
            fail("the switch refused %d time(s), expected 2" % record[0]["refusals"])
        dismiss_alert()
    finally:
        app.stop()


def scenario_unplugged(home):
    """The switch goes away after the first port record: the upload ends."""
    app = Utility(home)
    try:
        open_template_1(app)
        upload(app, result="alert-failure")
        expect_lines(1, "the failure alert")         # "Failed to upload data."
        record = switch_record()
        if record["attached"]:
            fail("the switch was not unplugged: the test's transfer count is off")
        lists_ = record["lists"]
        if len(lists_) != 1 or [p["port"] for p in lists_[0]["ports"]] != [1] or lists_[0]["closed"]:
            fail("expected one open list with port 1's record only, got %s" % lists_)
        dismiss_alert()
        if not app.running():
            fail("the utility ended")
    finally:
        app.stop()


def scenario_stalled(home):
    """The switch never answers the second record: the upload fails at the
    deadline with nothing sent after it, and the utility still quits at once
    (its worker stays stuck in the transfer)."""
    app = Utility(home)
    try:
        open_template_1(app)
        app.set_mark()
        click(*SAVE_DEVICE)
        wait_dialog("popup-asking")
        app.set_mark()
        click(*POPUP_NEXT)
        wait_dialog("popup-waiting", timeout=3)
        app.wait_for_log("no answer from the switch within 1000 ms", timeout=8)
        wait_dialog("alert-failure", timeout=3)
        expect_lines(1, "the failure alert")         # "Failed to upload data."
        reports = [r["report"][:5] for r in switch_record()["received"]]
        # Start-up and upload version queries, list open, the first record,
        # the second (never answered); no resend, no list close.
        if reports != ["41 00", "41 00", "42 05", "43 00", "43 01"]:
            fail("the switch received %s" % reports)
        # A failed transfer is not a refusal: the record is not tried again.
        log = app.since_mark()
        if log.count("sendOneListOfPortNum return:false") != 1 or "port record: not sent" in log:
            fail("the record that got no answer was tried again:\n" + app.tail())
        dismiss_alert()
        started = time.time()
        quit_from_editor(app)
        print("quit %.1f s after the close mark, with the switch still stalled" % (time.time() - started))
    finally:
        app.stop()


def scenario_stalled_start(home):
    """The switch never answers, not even the start-up version query: the
    window comes up after the deadline, an upload fails at its own deadline,
    and quitting does not wait for the switch."""
    started = time.time()
    app = Utility(home)
    try:
        wait_home(app)
        print("home page %.1f s after the start" % (time.time() - started))
        app.wait_for_log("version query: no answer from the switch within 1000 ms", timeout=1)
        click(*NEW_BUTTON)
        wait_editor(app)
        place(2, 2)
        choose_resolution("1920 * 1080")
        park_pointer()
        upload(app, result="alert-failure")
        dismiss_alert()
        reports = [r["report"] for r in switch_record()["received"]]
        if reports != ["41 00 00 00 00 00 00 41"] * 2:
            fail("the switch received %s" % reports)
        started = time.time()
        quit_from_editor(app)
        print("quit %.1f s after the close mark" % (time.time() - started))
    finally:
        app.stop()


def scenario_no_switch(home):
    """Without a switch the popup says so and stays; pressing next again
    changes nothing; its close control hides it."""
    app = Utility(home)
    try:
        wait_home(app)
        click(*NEW_BUTTON)
        wait_editor(app)
        place(2, 2)
        choose_resolution("1920 * 1080")
        park_pointer()
        click(*SAVE_DEVICE)
        wait_dialog("popup-asking")
        for attempt in range(2):
            click(*POPUP_NEXT)
            park_pointer()
            wait_dialog("popup-not-ready")
        # No timer runs: still there after the 2000 ms an open would wait
        # (the time has to pass for that to show).
        time.sleep(2.5)
        wait_dialog("popup-not-ready", timeout=1)
        if "device num:" in app.text():
            fail("the switch was asked for its version without being opened")
        click(*POPUP_CLOSE)
        wait_no_dialog()
        # The editor takes input again: a second monitor can be placed.
        place(2, 3)
    finally:
        app.stop()


def close_popup_in_wait(app):
    """"Save to device", the popup's next button, and its close mark during
    the 2000 ms wait."""
    click(*SAVE_DEVICE)
    wait_dialog("popup-asking")
    app.set_mark()
    click(*POPUP_NEXT)
    # The close as soon as the wait has begun, told by the log rather than
    # by pictures, which take long to make on a busy machine.
    app.wait_for_log("connection popup: waiting 2000 ms")
    click(*POPUP_CLOSE)


def expect_closed_during_wait(app):
    """The log shows the close after the wait began and before it ended."""
    log = app.since_mark()
    order = [log.find(line) for line in ("connection popup: waiting", "connection popup: closed", "device num:")]
    if -1 in order or order != sorted(order):
        fail("expected the popup closed during the wait, before the version query; the log:\n" + log)


def scenario_popup_closed(home):
    """Closing the popup during the wait does not stop the upload."""
    app = Utility(home)
    try:
        open_template_1(app)
        close_popup_in_wait(app)
        app.wait_for_log("sendListAmountClose ok.")
        wait_dialog("alert-success")
        expect_closed_during_wait(app)
        record = lists()
        if len(record) != 1:
            fail("expected one list, the switch has %d" % len(record))
        expect_list(record[0], TEMPLATE_1, (0, 0, 0))
        dismiss_alert()
    finally:
        app.stop()


def scenario_busy_pointer(home):
    """The switch answers slowly (but in time): with the popup closed
    during the wait, the pointer over the editor turns busy while the
    arrangement is sent, and back once the result shows."""
    app = Utility(home)
    try:
        open_template_1(app)
        # An empty cell: its add tile shows once the pointer's arrival over
        # it has been handled, and with it the pointer's shape there (read
        # before that, the picture may still be the last control's).
        over_grid = cell_body(3, 5)

        def add_tile_under_pointer():
            # The tile's orange frame crosses the pointer's row on both sides.
            frame = Frame()
            x, y = over_grid
            return any(orva_driver.is_orange(frame.pixel(x + dx, y)) for dx in range(-170, 171))

        def rest_over_grid():
            xdo("mousemove", "--sync", *over_grid)
            wait_until(add_tile_under_pointer, 10, "the add tile under the pointer")
        rest_over_grid()
        idle = orva_driver.cursor_picture()
        close_popup_in_wait(app)
        rest_over_grid()
        # Judged when the version query had not yet begun by the time the
        # picture was read (a busy machine may take the whole wait first).
        before_sending = orva_driver.cursor_picture()
        if "device num:" not in app.since_mark() and before_sending != idle:
            fail("the pointer over the editor changed before the sending began")
        wait_until(lambda: orva_driver.cursor_picture() != idle, 10,
                   "the pointer over the editor to show that the switch is being written to")
        wait_until(lambda: dialog_state(Frame()) in ("alert-success", "alert-failure"), 20, "the upload's result")
        expect_closed_during_wait(app)
        xdo("mousemove", "--sync", *over_grid)
        wait_until(lambda: orva_driver.cursor_picture() == idle, 5, "the pointer to be the arrow again")
        dismiss_alert()
    finally:
        app.stop()


def scenario_refusing(home):
    """The switch refuses the second record forever: the upload gives up."""
    app = Utility(home)
    try:
        open_template_1(app)
        started = time.time()
        upload(app, result="alert-failure")
        print("failure shown %.1f s after the next button" % (time.time() - started))
        expect_lines(1, "the failure alert")         # "Failed to upload data."
        record = switch_record()
        if len(record["lists"]) != 1:
            fail("expected one list, the switch has %d" % len(record["lists"]))
        lst = record["lists"][0]
        if [p["port"] for p in lst["ports"]] != [1]:
            fail("accepted port records %s, expected only port 1's" % lst["ports"])
        # Sent once and resent at most three times.
        if not 2 <= lst["refusals"] <= 4:
            fail("the refused record was sent %d time(s)" % lst["refusals"])
        if lst["mouse"] is not None:
            fail("a mouse record followed the refused record: %s" % lst["mouse"])
        reports = [r["report"][:2] for r in record["received"]]
        transaction = reports[len(reports) - 1 - reports[::-1].index("42"):]
        want = ["42", "43"] + ["43"] * lst["refusals"] + ["45"]
        if transaction != want:
            fail("the list transaction was %s, expected %s" % (transaction, want))
        dismiss_alert()
    finally:
        app.stop()


# Arrangement of the profile scenario: (port, relative row, column, width, height).
PROFILE = [
    (1, 1, 2, 1280, 1024),   # (2, 4)
    (5, 2, 1, 1024, 1280),   # (3, 3), upright, port "S1"
    (2, 2, 2, 1024, 1280),   # (3, 4), upright like the list, the lowest free port
]
PROFILE_MOUSE = (1, 7, 3)
# The same monitors where the scenario places them: (row, column, port, width, height).
PROFILE_CELLS = [
    (2, 4, 1, 1280, 1024),
    (3, 3, 5, 1024, 1280),
    (3, 4, 2, 1024, 1280),
]


def quit_from_editor(app):
    click(*CLOSE_CONTROL)
    wait_dialog("confirm")
    # "Do you want to save the change? If yes, please save the configuration
    # before leaving." on two lines.
    expect_lines(2, "the save reminder")
    click(*CONFIRM_LEFT)                        # "Quit"
    status = app.wait_exit()
    if status != 0:
        fail("the utility ended with status %d:\n%s" % (status, app.tail()))


def scenario_profile(home):
    target = os.path.join(home, "my layouts", "two rows.dl")
    os.makedirs(os.path.dirname(target))
    first = Utility(home, "first.log")
    try:
        wait_home(first)
        click(*NEW_BUTTON)
        wait_editor(first)
        set_mouse(acceleration=1, level=7, position=3)
        place(2, 4)
        choose_resolution("1280 * 1024")
        place(3, 3)
        click(*VERTICAL_BUTTON)
        choose_port(3, 3, 5)
        place(3, 4)
        park_pointer()
        upload(first)
        expect_list(lists()[0], PROFILE, PROFILE_MOUSE, "the upload before saving")
        dismiss_alert()

        # "Save to local", then "Save as" on the left of the question.
        click(*SAVE_LOCAL)
        wait_dialog("confirm")
        click(*CONFIRM_LEFT)
        dialog = wait_until(lambda: visible_windows("Input the file name"), 10, "the save file dialog")[0]
        xdo("windowfocus", "--sync", dialog[0])
        wait_still()                             # the dialog has drawn its file list and name field
        type_text(target)
        keys("Return")
        wait_until(lambda: not visible_windows("Input the file name"), 5, "the save dialog to close")
        wait_dialog("alert-success")
        if not os.path.isfile(target):
            fail("no file %s after saving; home holds %s" % (target, os.listdir(home)))
        with open(target, "rb") as f:
            head = f.read(4)
        if head != b"ZARO":
            fail("the saved file starts with %r, not the protected container's \"ZARO\"" % head)
        dismiss_alert()
        quit_from_editor(first)
    finally:
        first.stop()

    conf = os.path.join(home, ".config", orvatest.ORGANISATION, NAME + ".conf")
    with open(conf) as f:
        settings = f.read()
    if "file://" + target not in settings:
        fail("the recent list does not name the file:\n" + settings)

    second = Utility(home, "second.log")
    try:
        wait_home(second)
        double_click(*RECENT_ROW_1)
        wait_editor(second)
        for row, col in ((2, 4), (3, 3), (3, 4)):
            if not monitor_at(row, col):
                fail("the opened file shows no monitor at (%d, %d)" % (row, col))
        park_pointer()
        from_utility = utility_upload(second)
        record = lists()
        if len(record) != 2:
            fail("expected two lists, the switch has %d" % len(record))
        expect_list(record[1], PROFILE, PROFILE_MOUSE, "the upload after reopening")
        dismiss_alert()
        quit_from_editor(second)
    finally:
        second.stop()

    # The command-line tool reads the same monitors from the utility's file
    # and sends the switch exactly what the utility sent for it.
    expect_profile_file(home, target, PROFILE_CELLS, PROFILE_MOUSE)
    from_tool = cli_upload(home, target)
    expect_same_reports(from_utility, from_tool)
    record = lists()
    if len(record) != 3:
        fail("expected three lists, the switch has %d" % len(record))
    expect_list(record[2], PROFILE, PROFILE_MOUSE, "rv480dl's upload")


# The example document of rv480dl's import: one monitor on port 1 at (2, 3).
CLI_DOCUMENT = ('[{"acceleration":"1","speed":"5","position":"4","monitorlist":'
                '[{"row":"2","col":"3","width":"1920","height":"1080","portnum":"1"}]}]')


def settings_text(value):
    """A string value as the utility's per-user settings file holds it:
    quoted, with backslashes and quotes escaped, so that its commas, colons
    and brackets are read back as one string."""
    return '"%s"' % value.replace("\\", "\\\\").replace('"', '\\"')


def scenario_cli_import(home):
    """rv480dl writes a profile from a document; the utility opens it from
    its recent list and uploads it; rv480dl uploads the same reports."""
    source = os.path.join(home, "example.json")
    target = os.path.join(home, "imported.dl")
    with open(source, "w") as f:
        f.write(CLI_DOCUMENT)
    result = rv480dl_json(home, "import", source, target)
    if result.get("monitors") != 1:
        fail("rv480dl import wrote %s monitor(s), expected 1" % result.get("monitors"))
    with open(target, "rb") as f:
        head = f.read(4)
    if head != b"ZARO":
        fail("the imported file starts with %r, not the protected container's \"ZARO\"" % head)
    expect_profile_file(home, target, [(2, 3, 1, 1920, 1080)], (1, 5, 4))

    # The file at the top of the recent list, before the utility starts.
    conf = os.path.join(home, ".config", orvatest.ORGANISATION, NAME + ".conf")
    os.makedirs(os.path.dirname(conf))
    recent = json.dumps({"filelist": [{"path": "file://" + target}]}, separators=(",", ":"))
    with open(conf, "w") as f:
        f.write("[General]\nfile-recent=%s\n" % settings_text(recent))

    app = Utility(home)
    try:
        wait_home(app)
        double_click(*RECENT_ROW_1)
        wait_editor(app)
        if not monitor_at(2, 3):
            fail("the imported file shows no monitor at (2, 3)")
        for row, col in ((2, 2), (2, 4), (1, 3), (3, 3)):
            if monitor_at(row, col):
                fail("the imported file shows a monitor at (%d, %d) it does not hold" % (row, col))
        park_pointer()
        from_utility = utility_upload(app)
        record = lists()
        if len(record) != 1:
            fail("expected one list, the switch has %d" % len(record))
        expect_list(record[0], [(1, 1, 1, 1920, 1080)], (1, 5, 4), "the utility's upload")
        dismiss_alert()

        # With the utility still running and holding the switch open.
        from_tool = cli_upload(home, target)
        expect_same_reports(from_utility, from_tool)
        record = lists()
        if len(record) != 2:
            fail("expected two lists, the switch has %d" % len(record))
        expect_list(record[1], [(1, 1, 1, 1920, 1080)], (1, 5, 4), "rv480dl's upload")
        quit_from_editor(app)
    finally:
        app.stop()


def message_box(timeout=15):
    def find():
        return [w for w in visible_windows(NAME) if 100 < w[4] < 600 and 60 < w[5] < 400]
    return wait_until(find, timeout, "a message box")[0]


def scenario_instance_quit(home):
    first = Utility(home, "first.log")
    try:
        wait_home(first)
        second = Utility(home, "second.log")
        try:
            box = message_box()
            xdo("windowfocus", "--sync", box[0])
            keys("Return")
            status = second.wait_exit()
            if status != 0:
                fail("the second instance ended with status %d" % status)
            if "- loading" in second.text():
                fail("the second instance loaded a screen:\n" + second.tail())
        finally:
            second.stop()
        if not first.running():
            fail("the first instance ended with the second")
        # The first instance is still usable.
        click(*NEW_BUTTON)
        wait_editor(first)
        # The save reminder: "OK" on the right only closes it.
        click(*CLOSE_CONTROL)
        wait_dialog("confirm")
        click(*CONFIRM_RIGHT)
        wait_no_dialog()
        # Still running and taking input: a monitor can be placed after it.
        if first.running():
            place(2, 2)
        if not first.running():
            fail("the utility ended after the reminder's \"OK\"")
        # "Quit" on the left ends the program with status 0.
        quit_from_editor(first)
        if "closedev() called" not in first.text():
            fail("the switch was not closed on quitting:\n" + first.tail())
    finally:
        first.stop()


def scenario_quit_home(home):
    app = Utility(home)
    try:
        wait_home(app)
        click(*CLOSE_CONTROL)
        wait_dialog("confirm")
        expect_lines(1, "the quit question")         # "Do you want to quit?"
        click(*CONFIRM_RIGHT)                        # "Cancel"
        wait_no_dialog()
        # Still running and taking input: the question comes again.
        if app.running():
            click(*CLOSE_CONTROL)
            wait_dialog("confirm")
        if not app.running():
            fail("the utility ended after \"Cancel\"")
        click(*CONFIRM_LEFT)                        # "OK"
        status = app.wait_exit()
        if status != 0:
            fail("the utility ended with status %d:\n%s" % (status, app.tail()))
    finally:
        app.stop()


# Profiles named from outside: two documents with monitors in different cells.
OUTSIDE_A = ('[{"acceleration":"1","speed":"5","position":"4","monitorlist":'
             '[{"row":"2","col":"3","width":"1920","height":"1080","portnum":"1"}]}]')
OUTSIDE_B = ('[{"acceleration":"0","speed":"2","position":"3","monitorlist":'
             '[{"row":"3","col":"5","width":"1280","height":"1024","portnum":"2"},'
             '{"row":"3","col":"6","width":"1280","height":"1024","portnum":"3"}]}]')
CELLS_A = [(2, 3)]
CELLS_B = [(3, 5), (3, 6)]


def write_profile(home, relative, document):
    """A profile at home/relative written by rv480dl from `document`."""
    target = os.path.join(home, relative)
    os.makedirs(os.path.dirname(target), exist_ok=True)
    source = target + ".json"
    with open(source, "w") as f:
        f.write(document)
    rv480dl(home, "import", source, target)
    return target


def shows_cells(shown, hidden):
    return all(monitor_at(*c) for c in shown) and not any(monitor_at(*c) for c in hidden)


def handed_over(home, log_name, argument):
    """A later start naming `argument`: it hands the file over and ends at
    once with status 0, without a box or a screen of its own."""
    later = Utility(home, log_name, args=[argument])
    try:
        status = later.wait_exit(15)
        if status != 0:
            fail("the later start ended with status %d:\n%s" % (status, later.tail()))
        if "- loading" in later.text():
            fail("the later start loaded a screen of its own:\n" + later.tail())
    finally:
        later.stop()


def stacking():
    """Ids of the top-level windows, topmost first."""
    out = subprocess.run(["xwininfo", "-root", "-children"], capture_output=True, text=True).stdout
    return [int(line.split()[0], 16) for line in out.splitlines() if line.strip().startswith("0x")]


def focused():
    try:
        return int(xdo("getwindowfocus").strip())
    except ValueError:
        return None


def scenario_open_argument(home):
    first_file = write_profile(home, "profiles/first layout é.dl", OUTSIDE_A)
    second_file = write_profile(home, "profiles/second layout #2.dl", OUTSIDE_B)
    # Started in HOME with a relative path.
    app = Utility(home, "first.log", args=[os.path.relpath(first_file, home)], cwd=home)
    other = None
    try:
        app.wait_for_log("- loading qrc:/Qml/main.qml")
        wait_editor(app)
        park_pointer()
        wait_until(lambda: shows_cells(CELLS_A, CELLS_B), 5, "the first profile's monitor")
        # An unsaved change: one more monitor.
        place(1, 1)
        main_window = [w for w in visible_windows(NAME) if (w[4], w[5]) == (1280, 720)]
        if len(main_window) != 1:
            fail("expected one main window, found %s" % (visible_windows(NAME),))
        wid = int(main_window[0].wid)

        # Another program's window over the utility, with the keyboard.
        other = subprocess.Popen(["xmessage", "-geometry", "+300+300", "another program"])
        note = wait_until(lambda: visible_windows("xmessage"), 10, "the other program's window")[0]
        xdo("windowfocus", "--sync", note.wid)
        if stacking().index(int(note.wid)) > stacking().index(wid):
            fail("the other window is not above the utility before the hand-over")

        # Desktops pass a file URL (%u).
        handed_over(home, "second.log", "file://" + urllib.parse.quote(second_file))
        # The window comes to the front and takes the keyboard.
        wait_until(lambda: stacking().index(wid) < stacking().index(int(note.wid)), 5,
                   "the utility's window above the other one")
        wait_until(lambda: focused() == wid, 5, "the keyboard in the utility's window")
        # Asked as "Load File" asks: "Are you sure you want to load a file
        # without saving?"; nothing changes before the answer.
        wait_dialog("confirm")
        expect_lines(1, "the load question")
        if not shows_cells(CELLS_A + [(1, 1)], CELLS_B):
            fail("the editor changed before the question was answered")
        click(*CONFIRM_LEFT)                        # "Load"
        wait_no_dialog()
        park_pointer()
        wait_until(lambda: shows_cells(CELLS_B, CELLS_A + [(1, 1)]), 5, "the second profile's monitors")
        # One window of the utility: no second main window, no box.
        shown = visible_windows(NAME)
        if len(shown) != 1 or int(shown[0].wid) != wid:
            fail("expected only the first window, found %s" % (shown,))

        # Without a file a later start is refused as before.
        refused = Utility(home, "third.log")
        try:
            box = message_box()
            orvatest.confirm_box(box, refused.process, "the refused start")
        finally:
            refused.stop()
        if not app.running():
            fail("the utility ended with a later start")
        # (The pointer is still parked: moving it there again would wait.)
        if not shows_cells(CELLS_B, CELLS_A):
            fail("a start without a file changed the editor")
    finally:
        if other is not None:
            other.kill()
            other.wait()
        app.stop()


def scenario_open_refused(home):
    broken = os.path.join(home, "broken layout.dl")
    with open(broken, "w") as f:
        f.write(OUTSIDE_A)                          # plain text, not protected
    app = Utility(home, "first.log", args=[broken])
    try:
        app.wait_for_log("- loading qrc:/Qml/main.qml")
        # "The file is invalid." with the failure icon, over the home page.
        wait_dialog("alert-failure")
        expect_lines(1, "the refusal")
        dismiss_alert()
        park_pointer()
        if not orva_driver.on_home_page(Frame()):
            fail("the home page is not shown after the refusal")
        # Handed over: a file that does not exist.
        handed_over(home, "second.log", os.path.join(home, "missing.dl"))
        wait_dialog("alert-failure")
        expect_lines(1, "the refusal of a handed-over file")
        dismiss_alert()
        park_pointer()
        if not orva_driver.on_home_page(Frame()):
            fail("the home page is not shown after the second refusal")
        # From the home page a good file opens without a question.
        good = write_profile(home, "good.dl", OUTSIDE_A)
        handed_over(home, "third.log", good)
        wait_editor(app)
        wait_until(lambda: shows_cells(CELLS_A, CELLS_B), 5, "the good profile's monitor")
        if dialog_state(Frame()) is not None:
            fail("a dialog is shown over the opened profile")
    finally:
        app.stop()


def add_tiles(zoom_value):
    """The cells wholly in sight (the grid scrolled to its corner) whose
    tile has the add tile's orange frame, at the zoom value given."""
    z = 0.597 + 0.403 * zoom_value / 100
    frame = Frame()
    found = []
    for row in range(1, 12):
        for col in range(1, 12):
            x = orva_driver.GRID_X + round((col - 1) * orva_driver.PITCH * z) + 1
            y = orva_driver.GRID_Y + round(((row - 1) * orva_driver.PITCH + 76) * z)
            inside = x + orva_driver.PITCH * z < orva_driver.SIDE_X - 15 and y + 76 * z < 700
            if inside and orva_driver.is_orange(frame.pixel(x, y)):
                found.append((row, col))
    return found


def scenario_add_tile(home):
    """The pointer rests over an empty cell while the zoom changes from the
    keyboard: the cells move under it, and only the one now under the
    pointer may show the add tile."""
    app = Utility(home)
    try:
        wait_home(app)
        click(*NEW_BUTTON)
        wait_editor(app)
        click(*orva_driver.RATIO_BOX)
        resting = cell_body(4, 5)
        xdo("mousemove", "--sync", *resting)
        wait_until(lambda: add_tiles(100) == [(4, 5)], 5, "the add tile under the pointer")
        # Out to 60, where the pointer rests over the cell (4, 6), and in to
        # 150, where it rests over (3, 4).
        for steps, value, under in ((["Down"] * 40, 60, (4, 6)), (["Up"] * 90, 150, (3, 4))):
            keys(*steps)
            wait_still()
            tiles = add_tiles(value)
            if tiles not in ([], [under]):
                fail("zoomed to %d under the resting pointer, add tiles show at %s; the pointer is over %s"
                     % (value, tiles, under))
    finally:
        app.stop()


def scenario_language_list(home):
    """The language list's drop-down shows its ten entries without
    scrolling (no scroll mark), in rows of one height, each entry centred."""
    app = Utility(home)
    try:
        wait_home(app)
        click(*orva_driver.LANGUAGE_LIST)
        wait_until(lambda: orva_driver.drop_down_open(orva_driver.LANGUAGE_DROP_DOWN), 5,
                   "the language list's drop-down")
        wait_still()
        park_pointer()
        wait_still()
        frame = Frame()
        x0, y0, w, h = orva_driver.LANGUAGE_DROP_DOWN
        dark = sum(1 for y in range(y0, y0 + h) for x in range(x0, x0 + w)
                   if max(frame.pixel(x, y)) < 40)
        if dark:
            fail("the drop-down (%dx%d) shows %d black pixels: a scroll mark" % (w, h, dark))
        # The first row is the current one (white on blue); below it the
        # entries' dark blue text on white, one band of text per row.
        text = near(orva_driver.DARK_BLUE, 60)
        bands = []
        for y in range(y0 + 1, y0 + h - 1):
            xs = [x for x in range(x0 + 1, x0 + w - 1) if text(frame.pixel(x, y))]
            light = sum(1 for x in range(x0 + 1, x0 + w - 1) if min(frame.pixel(x, y)) > 200)
            if xs and light > w // 2:
                if bands and bands[-1][1] >= y - 3:
                    bands[-1][1] = y
                    bands[-1][2] = min(bands[-1][2], xs[0])
                    bands[-1][3] = max(bands[-1][3], xs[-1])
                else:
                    bands.append([y, y, xs[0], xs[-1]])
        if len(bands) != 9:
            fail("expected the nine entries below the current one, found %d bands of text: %s" % (len(bands), bands))
        centre = x0 + w / 2
        off = [round((b[2] + b[3]) / 2 - centre) for b in bands]
        if any(abs(o) > 3 for o in off):
            fail("the entries are not centred: their middles lie %s pixels from the drop-down's" % off)
        tops = [b[0] for b in bands]
        steps = set(b - a for a, b in zip(tops, tops[1:]))
        middles = [(b[0] + b[1]) / 2 for b in bands]
        pitch = set(round(b - a) for a, b in zip(middles, middles[1:]))
        if max(pitch) - min(pitch) > 2:
            fail("the rows are not of one height: text %s apart (tops %s)" % (sorted(pitch), sorted(steps)))
        keys("Escape")
    finally:
        app.stop()


def file_dialog_name(title, name):
    """Types `name` (no folder) into the file dialog `title` and takes it."""
    dialog = wait_until(lambda: visible_windows(title), 10, "the file dialog %r" % title)[0]
    xdo("windowfocus", "--sync", dialog[0])
    wait_still()                                 # the dialog has drawn its file list and name field
    type_text(name)
    keys("Return")
    wait_until(lambda: not visible_windows(title), 5, "the file dialog %r to close" % title)


def scenario_dialog_folder(home):
    """Started from a folder of its own, each run's first file dialog opens
    in the profile folder: a bare name is saved there, and found there by
    the first "Open" of the next run."""
    start_folder = os.path.join(home, "started here")
    os.makedirs(start_folder)
    profiles = os.path.join(home, "Documents", orvatest.ORGANISATION, NAME)
    saved = os.path.join(profiles, "first save.dl")
    first = Utility(home, "first.log", cwd=start_folder)
    try:
        wait_home(first)
        click(*NEW_BUTTON)
        wait_editor(first)
        place(2, 2)
        choose_resolution("1920 * 1080")
        park_pointer()
        click(*SAVE_LOCAL)
        wait_dialog("confirm")
        click(*CONFIRM_LEFT)                     # "Save as"
        file_dialog_name("Input the file name", "first save")
        wait_dialog("alert-success")
        if not os.path.isfile(saved):
            fail("the first save did not go to the profile folder %s: it holds %s, the start folder %s"
                 % (profiles, os.listdir(profiles) if os.path.isdir(profiles) else "nothing",
                    os.listdir(start_folder)))
        dismiss_alert()
    finally:
        first.stop()

    second = Utility(home, "second.log", cwd=start_folder)
    try:
        wait_home(second)
        click(*OPEN_BUTTON)
        file_dialog_name("Select a file", "first save.dl")
        wait_until(lambda: dialog_state(Frame()) is not None or orva_driver.in_editor(Frame()), 10,
                   "the editor or an alert after opening")
        if dialog_state(Frame()) is not None or not monitor_at(2, 2):
            fail("the first Open of a run did not find the profile in the profile folder")
    finally:
        second.stop()


SCENARIOS = {
    "upload": scenario_upload,
    "template": scenario_template,
    "template-one-unit": scenario_template_one_unit,
    "refused-twice": scenario_refused_twice,
    "refusing": scenario_refusing,
    "popup-closed": scenario_popup_closed,
    "busy-pointer": scenario_busy_pointer,
    "unplugged": scenario_unplugged,
    "stalled": scenario_stalled,
    "stalled-start": scenario_stalled_start,
    "no-switch": scenario_no_switch,
    "profile": scenario_profile,
    "cli-import": scenario_cli_import,
    "instance-quit": scenario_instance_quit,
    "quit-home": scenario_quit_home,
    "open-argument": scenario_open_argument,
    "open-refused": scenario_open_refused,
    "dialog-folder": scenario_dialog_folder,
    "add-tile": scenario_add_tile,
    "language-list": scenario_language_list,
}


def main():
    if len(sys.argv) != 2 or sys.argv[1] not in SCENARIOS:
        print(__doc__)
        return 2
    name = sys.argv[1]
    orva_driver.require_tools()
    orva_driver.FAILURE_SHOT = os.path.join(os.getcwd(), "e2e-%s-failure.png" % name)
    # The single-instance socket lives in TMPDIR: keep it private.
    return orvatest.run_scenario(name, SCENARIOS[name], "orva-e2e-")


if __name__ == "__main__":
    sys.exit(main())
