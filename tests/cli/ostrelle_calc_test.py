#!/usr/bin/env python3
"""ostrelle-calc driven as a process. The texts it prints are checked against
the texts the windows show for the same input: the free-text lines come from
the vector panel's own table (tests/data/free_text_lines.tsv), the other
tables from the vector panel's and the cutting routines' own tests.

Usage: ostrelle_calc_test.py PROGRAM VERSION [unittest arguments]
"""
import json
import os
import select
import subprocess
import sys
import unittest

PROGRAM = ""
VERSION = ""


def run(*args, stdin=b""):
    done = subprocess.run([PROGRAM, *args], input=stdin, capture_output=True, timeout=60)
    return done.returncode, done.stdout.decode(), done.stderr.decode()


def row(*texts):
    return "\t".join(texts)


def free_text_lines(conversion):
    """The lines of the vector panel's own table for one tab, with the six
    field texts the window shows for each."""
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data",
                        "free_text_lines.tsv")
    with open(path, encoding="utf-8") as table:
        for text in table:
            if text.startswith("#") or not text.strip():
                continue
            tab, line, *fields = text.rstrip("\n").split("\t")
            if tab == conversion:
                yield line, row(*fields)


# angles: the free-text line in tab 1 (i, j, k), what the six fields show.
ANGLES = list(free_text_lines("vector-to-angles")) + [
    # Thousands of characters: after the numbers, and a number of 4000 digits
    # that reads as 0 (with the default 1 for k).
    ("1 1 1" + ";" * 3000 + " x" * 1000,
     row("54.7356", "45.0000", "1.0000", "0.577350", "0.577350", "0.577350")),
    ("0." + "0" * 4000 + "1",
     row("0.0000", "0.0000", "1.0000", "0.000000", "0.000000", "1.000000")),
    # The third number starts past the 79th character.
    ("0.707106781186547524400844362104849039 0.707106781186547524400844362104849039 -0.5",
     row("116.5651", "45.0000", "1.0000", "0.632456", "0.632456", "-0.447214")),
]

# vector: the free-text line in tab 0 (Theta, Phi, r).
VECTOR = list(free_text_lines("angles-to-vector")) + [
    ("45;90" + " " * 5000 + "|" * 3000,
     row("45.0000", "90.0000", "1.0000", "0.000000", "0.707107", "0.707107")),
]

# Lines that give no direction, and why.
BAD_ANGLES = [
    ("abc", "no number"),
    ("x 1 2", "no number"),
    (";;;()|", "no number"),
    ("\x01\x7f-", "no number"),
    ("z" * 4000, "no number"),
    ("1e400 0 0", "Floating point overflow"),
    ("0 -1e309", "Floating point overflow"),
    ("1" + "0" * 400, "Floating point overflow"),
    ("2e154 0 0", "Floating point overflow"),  # the sum of squares overflows
]
BAD_VECTOR = [("abc", "no number"), ("1e400 30", "Floating point overflow")]

BLANK = ["", "   ", "\t", "\r"]


def interleave(good, bad):
    """One input holding every good line with the bad and blank ones between
    them; the output expected, and the line number of each bad line."""
    lines, expected, reported = [], [], []
    extra = [(text, reason) for text, reason in bad] + [(text, None) for text in BLANK]
    for index, (line, shown) in enumerate(good):
        lines.append(line)
        expected.append(shown)
        if index < len(extra):
            text, reason = extra[index]
            lines.append(text)
            if reason:
                reported.append((len(lines), text, reason))
    for text, reason in extra[len(good):]:
        lines.append(text)
        if reason:
            reported.append((len(lines), text, reason))
    return lines, expected, reported


class LineCommands(unittest.TestCase):
    def check_stdin(self, command, good, bad, line_end):
        lines, expected, reported = interleave(good, bad)
        status, out, err = run(command, stdin=line_end.join(lines).encode() + line_end.encode())
        self.assertEqual(out.split("\n")[:-1], expected)
        self.assertEqual(out[-1:], "\n")
        self.assertEqual(err.splitlines(),
                         [f'ostrelle-calc: line {number}: {reason} in "{text}"'
                          for number, text, reason in reported])
        self.assertEqual(status, 2)

    def test_each_line_of_standard_input_gives_the_window_texts_in_order(self):
        for line_end in ("\n", "\r\n"):
            with self.subTest(line_end=repr(line_end)):
                self.check_stdin("angles", ANGLES, BAD_ANGLES, line_end)
                self.check_stdin("vector", VECTOR, BAD_VECTOR, line_end)

    def test_the_last_line_needs_no_line_end(self):
        shown = dict(ANGLES)
        self.assertEqual(run("angles", stdin=b"1 1 1\n3 4 0")[:2],
                         (0, shown["1 1 1"] + "\n" + shown["3 4 0"] + "\n"))

    def test_arguments_are_lines(self):
        for command, good in (("angles", ANGLES), ("vector", VECTOR)):
            with self.subTest(command=command):
                status, out, err = run(command, *(line for line, _ in good))
                self.assertEqual((status, err), (0, ""))
                self.assertEqual(out.splitlines(), [shown for _, shown in good])
        status, out, err = run("angles", "1 1 1", "", "abc", "--", "--json")
        self.assertEqual(out, ANGLES[0][1] + "\n")
        self.assertEqual(err.splitlines(), ['ostrelle-calc: argument 3: no number in "abc"',
                                            'ostrelle-calc: argument 4: no number in "--json"'])
        self.assertEqual(status, 2)

    def test_a_byte_order_mark_at_the_start_is_skipped(self):
        shown = dict(ANGLES)
        self.assertEqual(run("angles", stdin=b"\xef\xbb\xbf1 1 1\r\n3 4 0\r\n"),
                         (0, shown["1 1 1"] + "\n" + shown["3 4 0"] + "\n", ""))

    def test_an_empty_input_is_no_error(self):
        for stdin in (b"", b"\n\n  \r\n"):
            self.assertEqual(run("angles", stdin=stdin), (0, "", ""))

    def test_each_line_is_answered_before_the_next_is_written(self):
        with subprocess.Popen([PROGRAM, "angles"], stdin=subprocess.PIPE,
                              stdout=subprocess.PIPE, stderr=subprocess.PIPE) as process:
            for line, shown in ANGLES[:3]:
                process.stdin.write(line.encode() + b"\n")
                process.stdin.flush()
                ready, _, _ = select.select([process.stdout], [], [], 30)
                self.assertTrue(ready, "no answer to " + line)
                self.assertEqual(process.stdout.readline().decode(), shown + "\n")
            process.stdin.close()
            self.assertEqual(process.wait(timeout=30), 0)

    def test_json_lines_read_back_as_the_field_texts(self):
        keys = ["theta", "phi", "r", "i", "j", "k"]
        for command, good, bad in (("angles", ANGLES, BAD_ANGLES), ("vector", VECTOR, BAD_VECTOR)):
            with self.subTest(command=command):
                lines, expected, reported = interleave(good, bad)
                status, out, _ = run("--json", command, stdin="\n".join(lines).encode())
                objects = [json.loads(line) for line in out.splitlines()]
                self.assertEqual(objects, [dict(zip(keys, shown.split("\t"))) for shown in expected])
                self.assertEqual(status, 2)
        status, out, _ = run("vector", "--json", "45;90")
        self.assertEqual(list(json.loads(out).keys()), keys)


# The start-up texts through "Расчет", and the results of the chain.
START = {"n": "0", "Vc": "0", "vf": "0", "fz": "0", "Q": "0", "hm": "0", "P": "0",
         "Pn1": "0", "Pn2": "0", "M": "0", "Pn3": "0"}
SPEED_AND_FEED = {"n": "5941.785", "Vc": "560.000", "vf": "5347.61", "fz": "0.30000"}
CHAIN = {**SPEED_AND_FEED, "Q": "1203.21225", "hm": "0.21213203", "P": "800.30",
         "Pn1": "22.92692", "Pn2": "7.32301", "M": "12.00450", "Pn3": "7.46947"}
UNITS = {"n": "об/мин", "Vc": "м/мин", "vf": "мм/мин", "fz": "мм/зуб", "Q": "(см*см*см)/мин",
         "hm": "мм", "P": "H", "Pn1": "кВт", "Pn2": "кВт", "M": "Hm", "Pn3": "кВт"}

BAD_TEETH = "Ошибка задания 'Числа зубьев' - z"
TOO_SMALL = "Ошибка вычисления-> Sz=fz=0."

# options, results shown, messages in order, exit status
CUT_CASES = [
    ("start-up values", [], CHAIN, [], 0),
    ("a unit after the diameter", ["--D", "30 мм"], CHAIN, [], 0),
    ("second coefficient set", ["--force-set=2"],
     {**CHAIN, "P": "334.57", "Pn1": "9.58473", "Pn2": "3.06142", "M": "5.01855",
      "Pn3": "3.12265"}, [], 0),
    ("4.0 teeth count as 4", ["--z", "4.0"],
     {**CHAIN, "vf": "7130.14", "Q": "1604.28150", "Pn1": "30.56920"}, [], 0),
    ("4.5 teeth are refused", ["--z", "4.5"], START, [BAD_TEETH], 1),
    ("teeth beyond the int range are refused", ["--z", "100000000000"], START, [BAD_TEETH], 1),
    ("trailing letters after the feed per tooth", ["--fz=0.3abc"], CHAIN, [], 0),
    # A rejected or replaced input is a failure a script must see, even where
    # the chain runs through.
    ("empty width: the chain runs through with its warnings", ["--ap", ""],
     {**CHAIN, "Q": "0.00000", "Pn1": "0.00000"},
     ["Ошибка задания ширины реза...<=0", "Ошибка задания 'Ширины реза' - ap     "], 1),
    ("empty diameter", ["--D="], START, ["Ошибка задания 'диаметра инструмента' - D"], 1),
    ("zero teeth", ["--z", "0"], START, [BAD_TEETH], 1),
    ("negative teeth", ["--z", "-3"], START, [BAD_TEETH], 1),
    ("letters for teeth", ["--z", "abc"], START, [BAD_TEETH], 1),
    ("negative cutting speed", ["--Vc", "-560"], START,
     ["Ошибка задания 'Скорости резания' - vc"], 1),
    ("empty depth stops at the chip thickness", ["--ae", ""],
     {**START, **SPEED_AND_FEED, "Q": "0.00000"},
     ["Ошибка задания глубины реза...<=0", "Ошибка задания 'Глубина реза' - ae"], 1),
    ("the force step rejects a feed per tooth of 0.0001", ["--fz", "0.0001"],
     {**START, **SPEED_AND_FEED, "vf": "1.78", "fz": "0.00010", "Q": "0.40050",
      "hm": "0.00007071"}, [TOO_SMALL], 1),
    ("a spindle speed too small for a double", ["--D", "1e300", "--Vc", "1e-300"],
     {**START, "n": "0.000", "Vc": "0.000", "vf": "0.00"},
     ["Расчет подачи на зуб \n n=0. \n Расчет прерван."], 1),
    ("a cutting speed beyond the double range", ["--Vc", "1e400"], START,
     ["Floating point overflow."], 1),
    ("a decimal comma in the diameter", ["--D", "30,0"], CHAIN, [], 0),
    ("the removal rate overflows", ["--ap", "1e300", "--ae", "1e300"],
     {**START, **SPEED_AND_FEED}, ["Floating point overflow."], 1),
]


def table(results):
    return "".join(f"{key} = {text} {UNITS[key]}\n" for key, text in results.items())


class Cut(unittest.TestCase):
    def test_the_chain_shows_the_window_results_and_messages(self):
        for name, options, results, messages, status in CUT_CASES:
            with self.subTest(name):
                self.assertEqual(run("cut", *options),
                                 (status, table(results),
                                  "".join(f"ostrelle-calc: {m}\n" for m in messages)))

    def test_json_reads_back_as_the_results_and_the_messages(self):
        for name, options, results, messages, status in CUT_CASES:
            with self.subTest(name):
                code, out, _ = run("cut", "--json", *options)
                self.assertEqual(json.loads(out), {**results, "messages": messages})
                self.assertEqual(code, status)

    def test_another_efficiency_changes_way_1_only(self):
        code, out, _ = run("--json", "cut", "--eta", "0.99")
        shown = json.loads(out)
        self.assertNotEqual(shown.pop("Pn1"), CHAIN["Pn1"])
        self.assertEqual(shown, {**{k: v for k, v in CHAIN.items() if k != "Pn1"}, "messages": []})
        self.assertEqual(code, 0)


# turn and drill: the results of the formulas (worked out apart with mpmath at
# 40 digits, the window's π 3.1415926 for the speeds) in the fields' formats.
TURN_UNITS = {"n": "об/мин", "vf": "мм/мин", "Q": "см³/мин", "hex": "мм", "kc": "Н/мм²",
              "Fc": "Н", "Pc": "кВт", "P": "кВт", "Mc": "Н·м", "Tc": "мин"}
DRILL_UNITS = {"n": "об/мин", "vf": "мм/мин", "Q": "см³/мин", "hm": "мм", "kc": "Н/мм²",
               "Pc": "кВт", "P": "кВт", "Mc": "Н·м", "Ff": "Н", "Tc": "мин"}
TURN = {"n": "1273.240", "vf": "254.65", "Q": "80.00000", "hex": "0.19924", "kc": "2139.09",
        "Fc": "855.64", "Pc": "2.85212", "P": "4.07446", "Mc": "21.39089", "Tc": "0.39270"}
DRILL = {"n": "3183.099", "vf": "477.46", "Q": "37.50000", "hm": "0.06429", "kc": "2743.49",
         "Pc": "1.71468", "P": "2.44954", "Mc": "5.14404", "Ff": "881.86", "Tc": "0.06283"}
METHOD_CASES = [
    # command, what, options, results, messages, exit status
    ("turn", "start-up values, material group 2", [], TURN, [], 0),
    ("turn", "M group 14, rake -6°", ["--material=14", "--gamma", "-6"],
     {**TURN, "kc": "3146.80", "Fc": "1258.72", "Pc": "4.19574", "P": "5.99391",
      "Mc": "31.46802"}, [], 0),
    ("turn", "kc1 and mc typed over the group's, a decimal comma",
     ["--mc", "0,20", "--kc1=2150", "--material", "21", "--gamma=-6"],
     {**TURN, "kc": "3146.80", "Fc": "1258.72", "Pc": "4.19574", "P": "5.99391",
      "Mc": "31.46802"}, [], 0),
    ("turn", "chosen inputs", ["--Dm", "120", "--Vc", "250", "--fn", "0.3", "--ap", "4",
                               "--kr", "75", "--material", "15", "--gamma", "-6",
                               "--eta", "0.85", "--lm", "200"],
     {"n": "663.146", "vf": "198.94", "Q": "300.00000", "hex": "0.28978", "kc": "1561.68",
      "Fc": "1874.01", "Pc": "7.80838", "P": "9.18632", "Mc": "112.44061", "Tc": "1.00531"},
     [], 0),
    ("turn", "an entering angle of 180°", ["--kr", "180"],
     {**TURN, "Q": "80.00000", "hex": "0", "kc": "0", "Fc": "0", "Pc": "0", "P": "0",
      "Mc": "0", "Tc": "0"}, ["Ошибка задания 'Угла в плане' - κr (0 < κr < 180)"], 1),
    ("turn", "a cutting speed beyond the double range", ["--Vc", "1e400"],
     {key: "0" for key in TURN}, ["Floating point overflow."], 1),
    ("drill", "start-up values, material group 2", [], DRILL, [], 0),
    ("drill", "chosen inputs, N group 21", ["--Dc", "8", "--Vc", "300", "--fn", "0.2",
                                            "--kr", "70", "--gamma", "10", "--material", "21",
                                            "--eta", "0.85", "--l", "24"],
     {"n": "11936.621", "vf": "2387.32", "Q": "120.00000", "hm": "0.09397", "kc": "1137.87",
      "Pc": "2.27575", "P": "2.67735", "Mc": "1.82060", "Ff": "427.70", "Tc": "0.01005"},
     [], 0),
    ("drill", "chosen inputs, S group 33", ["--Dc=12", "--Vc=30", "--fn=0.1", "--kr=65",
                                            "--gamma=-5", "--material=33", "--eta=0.95",
                                            "--l=36"],
     {"n": "795.775", "vf": "79.58", "Q": "9.00000", "hm": "0.04532", "kc": "7281.22",
      "Pc": "1.09218", "P": "1.14967", "Mc": "13.10620", "Ff": "1979.71", "Tc": "0.45239"},
     [], 0),
    ("drill", "an empty depth of the hole", ["--l", ""],
     {**DRILL, "Pc": "0", "P": "0", "Mc": "0", "Tc": "0"},
     ["Ошибка задания 'Глубины сверления' - l"], 1),
]


class Methods(unittest.TestCase):
    def test_the_chain_prints_the_formulas_results_and_the_messages(self):
        for command, name, options, results, messages, status in METHOD_CASES:
            units = TURN_UNITS if command == "turn" else DRILL_UNITS
            with self.subTest(command=command, name=name):
                self.assertEqual(list(results), list(units))
                self.assertEqual(
                    run(command, *options),
                    (status, "".join(f"{k} = {v} {units[k]}\n" for k, v in results.items()),
                     "".join(f"ostrelle-calc: {m}\n" for m in messages)))

    def test_json_reads_back_as_the_results_and_the_messages(self):
        for command, name, options, results, messages, status in METHOD_CASES:
            with self.subTest(command=command, name=name):
                code, out, _ = run("--json", command, *options)
                self.assertEqual(json.loads(out), {**results, "messages": messages})
                self.assertEqual(code, status)

    def test_a_wrong_option_is_refused_with_status_2(self):
        cases = [
            (["turn", "--Dc", "10"], "unrecognized option '--Dc'"),
            (["drill", "--ap", "2"], "unrecognized option '--ap'"),
            (["drill", "--lm", "2"], "unrecognized option '--lm'"),
            (["turn", "5"], "turn takes options only, not '5'"),
            (["drill", "--kr"], "option '--kr' requires a value"),
            (["drill", "--eta", "1"],
             "invalid value '1' for --eta; valid values are 0.70 0.80 0.85 0.90 0.95 0.99"),
        ]
        groups = "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 " \
                 "31 32 33 34 35"
        for value in ("29", "0", "", "2x", "-2", "0002"):
            cases.append((["turn", "--material", value],
                          f"invalid value '{value}' for --material; valid values are {groups}"))
        for args, message in cases:
            with self.subTest(args=args):
                self.assertEqual(run(*args), (2, "", f"ostrelle-calc: {message}\n"
                                              "Try 'ostrelle-calc --help' for more information.\n"))


class Usage(unittest.TestCase):
    def test_the_efficiency_takes_the_items_of_the_window_list(self):
        # The window's list, as the cutting window's test reads it from the combo box.
        items = ["0.70", "0.80", "0.85", "0.90", "0.95", "0.99"]
        for item in items:
            self.assertEqual(run("cut", "--eta", item)[0], 0, item)
        _, _, err = run("cut", "--eta", "1")
        self.assertIn("valid values are " + " ".join(items) + "\n", err)

    def test_help_and_version(self):
        for args in (["--help"], ["angles", "--help"], ["cut", "--D", "5", "--help"]):
            status, out, err = run(*args)
            self.assertEqual((status, err), (0, ""))
            self.assertTrue(out.startswith("Usage: ostrelle-calc "), out)
            for word in ("angles", "vector", "cut", "turn", "drill", "--json", "--force-set",
                         "--Dm", "--Dc", "--Vc", "--fn", "--ap", "--kr", "--gamma",
                         "--material", "--kc1", "--mc", "--eta", "--lm", "--l=", "Exit status",
                         "1  if cut, turn or drill rejected or replaced an input"):
                self.assertIn(word, out)
        self.assertEqual(run("--version"), (0, f"ostrelle-calc (Ostrelle) {VERSION}\n", ""))

    def test_a_wrong_command_line_is_refused_with_status_2(self):
        cases = [
            ([], "missing command"),
            (["sum"], "unknown command 'sum'"),
            (["angles", "--jsn"], "unrecognized option '--jsn'"),
            (["--D", "5", "cut"], "unrecognized option '--D'"),
            (["cut", "--d", "5"], "unrecognized option '--d'"),
            (["cut", "5"], "cut takes options only, not '5'"),
            (["cut", "--D"], "option '--D' requires a value"),
            (["cut", "--eta", "0.75"],
             "invalid value '0.75' for --eta; valid values are 0.70 0.80 0.85 0.90 0.95 0.99"),
            (["cut", "--force-set", "0"], "invalid value '0' for --force-set; valid values are 1 2"),
        ]
        for args, message in cases:
            with self.subTest(args=args):
                self.assertEqual(run(*args), (2, "", f"ostrelle-calc: {message}\n"
                                              "Try 'ostrelle-calc --help' for more information.\n"))


if __name__ == "__main__":
    PROGRAM, VERSION = sys.argv[1:3]
    unittest.main(argv=[sys.argv[0], *sys.argv[3:]])
