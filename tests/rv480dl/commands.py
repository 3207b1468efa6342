#!/usr/bin/env python3

# SPDX-FileCopyrightText: The RV480DL utility authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""rv480dl's commands, options and exit statuses, under the virtual switch
where a switch is needed.

  commands.py RV480DL VIRTUAL_SWITCH
"""

import ctypes
import json
import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import orvatest  # noqa: E402

TOOL, VSWITCH = sys.argv[1:3]
FAILURES = []

# The example document from the profile documentation: one monitor at row 2,
# column 3 on port 1, 1920 x 1080, acceleration on at level 5, lower right.
EXAMPLE = ('[{"acceleration":"1","speed":"5","position":"4","monitorlist":'
           '[{"row":"2","col":"3","width":"1920","height":"1080","portnum":"1"}]}]')

EXAMPLE_SHOW = """Profile:  {path}
Pointer:  acceleration on, level 5, position lower right (4)
Monitors: 1

        3
   2   P1

  #  Row  Col  Port  Resolution    Orientation
  1    2    3  P1    1920 x 1080   landscape
"""


def run(*args, switch=None, stdin=None):
    return orvatest.run_tool([TOOL] + list(args), VSWITCH, switch, input=stdin)


def check(condition, what, result=None):
    return orvatest.check(FAILURES, condition, what, result)


def expect(result, code, what, stderr_line=None):
    check(result.returncode == code, "%s: exit status %d, expected %d" % (what, result.returncode, code), result)
    if stderr_line is not None:
        check(stderr_line in result.stderr.splitlines(), "%s: no line %r on standard error" % (what, stderr_line),
              result)


def json_result(result, what):
    try:
        value = json.loads(result.stdout)
    except ValueError:
        check(False, what + ": standard output is not JSON", result)
        return {}
    check(value.get("exitCode") == result.returncode, what + ": exitCode differs from the exit status", result)
    return value


def write(path, text, mode="w"):
    with open(path, mode) as f:
        f.write(text)


def read(path):
    with open(path, "rb") as f:
        return f.read()


def protect_with_library(plain_path, target):
    """Writes a profile container around any text with the encryption library
    the tool is built with, so that files the tool refuses to write can be
    read back."""
    lib = ctypes.CDLL(os.path.join(os.path.dirname(os.path.realpath(TOOL)), "libEncryptAPI.so.1"))

    def utf16(text):
        return ctypes.create_string_buffer(text.encode("utf-16-le") + b"\0\0")
    lib.EncryptByFilePath(utf16(plain_path), utf16(target))


def test_help_and_usage(tmp):
    top = run("--help")
    expect(top, 0, "rv480dl --help")
    for command in ("list", "show", "export", "import", "upload", "thumbnail"):
        check(command in top.stdout, "rv480dl --help names %s" % command, top)
        result = run(command, "--help")
        expect(result, 0, command + " --help")
        check(result.stdout.startswith("Usage: rv480dl " + command), command + " --help starts with its usage", result)
        check("Exit status" in result.stdout and result.stderr == "", command + " --help: exit statuses, no messages",
              result)
    bare = run()
    expect(bare, 2, "rv480dl without a command")
    check(bare.stdout == "" and "Usage: rv480dl COMMAND" in bare.stderr, "without a command: the help on standard error",
          bare)
    for args, what in ((["frobnicate"], "an unknown command"),
                       (["show", "a.dl", "--bogus"], "an unknown option"),
                       (["list", "--yes"], "another command's option"),
                       (["import", "a.json"], "a missing argument"),
                       (["export", "a.dl", "b.dl"], "an extra argument")):
        result = run(*args)
        expect(result, 2, what)
        check(result.stdout == "", what + ": nothing on standard output", result)
    value = json_result(run("import", "a.json", "--json"), "a usage error with --json")
    check(value.get("status") == "usage", "a usage error with --json says so")


def test_option_forms(tmp):
    """Options are taken in the usual forms only: anywhere among the
    arguments, "-" as a file, "--" ending them; no option takes a value, so
    "--option=value" is refused, and so is a shortened option name."""
    doc = os.path.join(tmp, "example.json")
    write(doc, EXAMPLE)
    profile = os.path.join(tmp, "example.dl")
    expect(run("import", doc, profile), 0, "import for the option forms")
    dashed = os.path.join(tmp, "-dashed.dl")
    cases = [
        # arguments, exit status, what
        (["show", "--json", profile], 0, "an option before the file"),
        (["import", "--force", "-", profile], 0, "--force before the arguments, \"-\" for standard input"),
        (["import", doc, "--", dashed], 0, "a file named with a dash after --"),
        (["show", profile, "--json=yes"], 2, "a value given to --json"),
        (["import", doc, profile, "--force=1"], 2, "a value given to --force"),
        (["upload", profile, "--yes=no"], 2, "a value given to --yes"),
        (["show", profile, "--js"], 2, "--json shortened"),
        (["import", doc, profile, "--for"], 2, "--force shortened"),
        (["list", "--verb"], 2, "--verbose shortened"),
        (["show", profile, "--hel"], 2, "--help shortened"),
        (["show", profile, "-json"], 2, "--json with a single dash"),
    ]
    for args, code, what in cases:
        result = run(*args, stdin=EXAMPLE if "-" in args else None)
        expect(result, code, what)
        if code == 2:
            check(result.stdout == "" and "usage: rv480dl " + args[0] in result.stderr,
                  what + ": refused with the command's usage on standard error", result)
    check(os.path.isfile(dashed), "a file named with a dash after -- is written")
    value = json_result(run("show", profile, "--json", "--js"), "a shortened option with --json")
    check(value.get("status") == "usage" and "js" in value.get("message", ""),
          "a shortened option with --json: a usage error naming it")


def test_import_show_export(tmp):
    doc = os.path.join(tmp, "example.json")
    out = os.path.join(tmp, "example.dl")
    write(doc, EXAMPLE)
    result = run("import", doc, out)
    expect(result, 0, "import of the example document")
    check(result.stdout == "", "import writes nothing on standard output", result)
    check(os.path.isfile(out) and read(out)[:4] == b"ZARO", "import writes a protected profile")
    check(EXAMPLE.encode() not in read(out), "the profile does not hold the plain text")

    shown = run("show", out)
    expect(shown, 0, "show of the imported example")
    check(shown.stdout == EXAMPLE_SHOW.format(path=out), "show's table:\n" + shown.stdout, shown)

    exported = run("export", out)
    expect(exported, 0, "export of the imported example")
    check(exported.stdout == EXAMPLE + "\n", "export gives the document text back", exported)

    value = json_result(run("show", out, "--json"), "show --json")
    check(value.get("status") == "ok" and value.get("acceleration") == 1 and value.get("speed") == 5
          and value.get("position") == 4 and value.get("complete") is True, "show --json: the pointer settings")
    check(value.get("monitors") == [{"row": 2, "col": 3, "width": 1920, "height": 1080, "port": 1,
                                     "portName": "P1"}], "show --json: the monitor", None)
    value = json_result(run("export", out, "--json"), "export --json")
    check(value.get("document") == json.loads(EXAMPLE), "export --json carries the document")

    # Numbers instead of digit strings, white space and list order: written
    # as the editor writes, monitors in grid order.
    loose = os.path.join(tmp, "loose.json")
    write(loose, '[ {"acceleration": 0, "speed": 0, "position": 1, "monitorlist": [\n'
                 ' {"row": 3, "col": 1, "width": 1080, "height": 1920, "portnum": 5},\n'
                 ' {"row": " 2 ", "col": 2, "width": 800, "height": 600, "portnum": 0} ] } ]')
    loose_out = os.path.join(tmp, "loose.dl")
    result = run("import", loose, loose_out)
    expect(result, 0, "import of a loosely written document", "Not ready to upload: Please select a number.")
    check(run("export", loose_out).stdout ==
          '[{"acceleration":"0","speed":"0","position":"1","monitorlist":['
          '{"row":"2","col":"2","width":"800","height":"600","portnum":"0"},'
          '{"row":"3","col":"1","width":"1080","height":"1920","portnum":"5"}]}]\n',
          "import writes the canonical text")
    shown = run("show", loose_out)
    check("  1    2    2  -     800 x 600     landscape" in shown.stdout
          and "  2    3    1  S1    1080 x 1920   portrait" in shown.stdout
          and "   2    .  --\n   3   S1   .\n" in shown.stdout, "show: ports, orientation and map", shown)

    # Standard input.
    piped = os.path.join(tmp, "piped.dl")
    expect(run("import", "-", piped, stdin=EXAMPLE), 0, "import from standard input")
    check(run("export", piped).stdout == EXAMPLE + "\n", "import from standard input keeps the document")


def test_import_refusals(tmp):
    monitor = '{"row":"%s","col":"%s","width":"1920","height":"1080","portnum":"%s"}'
    def document(monitors, mouse=("1", "5", "4")):
        return ('[{"acceleration":"%s","speed":"%s","position":"%s","monitorlist":[' % mouse
                + ",".join(monitor % m for m in monitors) + "]}]")
    cases = [
        ("not JSON", "[{"),
        ("two elements", "[" + document([(1, 1, 1)])[1:-1] + "," + document([(1, 2, 2)])[1:-1] + "]"),
        ("no monitor list", '[{"acceleration":"0","speed":"0","position":"0"}]'),
        ("row 12", document([(12, 1, 1)])),
        ("column 0", document([(1, 0, 1)])),
        ("port 9", document([(1, 1, 9)])),
        ("two monitors on one cell", document([(1, 1, 1), (1, 1, 2)])),
        ("one port twice", document([(1, 1, 3), (1, 2, 3)])),
        ("nine monitors", document([(1, c, 0) for c in range(1, 10)])),
        ("speed 11", document([(1, 1, 1)], ("1", "11", "4"))),
        ("position 6", document([(1, 1, 1)], ("1", "5", "6"))),
        ("a resolution with a unit", document([(1, 1, 1)]).replace('"1920"', '"1920px"')),
        ("a negative resolution", document([(1, 1, 1)]).replace('"1080"', '"-1080"')),
        ("a fractional row", document([(1, 1, 1)]).replace('"row":"1"', '"row":1.5')),
    ]
    out = os.path.join(tmp, "refused.dl")
    for what, text in cases:
        doc = os.path.join(tmp, "refused.json")
        write(doc, text)
        result = run("import", doc, out)
        expect(result, 3, "import of a document with " + what, "The file is invalid.")
        check(not os.path.exists(out), "import of a document with %s writes no file" % what)
    value = json_result(run("import", doc, out, "--json"), "a refused import with --json")
    check(value.get("status") == "invalid-file", "a refused import with --json says invalid-file")

    # An existing file is only replaced with --force, and then atomically.
    doc = os.path.join(tmp, "example.json")
    write(doc, EXAMPLE)
    write(out, "keep me")
    expect(run("import", doc, out), 1, "import over an existing file")
    check(read(out) == b"keep me", "the existing file is left alone")
    expect(run("import", doc, out, "--force"), 0, "import --force over an existing file")
    check(run("export", out).stdout == EXAMPLE + "\n", "import --force replaced the file")
    expect(run("import", os.path.join(tmp, "missing.json"), out, "--force"), 1, "import of a missing document")
    expect(run("import", doc, os.path.join(tmp, "no such folder", "x.dl")), 1, "import into a missing folder")


def test_unreadable_profiles(tmp):
    plain = os.path.join(tmp, "plain.dl")
    write(plain, EXAMPLE)
    garbage = os.path.join(tmp, "garbage.dl")
    write(garbage, os.urandom(300), "wb")
    # A protected file whose document breaks the rules (port 9).
    wrong = os.path.join(tmp, "wrong.dl")
    wrong_text = os.path.join(tmp, "wrong.txt")
    write(wrong_text, EXAMPLE.replace('"portnum":"1"', '"portnum":"9"'))
    protect_with_library(wrong_text, wrong)
    check(read(wrong)[:4] == b"ZARO", "the library wrote a container for the refused document")
    for path, what in ((plain, "a plain JSON file"), (garbage, "random bytes"), (wrong, "a document with port 9")):
        for command in ("show", "export", "upload"):
            result = run(command, path)
            expect(result, 3, "%s of %s" % (command, what), "The file is invalid.")
            check(result.stdout == "", "%s of %s: nothing on standard output" % (command, what), result)
    for command in ("show", "export", "upload"):
        expect(run(command, os.path.join(tmp, "missing.dl")), 1, command + " of a missing file")


def test_list(tmp):
    result = run("list")
    expect(result, 4, "list without a switch", "No RV480DL (USB 1209:0001) is attached.")
    check(result.stdout == "", "list without a switch: nothing on standard output", result)
    value = json_result(run("list", "--json"), "list --json without a switch")
    check(value.get("status") == "no-switch" and value.get("switches") == [], "list --json without a switch")

    result = run("list", switch=["--firmware", "1062", "--units", "2"])
    expect(result, 0, "list with one switch")
    check(result.stdout == "/dev/hidraw0  version 10622  firmware 1062  units 2  (8 ports)\n",
          "list names version, firmware and units", result)
    value = json_result(run("list", "--json", switch=["--units", "1"]), "list --json")
    switches = value.get("switches") or [{}]
    check(len(switches) == 1 and switches[0].get("version") == "10611" and switches[0].get("firmware") == 1061
          and switches[0].get("units") == 1 and switches[0].get("ports") == 4 and switches[0].get("state") == "ok",
          "list --json: " + json.dumps(switches))

    result = run("list", switch=["--unplug-after", "0"])
    expect(result, 7, "list with a switch that does not answer")
    check("/dev/hidraw0  does not answer the version query" in result.stdout, "list names the silent switch", result)


def test_other_device_and_stall(tmp):
    """Another device with the switch's IDs and another product string is
    listed first: list and upload touch only the switch; list names the other
    only with --verbose. A switch that stops answering: exit 7, no hang."""
    record = os.path.join(tmp, "switch.json")
    other = ["--json", record, "--other-device", "Prototype X"]

    def other_received():
        with open(record) as f:
            state = json.load(f)
        other = state.get("otherDevice", {"transfers": 0})
        return other["transfers"], [r["report"] for r in state["received"]]

    result = run("list", switch=other)
    expect(result, 0, "list beside another device")
    check(result.stdout.splitlines() == ["/dev/hidraw0  version 10611  firmware 1061  units 1  (4 ports)"],
          "list shows the switch only", result)
    check("hidraw1" not in result.stderr, "list without --verbose does not name the other device", result)
    check(other_received() == (0, ["41 00 00 00 00 00 00 41"]), "list: the other device received nothing")

    result = run("list", "--verbose", switch=other)
    expect(result, 0, "list --verbose beside another device")
    check('/dev/hidraw1  skipped: product "Prototype X" is not "RV480DL"' in result.stderr.splitlines(),
          "list --verbose names the skipped device", result)
    value = json_result(run("list", "--json", "--verbose", switch=other), "list --json --verbose")
    check([s.get("product") for s in value.get("skipped", [])] == ["Prototype X"]
          and [s.get("path") for s in value.get("switches", [])] == ["/dev/hidraw0"],
          "list --json --verbose: the switch, and the other device as skipped: " + json.dumps(value))
    check(other_received()[0] == 0, "list --verbose: the other device received nothing")

    doc = os.path.join(tmp, "example.json")
    profile = os.path.join(tmp, "example.dl")
    write(doc, EXAMPLE)
    expect(run("import", doc, profile), 0, "import for the upload")
    expect(run("upload", profile, switch=other), 0, "upload beside another device", "Save to device successfully.")
    transfers, reports = other_received()
    check(transfers == 0, "upload: the other device received %d transfer(s)" % transfers)
    check(len(reports) == 5 and reports[-1].startswith("45 "), "upload: the switch got the whole list: %s" % reports)

    # The first record's reply never comes (or late): the tool gives up at
    # the deadline and exits 7 without waiting for the switch.
    for ms in ("3000", "forever"):
        result = run("upload", profile, switch=["--json", record, "--stall-after", "5", "--stall-ms", ms])
        expect(result, 7, "upload to a switch that stalls (%s)" % ms, "Failed to upload data.")
        check("send 2 of" not in result.stderr, "a record that got no answer is not sent again", result)
        check(other_received()[1] == ["41 00 00 00 00 00 00 41", "42 02 00 00 00 00 00 44",
                                      "43 00 01 01 01 80 07 38 04 09"],
              "upload to a stalled switch: nothing after the record without answer: %s" % (other_received()[1],))
    result = run("list", switch=["--stall-after", "0", "--stall-ms", "forever"])
    expect(result, 7, "list of a switch that never answers")
    check("/dev/hidraw0  does not answer the version query" in result.stdout, "list names the stalled switch", result)


def test_access_denied(tmp):
    """A switch this user may not open: exit 5 and the udev rule named.
    Needs root to drop to another user."""
    if os.geteuid() != 0:
        print("skipped: access denied needs root to test as another user")
        return
    doc = os.path.join(tmp, "example.json")
    out = os.path.join(tmp, "denied.dl")
    write(doc, EXAMPLE)
    expect(run("import", doc, out), 0, "import for the access test")
    os.chmod(tmp, 0o755)
    os.chmod(out, 0o644)
    for args, what in ((["list"], "list"), (["upload", out], "upload")):
        command = ["setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups", TOOL] + args
        result = orvatest.run_tool(command, VSWITCH, ["--node-mode", "0600"])
        expect(result, 5, what + " of a switch the user may not open")
        check("udev rule 70-orva-rv480dl.rules" in result.stderr, what + ": the message names the udev rule", result)


def document_bytes(entry):
    """The bytes of a document of the shared table: its text in UTF-8, or in
    the encoding the entry names."""
    encoding = entry.get("encoding", "utf-8")
    codecs = {"utf-8": "utf-8", "utf-8-bom": "utf-8-sig", "utf-16le-bom": "utf-16-le", "utf-16be-bom": "utf-16-be",
              "utf-16le": "utf-16-le"}
    data = entry["text"].encode(codecs[encoding], "surrogatepass")
    if encoding == "utf-16le-bom":
        data = b"\xff\xfe" + data
    elif encoding == "utf-16be-bom":
        data = b"\xfe\xff" + data
    return data


def test_document_table(tmp):
    """The table of documents the utility's own tests open: the tool accepts
    and refuses the same ones, as a profile and as a document to import, and
    writes what it accepts as the editor writes it."""
    table = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "fixtures", "documents.json")
    with open(table, encoding="utf-8") as f:
        entries = json.load(f)["documents"]
    plain = os.path.join(tmp, "document.json")
    profile = os.path.join(tmp, "document.dl")
    imported = os.path.join(tmp, "imported.dl")
    for entry in entries:
        what = "the document \"%s\"" % entry["title"]
        write(plain, document_bytes(entry), "wb")
        protect_with_library(plain, profile)
        code = 0 if entry["valid"] else 3
        for command in ("show", "export"):
            result = run(command, profile)
            expect(result, code, "%s of %s" % (command, what))
        result = run("import", "--force", plain, imported)
        expect(result, code, "import of " + what)
        if entry["valid"]:
            check(run("export", imported).stdout == entry["canonical"] + "\n",
                  "import of %s writes the editor's text" % what)


def raw_run(*args, env=None):
    """The tool with byte arguments; output as bytes."""
    return subprocess.run([TOOL] + list(args), capture_output=True, timeout=60, env=env)


def test_control_characters(tmp):
    """Nothing from a document, a file name or a device reaches the terminal
    as a control character."""
    # Raw control characters inside a string are not JSON: refused.
    raw = os.path.join(tmp, "raw.txt")
    write(raw, EXAMPLE[:-2] + ',"note":"\x1b]0;owned\x07\x1b[2J"}]')
    evil = os.path.join(tmp, "evil.dl")
    protect_with_library(raw, evil)
    for command in ("show", "export", "upload"):
        result = run(command, evil)
        expect(result, 3, command + " of a document with raw escape sequences", "The file is invalid.")
        check("\x1b" not in result.stdout + result.stderr, command + ": no escape character printed", result)
    # DEL and the C1 controls (CSI is one) are valid inside JSON strings;
    # export writes them as \u escapes, which mean the same.
    value = json.loads(EXAMPLE)
    value[0]["note"] = "a\x7f\x9b2J\u0085b"
    write(raw, json.dumps(value, ensure_ascii=False), "w")
    c1 = os.path.join(tmp, "c1.dl")
    protect_with_library(raw, c1)
    result = raw_run("export", c1)
    check(result.returncode == 0, "export of a document with DEL and C1 controls: exit status %d" % result.returncode)
    text = result.stdout.decode("utf-8", "replace")
    check(not any(c == "\x7f" or "\x80" <= c <= "\x9f" for c in text),
          "export prints no DEL or C1 control: %r" % text)
    check(json.loads(text) == value, "export's text still holds the same document: %r" % text)
    # A file name with an escape sequence is shown escaped.
    doc = os.path.join(tmp, "example.json")
    write(doc, EXAMPLE)
    named = os.path.join(tmp, "desk\x1b[2J\x07.dl")
    expect(run("import", doc, named), 0, "import to a file name with an escape sequence")
    for args in (["show", named], ["show", "--json", named], ["export", "--json", named],
                 ["show", named + ".missing"], ["thumbnail", named, named + "\x1b.png"]):
        result = run(*args)
        check("\x1b" not in result.stdout + result.stderr and "\x07" not in result.stdout + result.stderr,
              "%s of a file name with an escape sequence: printed as it stands" % args[0], result)
    check("desk\\x1B[2J\\x07.dl" in run("show", named).stdout, "show names the file with its escapes visible")
    # A device's product string.
    result = run("list", "--verbose", switch=["--other-device", "Proto\x1b[2J\x9b31m"])
    expect(result, 0, "list --verbose beside a device with escapes in its name")
    check("\x1b" not in result.stderr and "\x9b" not in result.stderr and "Proto\\x1B[2J\\u009B31m" in result.stderr,
          "list --verbose shows the device's name escaped", result)


def test_latin1_names(tmp):
    """A file name that is not UTF-8 (ISO 8859-1 "é") is opened and written;
    messages show the byte escaped."""
    folder = os.path.join(tmp.encode(), b"caf\xe9")
    os.mkdir(folder)
    doc = os.path.join(folder, b"r\xe9sum\xe9.json")
    with open(doc, "w") as f:
        f.write(EXAMPLE)
    profile = os.path.join(folder, b"d\xe9sk.dl")
    picture = os.path.join(folder, b"d\xe9sk.png")
    result = raw_run(b"import", doc, profile)
    check(result.returncode == 0 and os.path.isfile(profile), "import between Latin-1 file names: exit status %d, %r"
          % (result.returncode, result.stderr))
    for args in ((b"show", profile), (b"export", profile), (b"thumbnail", profile, picture),
                 (b"show", b"--json", profile)):
        result = raw_run(*args)
        check(result.returncode == 0, "%s of a Latin-1 file name: exit status %d, %r"
              % (args[0].decode(), result.returncode, result.stderr))
        try:
            (result.stdout + result.stderr).decode("utf-8")
        except UnicodeDecodeError:
            check(False, "%s of a Latin-1 file name prints bytes that are not UTF-8" % args[0].decode())
    check(os.path.isfile(picture), "thumbnail to a Latin-1 file name writes it")
    check("d\\xE9sk.dl" in raw_run(b"show", profile).stdout.decode("utf-8", "replace"),
          "show names the Latin-1 file with its byte escaped")
    result = raw_run(b"show", os.path.join(folder, b"missing\xe9.dl"))
    check(result.returncode == 1 and b"missing\\xE9.dl" in result.stderr,
          "a missing Latin-1 file is named with its byte escaped: %r" % result.stderr)


def main():
    return orvatest.run_checks((test_help_and_usage, test_option_forms, test_import_show_export,
                                test_import_refusals, test_unreadable_profiles, test_list,
                                test_other_device_and_stall, test_access_denied, test_document_table,
                                test_control_characters, test_latin1_names), FAILURES)


if __name__ == "__main__":
    sys.exit(main())
