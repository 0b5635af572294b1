"""The command lines of duzadediv6 and duvidiv: every kind of wrong command
line for every command, what a command line may hold that a parser easily
gets wrong, and what each --help says."""
import os
import shutil
import subprocess
import tempfile
import unittest

# The tests run the tools in a folder of their own.
DUZADEDIV6, DUVIDIV = (os.path.abspath(tool) if os.sep in tool else tool
                       for tool in (os.environ.get("DUZADEDIV6", "duzadediv6"),
                                    os.environ.get("DUVIDIV", "duvidiv")))
HERE = os.path.dirname(os.path.abspath(__file__))
EXAMPLE = os.path.normpath(os.path.join(HERE, "..", "..", "..", "examples", "bookshelf"))

# (program, arguments, what the message says); each for the usage it names.
WRONG = {
    "duzadediv6 [document]": [
        (["--colour", "P.vbp"], "unknown option '--colour'"),
        (["-x", "P.vbp"], "unknown option '-x'"),
        (["--out"], "--out needs a value"),
        (["P.vbp", "--jobs"], "--jobs needs a value"),
        (["--jobs", "0", "P.vbp"], "--jobs takes a number from 1 to 256, not '0'"),
        (["--jobs", "257", "P.vbp"], "--jobs takes a number from 1 to 256, not '257'"),
        (["-j", "4x", "P.vbp"], "--jobs takes a number from 1 to 256, not '4x'"),
        (["--codepage", "abc", "P.vbp"], "unsupported code page 'abc'"),
        (["--codepage", "0x4e4", "P.vbp"], "unsupported code page '0x4e4'"),
        (["--style", "admin", "P.vbp"], "--style takes developer or user, not 'admin'"),
        (["--style", "", "P.vbp"], "--style takes developer or user, not ''"),
        (["--footer", "x", "--footer-file", "y", "P.vbp"], "give one footer"),
        (["--quiet", "--verbose", "P.vbp"], "give --quiet or --verbose, not both"),
        (["-qv", "P.vbp"], "give --quiet or --verbose, not both"),
        ([], "no project given"),
        (["--quiet"], "no project given"),
        (["--"], "no project given"),
        (["a.vbp", "b.vbp"], "give one project, not 2"),
        (["a.vbp", "--", "-b.vbp"], "give one project, not 2"),
        (["--quiet=yes", "P.vbp"], "--quiet takes no value"),
        (["--out", "", "P.vbp"], "--out needs a folder"),
        (["--out=", "P.vbp"], "--out needs a folder"),
        # A message stays on one line whatever the value holds.
        (["--style", "a\nb\x1b", "P.vbp"], "--style takes developer or user, not 'a\\x0Ab\\x1B'"),
    ],
    "duzadediv6 wizard": [
        (["--bogus"], "unknown option '--bogus'"),
        (["--codepage"], "--codepage needs a value"),
        (["--codepage", "999"], "unsupported code page '999'"),
        (["--codepage", str(2**32 + 1252)], "unsupported code page"),
        (["a.vbp", "b.vbp"], "give one project, not 2"),
        (["--script=no"], "--script takes no value"),
    ],
    "duzadediv6 install": [
        (["--bogus"], "unknown option '--bogus'"),
        (["x"], "unexpected argument 'x'"),
        (["--script=1"], "--script takes no value"),
    ],
    "duvidiv": [
        (["--bogus", "a"], "unknown option '--bogus'"),
        (["--replace"], "--replace needs a value"),
        (["a", "--newline"], "--newline needs a value"),
        (["--codepage", "99", "a"], "unsupported code page '99'"),
        # Not cut down to int, where it would be 1252.
        (["--codepage", str(2**32 + 1252), "a"], "unsupported code page"),
        (["--newline", "x", "a"], "--newline takes crlf, lf or cr, not 'x'"),
        (["--bol-beg", "yes", "a"], "--bol-beg takes on or off, not 'yes'"),
        (["--eol-end", "1", "a"], "--eol-end takes on or off, not '1'"),
        (["--matches", "--replace", "x", "a"], "give --matches or --replace, not both"),
        ([], "no PATTERN given"),
        (["--matches"], "no PATTERN given"),
        (["a", "b", "c"], "too many arguments"),
        (["--", "a", "b", "c"], "too many arguments"),
        (["--matches=1", "a"], "--matches takes no value"),
    ],
}


class Tool(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.mkdtemp(prefix="command-lines-")
        self.addCleanup(shutil.rmtree, self.tmp)
        self.env = dict(os.environ, XDG_CONFIG_HOME=os.path.join(self.tmp, "config"),
                        HOME=os.path.join(self.tmp, "home"))

    def run_tool(self, program, *args, stdin=b""):
        tool = DUZADEDIV6 if program == "duzadediv6" else DUVIDIV
        done = subprocess.run([tool, *args], input=stdin, capture_output=True, timeout=120,
                              cwd=self.tmp, env=self.env)
        return done.returncode, done.stdout, done.stderr


class WrongCommandLines(Tool):
    def test_each_gets_status_2_and_one_line_with_the_usage(self):
        for usage, cases in WRONG.items():
            program, *command = usage.split()
            # The documentation command is the default: with its name or without.
            spellings = [[], ["document"]] if command == ["[document]"] else [command]
            for spelling in spellings:
                for args, message in cases:
                    with self.subTest(usage=usage, args=spelling + args):
                        code, out, err = self.run_tool(program, *spelling, *args)
                        self.assertEqual((code, out), (2, b""))
                        self.assertTrue(err.endswith(b"\n"), err)
                        line = err.decode()
                        self.assertEqual(line.count("\n"), 1, line)
                        self.assertTrue(line.startswith(program + ": " + message), line)
                        self.assertIn("usage: " + usage + " ", line)
        self.assertEqual(os.listdir(self.tmp), [], "a wrong command line wrote nothing")


class Duvidiv(Tool):
    def test_what_a_parser_easily_gets_wrong(self):
        cases = [
            # A pattern or a replacement that begins with -.
            (["--matches", "--", "-a"], b"x-a", b"2 2\n"),
            (["--replace", "-x", "a"], b"bab", b"b-xb"),
            (["--replace", "--", "a"], b"a", b"--"),
            # Brackets and commas are the pattern's own.
            (["--matches", "[b,]"], b"ab,", b"2 1\n3 1\n"),
            (["--replace", "[x]", "[a]", "-"], b"ba", b"b[x]"),
            # An empty value, given either way.
            (["--replace=", "a"], b"bab", b"bb"),
            (["--replace", "", "a"], b"bab", b"bb"),
            (["--replace=Y", "a"], b"a", b"Y"),
            # An option given twice takes its last value.
            (["--newline", "cr", "--newline", "lf", "--matches", "^b"], b"a\nb", b"3 1\n"),
            # Numbers are decimal, whatever their leading zeros.
            (["--codepage", "01251", "--replace", b"\xc6", "x"], b"axb", b"a\xc6b"),
            # - is standard input.
            (["--matches", "b", "-"], b"ab", b"2 1\n"),
        ]
        for args, stdin, out in cases:
            with self.subTest(args=args):
                self.assertEqual(self.run_tool("duvidiv", *args, stdin=stdin), (0, out, b""))


class Duzadediv6(Tool):
    def document(self, *args):
        code, out, err = self.run_tool("duzadediv6", "--quiet", *args)
        self.assertEqual((code, err), (0, b""), args)
        return out.decode().strip()

    def test_a_project_that_begins_with_a_dash_follows_two_dashes(self):
        shutil.copytree(EXAMPLE, os.path.join(self.tmp, "example"))
        os.rename(os.path.join(self.tmp, "example", "Bookshelf.vbp"),
                  os.path.join(self.tmp, "example", "-shelf.vbp"))
        # The project page and the start page.
        for page in self.document("--out", "out", "--", "example/-shelf.vbp").splitlines():
            self.assertTrue(os.path.exists(os.path.join(self.tmp, page)), page)
        code, out, err = self.run_tool("duzadediv6", "wizard", "--", "example/-shelf.vbp")
        self.assertEqual((code, err), (0, b""))
        self.assertTrue(out.endswith(b"ready\nclosed fmHTML\n"), out)

    def test_repeated_options_and_empty_values(self):
        project = os.path.join(EXAMPLE, "Bookshelf.vbp")
        self.document("--out", "developer", project)
        self.document("--style", "user", "--style", "developer", "--out", "again", project)
        self.assertEqual(sorted(os.listdir(os.path.join(self.tmp, "again"))),
                         sorted(os.listdir(os.path.join(self.tmp, "developer"))))
        # --footer= is the empty footer, not --footer with the next argument.
        self.document("--footer", "", "--out", "spaced", project)
        self.document("--footer=", "--out", "joined", project)
        for name in os.listdir(os.path.join(self.tmp, "spaced")):
            with open(os.path.join(self.tmp, "spaced", name), "rb") as a, \
                    open(os.path.join(self.tmp, "joined", name), "rb") as b:
                self.assertEqual(a.read(), b.read(), name)


class Help(Tool):
    # What each help says, at the least: its options and the notes.
    SAYS = {
        ("duzadediv6",): ["usage: duzadediv6 [document] ", "--style developer|user", "--out DIR",
                          "--footer HTML", "--footer-file FILE", "--codepage N", "--quiet",
                          "--verbose", "--jobs N", "--help", "--version", "PROJECT.vbp|GROUP.vbg",
                          "Progress goes to standard error", "Exit status: 0", "1 when the run",
                          "2 for a wrong command line", "3 when the run finished",
                          "replaced only once it has been written whole", "wizard", "install"],
        ("duzadediv6", "wizard"): ["usage: duzadediv6 wizard ", "--script", "--codepage N",
                                   "[PROJECT.vbp|GROUP.vbg]", "No project selected",
                                   "Escape cancels", "Exit status: 0", "2 for a wrong"],
        ("duzadediv6", "install"): ["usage: duzadediv6 install ", "--script", "vbaddin.ini",
                                    "Exit status: 0", "2 for a wrong command line"],
        ("duvidiv",): ["usage: duvidiv ", "--newline crlf|lf|cr", "--bol-beg on|off",
                       "--eol-end on|off", "--codepage N", "--matches", "--replace TEXT",
                       "PATTERN [FILE]", "Exit status: 0", "1 when nothing", "2 on an error"],
    }

    def test_help_goes_to_standard_output_and_wins_wherever_it_stands(self):
        for command, says in self.SAYS.items():
            program, *rest = command
            for args in (["--help"], ["-h"], ["--bogus", "--codepage", "999", "--help"]):
                with self.subTest(command=command, args=args):
                    code, out, err = self.run_tool(program, *rest, *args)
                    self.assertEqual((code, err), (0, b""))
                    text = " ".join(out.decode().split())
                    for words in says:
                        self.assertIn(" ".join(words.split()), text)
                    self.assertTrue(all(len(line) <= 80 for line in out.decode().splitlines()))

    def test_version_in_every_command(self):
        for command in (["duzadediv6"], ["duzadediv6", "wizard"], ["duzadediv6", "install"]):
            code, out, _ = self.run_tool(*command, "--version")
            self.assertEqual(code, 0)
            self.assertRegex(out.decode(), r"^duzadediv6 \d+\.\d+\.\d+\n$")


if __name__ == "__main__":
    unittest.main()
