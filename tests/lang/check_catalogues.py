#!/usr/bin/env python3

# SPDX-FileCopyrightText: The RV480DL utility authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Keeps the translation catalogues complete.

Runs lupdate over the sources into a temporary copy of the catalogue folder
and compares the result with the committed catalogues. A catalogue fails when

  - the sources hold a text it lacks (missing: lupdate had to add it),
  - it holds a text the sources no longer have (vanished),
  - an entry is unfinished or empty,
  - a translation loses or invents a placeholder (%1, %L1, %n),
    a line break, or the " * " separator of resolution entries,
  - the English catalogue translates a text into anything but itself,
  - its language attribute is not the one of its file name.

  check_catalogues.py --lupdate LUPDATE --lang DIR --sources DIR [DIR...]

Prints how many texts each catalogue holds; exit status 0 when all pass.
"""

import argparse
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

# File name stem -> language attribute lupdate writes, from the one list of
# the interface languages.
with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data", "languages.json"),
          encoding="utf-8") as _f:
    LANGUAGES = {lang["catalogue"]: lang["code"] for lang in json.load(_f)["languages"]}
SOURCE_LANGUAGE = "en"

PLACEHOLDER = re.compile(r"%L?(?:[1-9][0-9]?|n)")


def placeholders(text):
    return sorted(PLACEHOLDER.findall(text))


def text_of(element):
    return "" if element is None or element.text is None else element.text


class Entry:
    def __init__(self, context, message):
        self.context = context
        self.source = text_of(message.find("source"))
        self.comment = text_of(message.find("comment"))
        translation = message.find("translation")
        self.type = "" if translation is None else translation.get("type", "")
        forms = [] if translation is None else translation.findall("numerusform")
        if forms:
            self.translations = [text_of(f) for f in forms]
        else:
            self.translations = [text_of(translation)]

    @property
    def key(self):
        return (self.context, self.source, self.comment)

    def label(self):
        return "%s: %r" % (self.context, self.source)


def read_catalogue(path):
    root = ET.parse(path).getroot()
    entries = []
    for context in root.iter("context"):
        name = text_of(context.find("name"))
        for message in context.iter("message"):
            entries.append(Entry(name, message))
    return root.get("language", ""), entries


def translation_faults(entry, stem, expected=LANGUAGES):
    faults = []
    if entry.type in ("unfinished",):
        faults.append("unfinished")
    elif entry.type in ("vanished", "obsolete"):
        faults.append("vanished")
    for text in entry.translations:
        if not text:
            if "unfinished" not in faults:
                faults.append("empty translation")
            continue
        if placeholders(text) != placeholders(entry.source):
            faults.append("placeholders %s become %s" % (placeholders(entry.source), placeholders(text)))
        if text.count("\n") != entry.source.count("\n"):
            faults.append("%d line break(s) become %d" % (entry.source.count("\n"), text.count("\n")))
        if (" * " in entry.source) != (" * " in text):
            faults.append('the " * " separator is not kept')
        if expected.get(stem) == SOURCE_LANGUAGE and text != entry.source:
            faults.append("the English catalogue changes its source text to %r" % text)
    return faults


def check(lupdate, lang_dir, sources, out=sys.stdout, expected=LANGUAGES):
    """Returns the list of faults; prints a summary to out."""
    faults = []
    stems = sorted(f[:-3] for f in os.listdir(lang_dir) if f.endswith(".ts"))
    missing_files = sorted(set(expected) - set(stems))
    for stem in missing_files:
        faults.append("%s.ts: the catalogue does not exist" % stem)

    with tempfile.TemporaryDirectory(prefix="orva-lupdate-") as work:
        copies = []
        for stem in stems:
            copy = os.path.join(work, stem + ".ts")
            shutil.copyfile(os.path.join(lang_dir, stem + ".ts"), copy)
            copies.append(copy)
        if copies:
            # Obsolete entries are kept in the copy so that they can be named.
            run = subprocess.run([lupdate, "-locations", "none", *sources, "-ts", *copies],
                                 capture_output=True, text=True)
            if run.returncode != 0:
                faults.append("lupdate failed (%d):\n%s%s" % (run.returncode, run.stdout, run.stderr))
                return faults

        for stem in stems:
            name = stem + ".ts"
            language, committed = read_catalogue(os.path.join(lang_dir, name))
            _, updated = read_catalogue(os.path.join(work, name))
            if stem not in expected:
                faults.append("%s: not one of the catalogues %s" % (name, ", ".join(sorted(expected))))
            elif language != expected[stem]:
                faults.append("%s: language attribute %r, expected %r" % (name, language, expected[stem]))

            live = {e.key for e in updated if e.type not in ("vanished", "obsolete")}
            have = {e.key: e for e in committed}
            for entry in updated:
                if entry.key in live and entry.key not in have:
                    faults.append("%s: missing %s" % (name, entry.label()))
            for entry in committed:
                if entry.key not in live:
                    faults.append("%s: vanished %s" % (name, entry.label()))
                    continue
                for fault in translation_faults(entry, stem, expected):
                    faults.append("%s: %s %s" % (name, fault, entry.label()))

            distinct = {(e.source, e.comment) for e in committed if e.key in live}
            print("%-8s %3d entries, %3d distinct texts" % (name, len([e for e in committed if e.key in live]),
                                                            len(distinct)), file=out)
    return faults


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--lupdate", default="lupdate")
    parser.add_argument("--lang", required=True, help="folder of the committed *.ts")
    parser.add_argument("--sources", nargs="+", required=True, help="folders lupdate scans")
    args = parser.parse_args()
    if shutil.which(args.lupdate) is None and not os.access(args.lupdate, os.X_OK):
        print("lupdate not found: %s" % args.lupdate)
        return 77
    faults = check(args.lupdate, args.lang, args.sources)
    for fault in faults:
        print("FAIL:", fault)
    if faults:
        print("%d fault(s). Refresh with `make lupdate` (or the build's lupdate target), "
              "then translate and finish every entry." % len(faults))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
