#!/usr/bin/env python3

# SPDX-FileCopyrightText: The RV480DL utility authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The test support module on stand-in programs (small shell scripts): the
waits see what is logged and fail with the reason, and stopping ends even a
program that ignores SIGTERM."""

import os
import shutil
import signal
import stat
import subprocess
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import orvatest  # noqa: E402


def shell(script):
    return orvatest.Program(["sh", "-c", script], name="the stand-in")


class ProgramTest(unittest.TestCase):
    def tearDown(self):
        orvatest.stop_all()

    def test_waits_for_a_line_logged_later(self):
        program = shell("sleep 0.3; echo ready; sleep 30")
        started = time.monotonic()
        program.wait_for_log("ready", timeout=10)
        self.assertLess(time.monotonic() - started, 5)
        self.assertTrue(program.running())

    def test_wait_fails_at_once_when_the_program_ends_without_the_line(self):
        program = shell("echo something else; exit 3")
        started = time.monotonic()
        with self.assertRaisesRegex(orvatest.Failure, r"(?s)ended \(status 3\).*something else"):
            program.wait_for_log("ready", timeout=20)
        self.assertLess(time.monotonic() - started, 10)

    def test_wait_fails_at_the_deadline(self):
        program = shell("echo started; sleep 30")
        with self.assertRaisesRegex(orvatest.Failure, "timed out after 0.3 s waiting for the log line 'ready'"):
            program.wait_for_log("ready", timeout=0.3)
        self.assertFalse(program.log_within("ready", 0.1))

    def test_a_line_before_the_mark_does_not_count(self):
        # (Its standard input is empty: a "read" would not wait.)
        program = shell("echo ready; sleep 30; echo ready again")
        program.wait_for_log("ready", timeout=10)
        program.set_mark()
        self.assertFalse(program.log_within("ready", 0.3))
        self.assertTrue(program.log_within("ready", 0.3, since_mark=False))

    def test_stop_kills_a_program_that_ignores_sigterm(self):
        program = shell("trap '' TERM; echo trapped; while :; do sleep 0.1; done")
        program.wait_for_log("trapped", timeout=10)
        started = time.monotonic()
        self.assertTrue(program.stop(grace=0.5))
        self.assertEqual(program.process.returncode, -signal.SIGKILL)
        self.assertLess(time.monotonic() - started, 5)
        self.assertFalse(program.stop(), "a second stop finds nothing running")

    def test_log_file_holds_every_line(self):
        with tempfile.TemporaryDirectory() as tmp:
            path = os.path.join(tmp, "out.log")
            program = orvatest.Program(["sh", "-c", "echo one; echo two >&2"], log_path=path)
            self.assertEqual(program.wait_exit(10), 0)
            program.stop()
            with open(path) as f:
                self.assertEqual(sorted(f.read().split()), ["one", "two"])


class FoldersTest(unittest.TestCase):
    def test_private_home_holds_every_folder_and_ends_what_was_left_running(self):
        before = os.environ.get("TMPDIR")
        with orvatest.private_home() as home:
            self.assertEqual(os.environ["TMPDIR"], home)
            env = orvatest.environment(home)
            for key in ("HOME", "TMPDIR", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"):
                self.assertTrue(env[key].startswith(home), key)
            self.assertEqual(stat.S_IMODE(os.stat(env["XDG_RUNTIME_DIR"]).st_mode), 0o700)
            left = shell("sleep 30")
        self.assertFalse(left.running())
        self.assertFalse(os.path.exists(home))
        self.assertEqual(os.environ.get("TMPDIR"), before)


class ToolTest(unittest.TestCase):
    def test_a_switch_that_cannot_be_emulated_skips_the_test(self):
        with tempfile.TemporaryDirectory() as tmp:
            fake = os.path.join(tmp, "switch")
            with open(fake, "w") as f:
                f.write("#!/bin/sh\necho \"$@\" >&2\nexit 77\n")
            os.chmod(fake, 0o755)
            with self.assertRaises(SystemExit) as ended:
                orvatest.run_tool(["tool", "list"], fake, ["--units", "2"])
            self.assertEqual(ended.exception.code, orvatest.SKIP)
            # Without a switch, the status is the tool's own.
            self.assertEqual(orvatest.run_tool([fake]).returncode, 77)
            self.assertEqual(orvatest.run_tool(["sh", "-c", "echo $0", "x"]).stdout, "x\n")

    def test_the_switch_gets_its_options_before_the_command(self):
        self.assertEqual(orvatest.switched("vs", ["--units", "2"], ["rv480dl", "list"]),
                         ["vs", "--quiet", "--units", "2", "--", "rv480dl", "list"])


class RequiredPackagesTest(unittest.TestCase):
    """A test that lacks a program fails naming its package, and every such
    package is one the Makefile installs."""

    MAKEFILE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "Makefile")
    REQUIRE_SH = os.path.join(os.path.dirname(os.path.abspath(__file__)), "require.sh")

    def installed_by_make(self):
        """The words of the Makefile's PACKAGES assignments."""
        words = set()
        with open(self.MAKEFILE) as f:
            text = f.read().replace("\\\n", " ")
        for line in text.splitlines():
            if line.startswith("PACKAGES :=") or line.startswith("PACKAGES +="):
                words.update(line.split("=", 1)[1].split("#", 1)[0].split())
        return words

    def test_every_package_of_the_table_is_installed_by_make(self):
        table = orvatest.packages()
        self.assertIn("Xwayland", table)
        installed = self.installed_by_make()
        self.assertIn("xvfb", installed)
        missing = sorted({p for p in table.values() if p not in installed})
        self.assertEqual(missing, [], "packages the tests need but `make deps` does not install")

    def test_a_missing_program_fails_naming_its_package(self):
        with tempfile.TemporaryDirectory() as empty:
            old = os.environ["PATH"]
            os.environ["PATH"] = empty
            try:
                with self.assertRaises(SystemExit) as ended:
                    orvatest.require("Xwayland")
            finally:
                os.environ["PATH"] = old
            self.assertEqual(ended.exception.code, 1)
            # The script's own tools stay; grim is not among them.
            for tool in ("sh", "dirname", "awk"):
                os.symlink(shutil.which(tool), os.path.join(empty, tool))
            run = subprocess.run(["/bin/sh", self.REQUIRE_SH, "sh", "grim"], env=dict(os.environ, PATH=empty),
                                 capture_output=True, text=True)
            self.assertEqual(run.returncode, 1)
            self.assertIn("grim is missing: install the Debian package grim", run.stderr)
            self.assertNotIn("sh is missing", run.stderr)
        self.assertEqual(subprocess.run(["/bin/sh", self.REQUIRE_SH, "sh"]).returncode, 0)


if __name__ == "__main__":
    unittest.main()
