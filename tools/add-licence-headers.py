#!/usr/bin/env python3

# SPDX-FileCopyrightText: The RV480DL utility authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Gives each tracked file that names no licence yet its SPDX header:

    tools/add-licence-headers.py [FILE...]     (default: every tracked file)

The licence follows the file's place: the encryption library (src/EncryptAPI/)
LGPL-2.1-or-later, the metadata files CC0-1.0, everything else
GPL-3.0-or-later; the copyright holder is "The RV480DL utility authors".
Headers come from `reuse annotate` (Debian's reuse package) in the file's
comment syntax, after a shebang; manual pages and scripts that open with
`.pragma library` get theirs here. Left alone: files that have a header,
those .reuse/dep5 lists (pictures, catalogues, test data), the licence texts,
and the SVG pictures, whose generator (tools/artwork/make_artwork.py) writes
their header. `reuse lint` then checks the whole tree.
"""

import fnmatch
import os
import re
import subprocess
import sys

HOLDER = "The RV480DL utility authors"
# REUSE-IgnoreStart (the tags below are this script's output, not its own)
COPYRIGHT_TAG = "SPDX-FileCopyrightText:"
LICENCE_TAG = "SPDX-License-Identifier:"
# REUSE-IgnoreEnd
IGNORED = re.compile(r"REUSE-IgnoreStart.*?REUSE-IgnoreEnd", re.S)
TOP = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# Without a header of their own: in .reuse/dep5, or written by a generator.
LEFT_ALONE = ["LICENSES/*", ".reuse/*", "*.png", "*.gif", "*.ico", "*.svg", "*.json", "*.bin", "*.dl", "*.pem",
              "*.ts", "tests/EncryptAPI/exports.txt", "debian/changelog", "debian/copyright",
              "debian/source/format", "debian/*.symbols"]
METADATA = ["data/*.desktop.in", "data/*.metainfo.xml.in", "data/mime/*.xml", "data/*.thumbnailer",
            "tools/udev/*.rules.in", ".gitignore"]
# Comment styles reuse cannot tell from the name.
STYLES = [("*.xml.in", "html"), ("*.qrc", "html"), ("*.manifest", "html"), ("*.h.in", "c"), ("*.rc", "c"),
          ("*.in", "python"), ("*.supp", "python"), ("*.thumbnailer", "python"), ("*/qmldir", "python"),
          ("data/completion/*", "python"), ("tests/support/programs.txt", "python"), (".ci/*", "python"), ("debian/*", "python")]


def matches(path, patterns):
    return any(fnmatch.fnmatch(path, p) for p in patterns)


def licence(path):
    if path.startswith("src/EncryptAPI/"):
        return "LGPL-2.1-or-later"
    if matches(path, METADATA):
        return "CC0-1.0"
    return "GPL-3.0-or-later"


def header_lines(mark, lic):
    return ["%s %s %s" % (mark, COPYRIGHT_TAG, HOLDER), mark, "%s %s %s" % (mark, LICENCE_TAG, lic)]


def insert(path, at, lines, gap=True):
    """Puts the header lines after the first `at` lines of the file, with
    an empty line around them where the file has none (`gap`)."""
    full = os.path.join(TOP, path)
    with open(full, encoding="utf-8") as f:
        text = f.read().split("\n")
    before = [""] if gap and at else []
    after = [""] if gap and text[at:at + 1] != [""] else []
    with open(full, "w", encoding="utf-8") as f:
        f.write("\n".join(text[:at] + before + lines + after + text[at:]))


def main(argv):
    files = argv or subprocess.run(["git", "-C", TOP, "ls-files"], capture_output=True, text=True,
                                   check=True).stdout.split()
    groups = {}
    for path in files:
        full = os.path.join(TOP, path)
        if matches(path, LEFT_ALONE) or not os.path.isfile(full):
            continue
        with open(full, encoding="utf-8", errors="replace") as f:
            text = f.read()
        if LICENCE_TAG in IGNORED.sub("", text):
            continue
        lic = licence(path)
        if fnmatch.fnmatch(path, "*.[1-9].in"):
            # Manual pages: an empty line would be typeset.
            insert(path, 0, header_lines('.\\"', lic), gap=False)
        elif path.endswith(".js") and text.startswith(".pragma library"):
            insert(path, 1, header_lines("//", lic))
        else:
            style = next((s for pattern, s in STYLES if fnmatch.fnmatch(path, pattern)), None)
            groups.setdefault((lic, style), []).append(path)
    for (lic, style), paths in sorted(groups.items(), key=lambda kv: (kv[0][0], kv[0][1] or "")):
        command = ["reuse", "annotate", "--copyright", HOLDER, "--exclude-year", "--license", lic]
        if style:
            command += ["--style", style]
        subprocess.run(command + paths, cwd=TOP, check=True, stdout=subprocess.DEVNULL)
        print("%s%s: %d files" % (lic, " (%s comments)" % style if style else "", len(paths)))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
