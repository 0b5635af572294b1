"""The duvidiv command's machine interface: output formats, exit codes, errors."""
import os
import subprocess
import sys
import tempfile
import unittest

TOOL = os.environ.get("DUVIDIV", "duvidiv")


def run(*args, stdin=b""):
    done = subprocess.run([TOOL, *args], input=stdin, capture_output=True, timeout=60)
    return done.returncode, done.stdout, done.stderr


class Modes(unittest.TestCase):
    def test_matches_lists_offset_and_length(self):
        self.assertEqual(run("--matches", "a", stdin=b"banana"), (0, b"2 1\n4 1\n6 1\n", b""))
        self.assertEqual(run("--matches", "z", stdin=b"banana"), (1, b"", b""))

    def test_replace_writes_the_whole_text(self):
        self.assertEqual(run("--replace", "X", "an", stdin=b"banana"), (0, b"bXXa", b""))
        self.assertEqual(run("--replace", "X", "z", stdin=b"ba\r\n"), (0, b"ba\r\n", b""))

    def test_replacing_empty_matches_ends(self):
        self.assertEqual(run("--replace", "y", "x*", stdin=b"ab"), (0, b"yayby", b""))
        self.assertEqual(run("--replace", "-", "x*", stdin=b"axxb"), (0, b"-a--b-", b""))
        self.assertEqual(run("--replace", "", "x*", stdin=b"axb"), (0, b"ab", b""))

    def test_grep_mode_prints_numbered_lines(self):
        code, out, _ = run("[0-9]+", stdin=b"one\r\ntwo 2\nthree\rfour 4 44\n")
        self.assertEqual((code, out), (0, b"2:two 2\n4:four 4 44\n"))
        self.assertEqual(run("x", stdin=b"abc")[0], 1)

    def test_reads_a_file_argument(self):
        with tempfile.NamedTemporaryFile(delete=False) as f:
            f.write(b"xyx")
        try:
            self.assertEqual(run("--matches", "y", f.name), (0, b"2 1\n", b""))
            code, out, err = run("--matches", "y", f.name + ".missing")
            self.assertEqual((code, out), (2, b""))
            self.assertTrue(err.startswith(b"error 0x00000035 duvidiv: File not found: "), err)
        finally:
            os.unlink(f.name)


class Settings(unittest.TestCase):
    def test_newline_and_anchor_settings(self):
        self.assertEqual(run("--matches", "^b", stdin=b"a\nb")[1], b"")
        self.assertEqual(run("--newline", "lf", "--matches", "^b", stdin=b"a\nb")[1], b"3 1\n")
        self.assertEqual(run("--bol-beg", "off", "--matches", "^a", stdin=b"a")[0], 1)
        self.assertEqual(run("--eol-end", "off", "--matches", "a$", stdin=b"a")[0], 1)

    def test_bytes_go_through_the_code_page(self):
        # In 1252 byte 0x80 is the euro sign, whose code is 128; in 1251 0xC6 is one letter.
        self.assertEqual(run("--matches", "[\\x80]", stdin=b"a\x80")[1], b"2 1\n")
        self.assertEqual(run("--matches", "[^a]+", stdin=b"\xe4\xf6a")[1], b"1 2\n")
        self.assertEqual(run("--codepage", "1251", "--replace", "\xc6".encode("latin-1"), "x",
                             stdin=b"axb")[1], b"a\xc6b")


class Errors(unittest.TestCase):
    def test_errors_are_one_line_with_number_and_source(self):
        cases = {
            "a**": b"error 0x80040000 rxCompiler: postfix operator has invalid operand\n",
            "\\i40000": b"error 0x00000006 Duvidiv: Overflow\n",
            "\"\"": b"error 0x80040000 rxLiteral: rxLiteral cannot accept empty strings\n",
            "": b"error 0x80040000 rxRegex: empty regex pattern\n",
        }
        for pattern, line in cases.items():
            self.assertEqual(run("--matches", pattern), (2, b"", line), pattern)

    def test_hostile_patterns_give_an_error_or_a_result(self):
        # Status 0 or 1 is a result; 2 an error on one line.
        cases = [
            ("a" * 100000, b"x" + b"a" * 100000, 0),
            ("|".join(["ab"] * 30000), b"xab", 1),
            ("(" * 50000 + "a" + ")" * 50000, b"xa", 0),
            ("a{99999999999}", b"a", 2),
            ("a{2,4294967297}", b"a", 2),
            ("[" * 100000, b"a", 2),
            ("\\x100", b"a", 2),
        ]
        for pattern, subject, status in cases:
            code, out, err = run("--matches", pattern, stdin=subject)
            self.assertEqual(code, status, (pattern[:20], err))
            self.assertEqual(len(err.splitlines()), 1 if status == 2 else 0, err)

    @unittest.skipIf(os.environ.get("DUZ_SANITIZED") == "1",
                     "a 100 MB subject is too slow under the sanitizers")
    def test_a_100_mb_subject(self):
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "big.txt")
            with open(path, "wb") as f:
                for _ in range(100):
                    f.write((b"x" * 98 + b"\r\n") * 10000)
                f.write(b"needle")
            self.assertEqual(run("--matches", '"needle"', path), (0, b"100000001 6\n", b""))

    def test_usage_errors_print_the_usage(self):
        for args in [(), ("--matches",), ("--bogus", "a"), ("--newline", "x", "a"),
                     ("--codepage", "99", "a"), ("--matches", "--replace", "x", "a"),
                     ("a", "b", "c")]:
            code, out, err = run(*args)
            self.assertEqual(code, 2, args)
            self.assertIn(b"usage: duvidiv", err, args)

    def test_help_and_version(self):
        code, out, _ = run("--help")
        self.assertEqual(code, 0)
        self.assertIn(b"usage: duvidiv", out)
        code, out, _ = run("--version")
        self.assertEqual((code, out), (0, b"duvidiv 1.0.0\n"))


if __name__ == "__main__":
    unittest.main()
