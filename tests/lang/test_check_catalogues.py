#!/usr/bin/env python3

# SPDX-FileCopyrightText: The RV480DL utility authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The catalogue check itself: each kind of fault in a small fixture is
reported, and a complete fixture passes.

  test_check_catalogues.py LUPDATE
"""

import io
import os
import shutil
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_catalogues  # noqa: E402

LUPDATE = "lupdate"

SCREEN = """import QtQuick 2.7
Item {
    property string a: qsTr("Copyright %1")
    property string b: qsTr("First line\\nSecond line")
    property string c: qsTr("Width * Height")
    property string d: qsTr("Plain")
}
"""

# context, source, German translation
GOOD = [
    ("Fixture", "Copyright %1", "Copyright %1 (de)"),
    ("Fixture", "First line\nSecond line", "Erste Zeile\nZweite Zeile"),
    ("Fixture", "Width * Height", "Breite * Höhe"),
    ("Fixture", "Plain", "Schlicht"),
]

EXPECTED = {"en": "en", "de": "de"}


def escape(text):
    return text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


def catalogue(language, messages):
    out = ['<?xml version="1.0" encoding="utf-8"?>', "<!DOCTYPE TS>",
           '<TS version="2.1" language="%s">' % language, "<context>", "    <name>Fixture</name>"]
    for _, source, translation, kind in messages:
        attr = ' type="%s"' % kind if kind else ""
        out += ["    <message>", "        <source>%s</source>" % escape(source),
                "        <translation%s>%s</translation>" % (attr, escape(translation)), "    </message>"]
    out += ["</context>", "</TS>", ""]
    return "\n".join(out)


def german(change=None):
    messages = [(c, s, t, "") for c, s, t in GOOD]
    return change(messages) if change else messages


def english():
    return [(c, s, s, "") for c, s, _ in GOOD]


def replace(source, translation=None, kind=""):
    def change(messages):
        return [(c, s, translation if s == source and translation is not None else t,
                 kind if s == source else k) for c, s, t, k in messages]
    return change


class CatalogueCheck(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp(prefix="orva-catalogue-test-")
        self.src = os.path.join(self.dir, "src")
        self.lang = os.path.join(self.dir, "lang")
        os.makedirs(self.src)
        os.makedirs(self.lang)
        with open(os.path.join(self.src, "Fixture.qml"), "w") as f:
            f.write(SCREEN)

    def tearDown(self):
        shutil.rmtree(self.dir)

    def read(self, name):
        with open(os.path.join(self.lang, name), encoding="utf-8") as f:
            return f.read()

    def run_check(self, de_messages, en_messages=None, de_language="de"):
        with open(os.path.join(self.lang, "de.ts"), "w") as f:
            f.write(catalogue(de_language, de_messages))
        with open(os.path.join(self.lang, "en.ts"), "w") as f:
            f.write(catalogue("en", english() if en_messages is None else en_messages))
        before = self.read("de.ts")
        faults = check_catalogues.check(LUPDATE, self.lang, [self.src], out=io.StringIO(), expected=EXPECTED)
        self.assertEqual(before, self.read("de.ts"), "the check must not touch the committed catalogues")
        return faults

    def test_complete_catalogues_pass(self):
        self.assertEqual(self.run_check(german()), [])

    def test_each_fault_is_named(self):
        cases = [
            # name, German messages, English messages, expected text in the one fault
            ("unfinished", german(replace("Plain", "Schlicht", "unfinished")), None,
             "de.ts: unfinished Fixture: 'Plain'"),
            ("empty", german(replace("Plain", "")), None, "de.ts: empty translation Fixture: 'Plain'"),
            ("placeholder dropped", german(replace("Copyright %1", "Copyright")), None,
             "placeholders ['%1'] become []"),
            ("placeholder renumbered", german(replace("Copyright %1", "Copyright %2")), None,
             "placeholders ['%1'] become ['%2']"),
            ("line break dropped", german(replace("First line\nSecond line", "Erste Zeile Zweite Zeile")), None,
             "1 line break(s) become 0"),
            ("separator lost", german(replace("Width * Height", "Breite x Höhe")), None,
             'the " * " separator is not kept'),
            ("missing", [m for m in german() if m[1] != "Plain"], None, "de.ts: missing Fixture: 'Plain'"),
            ("vanished", german() + [("Fixture", "Gone", "Weg", "")], None, "de.ts: vanished Fixture: 'Gone'"),
            ("English rewritten", german(), [(c, s, "Plane" if s == "Plain" else s, "") for c, s, _ in GOOD],
             "en.ts: the English catalogue changes its source text to 'Plane'"),
        ]
        for name, de_messages, en_messages, expected in cases:
            with self.subTest(name):
                faults = self.run_check(de_messages, en_messages)
                self.assertEqual(len(faults), 1, faults)
                self.assertIn(expected, faults[0])

    def test_wrong_language_attribute(self):
        faults = self.run_check(german(), de_language="ru")
        self.assertEqual(faults, ["de.ts: language attribute 'ru', expected 'de'"])

    def test_absent_catalogue(self):
        os.makedirs(self.lang, exist_ok=True)
        with open(os.path.join(self.lang, "en.ts"), "w") as f:
            f.write(catalogue("en", english()))
        faults = check_catalogues.check(LUPDATE, self.lang, [self.src], out=io.StringIO(), expected=EXPECTED)
        self.assertEqual(faults, ["de.ts: the catalogue does not exist"])


if __name__ == "__main__":
    if len(sys.argv) > 1 and not sys.argv[1].startswith("-"):
        LUPDATE = sys.argv.pop(1)
    if shutil.which(LUPDATE) is None and not os.access(LUPDATE, os.X_OK):
        print("lupdate not found: %s" % LUPDATE)
        print("FAIL: install the Debian package qttools5-dev-tools, for Qt 6 qt6-l10n-tools "
              "(`make deps` installs both)")
        sys.exit(1)
    unittest.main(verbosity=2)
