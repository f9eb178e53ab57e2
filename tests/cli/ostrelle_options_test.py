#!/usr/bin/env python3
"""The windowed program's own options, answered without a display: no X
server, no Wayland compositor and no platform chosen in the environment.

Usage: ostrelle_options_test.py PROGRAM VERSION [unittest arguments]
"""
import os
import subprocess
import sys
import unittest

PROGRAM = ""
VERSION = ""


def run(*args, stdout=subprocess.PIPE):
    environment = {name: value for name, value in os.environ.items()
                   if name not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    done = subprocess.run([PROGRAM, *args], stdout=stdout, stderr=subprocess.PIPE, timeout=60,
                          env=environment)
    return done.returncode, (done.stdout or b"").decode(), done.stderr.decode()


class Options(unittest.TestCase):
    def test_help_and_version_need_no_display(self):
        for args in (["--help"], ["-style", "Fusion", "--help"], ["--help", "--bogus"]):
            with self.subTest(args=args):
                status, out, err = run(*args)
                self.assertEqual((status, err), (0, ""))
                self.assertTrue(out.startswith("Usage: ostrelle "), out)
                for word in ("--help", "--version", "-platform", "ostrelle(1)"):
                    self.assertIn(word, out)
        self.assertEqual(run("--version"), (0, f"ostrelle (Ostrelle) {VERSION}\n", ""))

    def test_an_answer_that_cannot_be_written_ends_with_status_2(self):
        with open("/dev/full", "wb") as full:
            for option in ("--help", "--version"):
                with self.subTest(option=option):
                    self.assertEqual(run(option, stdout=full), (2, "", "ostrelle: write error\n"))

    def test_an_unknown_option_is_refused_with_status_2(self):
        for option in ("--bogus", "--help=1", "--versions"):
            with self.subTest(option=option):
                self.assertEqual(run(option), (2, "", f"ostrelle: unrecognized option '{option}'\n"
                                               "Try 'ostrelle --help' for more information.\n"))


if __name__ == "__main__":
    PROGRAM, VERSION = sys.argv[1:3]
    unittest.main(argv=[sys.argv[0], *sys.argv[3:]])
