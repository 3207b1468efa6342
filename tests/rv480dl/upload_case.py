#!/usr/bin/env python3

# SPDX-FileCopyrightText: The RV480DL utility authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Runs one case of tests/fixtures/upload-cases.json against rv480dl.

  upload_case.py RV480DL VIRTUAL_SWITCH FIXTURE CASE

The case's document is written as a profile with "rv480dl import", then
"rv480dl upload" runs under a virtual switch with the case's options (none
for a case without switch). A case whose grid the user changes while the
utility's upload waits ("duringWait") gives the tool the document as the
grid shows it when the wait ends: the utility sends that grid, and the tool
has no wait. Checked: the exit status of the outcome, the
message on standard error, the reports the switch received byte for byte,
and the --json result.
"""

import json
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import orvatest  # noqa: E402

EXIT = {"uploaded": 0, "invalid-file": 3, "no-switch": 4, "does-not-fit": 6, "refused": 7}


def switch_options(switch):
    options = []
    if "units" in switch:
        options += ["--units", str(switch["units"])]
    if "versionBytes" in switch:
        options += ["--version-bytes", ",".join(str(b) for b in switch["versionBytes"])]
    if "refuseRecord" in switch:
        options += ["--refuse-record", str(switch["refuseRecord"])]
    if "refuseTimes" in switch:
        options += ["--refuse-times", str(switch["refuseTimes"])]
    if "unplugAfter" in switch:
        # The tool's upload is the first thing the switch sees.
        options += ["--unplug-after", str(switch["unplugAfter"])]
    if "stallAfter" in switch:
        options += ["--stall-after", str(switch["stallAfter"])]
    if "stallMs" in switch:
        options += ["--stall-ms", str(switch["stallMs"])]
    return options


def grid_when_sent(document, during):
    """The document after the change a case makes while the upload waits."""
    if during is None:
        return document
    profile = dict(document[0])
    monitors = [dict(m) for m in profile["monitorlist"]]

    def at(change):
        found = [m for m in monitors
                 if int(m["row"]) == change["row"] and int(m["col"]) == change["col"]]
        if len(found) != 1:
            raise ValueError("no monitor at row %(row)d, column %(col)d" % change)
        return found[0]

    action = during["do"]
    if action == "new":
        # "File -> New": an empty grid with the pointer settings reset.
        profile.update({"acceleration": "0", "speed": "0", "position": "4"})
        monitors = []
    elif action == "delete":
        monitors.remove(at(during))
    elif action == "port":
        at(during)["portnum"] = str(during["port"])
    else:
        raise ValueError("unknown change while waiting: %r" % action)
    profile["monitorlist"] = monitors
    return [profile]


def main():
    tool, vswitch, fixture, name = sys.argv[1:5]
    with open(fixture) as f:
        cases = [c for c in json.load(f)["cases"] if c["name"] == name]
    if len(cases) != 1:
        print("no case %r in %s" % (name, fixture))
        return 1
    case = cases[0]
    failures = []

    with tempfile.TemporaryDirectory() as tmp:
        doc = os.path.join(tmp, "case.json")
        profile = os.path.join(tmp, "case.dl")
        with open(doc, "w") as f:
            json.dump(grid_when_sent(case["document"], case.get("duringWait")), f)
        made = subprocess.run([tool, "import", doc, profile], capture_output=True, text=True)
        if made.returncode != 0:
            print("import failed (%d): %s" % (made.returncode, made.stderr))
            return 1

        command = [tool, "upload", profile, "--json"]
        if case.get("answer") == "continue":
            command.append("--yes")
        record = os.path.join(tmp, "switch.json")
        switch = None
        if case["switch"] is not None:
            switch = ["--json", record] + switch_options(case["switch"])
        run = orvatest.run_tool(command, vswitch, switch)
        print("$ " + " ".join(run.args))
        print("exit status %d\n--- stderr\n%s--- stdout\n%s" % (run.returncode, run.stderr, run.stdout))

        want = EXIT[case["outcome"]]
        if run.returncode != want:
            failures.append("exit status %d, expected %d (%s)" % (run.returncode, want, case["outcome"]))
        if case["message"] not in run.stderr.splitlines():
            failures.append("standard error lacks the line %r" % case["message"])
        try:
            result = json.loads(run.stdout)
            if result.get("status") != case["outcome"].replace("uploaded", "ok"):
                failures.append("--json status %r for outcome %r" % (result.get("status"), case["outcome"]))
            if result.get("exitCode") != run.returncode:
                failures.append("--json exitCode %r, process %d" % (result.get("exitCode"), run.returncode))
        except ValueError as e:
            failures.append("standard output is not one JSON object: %s" % e)

        if case["switch"] is not None:
            with open(record) as f:
                received = [r["report"] for r in json.load(f)["received"]]
            if received != case["received"]:
                failures.append("the switch received\n  %s\nexpected\n  %s"
                                % ("\n  ".join(received), "\n  ".join(case["received"])))

    for f in failures:
        print("FAIL: " + f)
    if not failures:
        print("ok: %s (%s)" % (name, case["title"]))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
