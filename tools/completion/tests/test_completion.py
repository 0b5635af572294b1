"""Bash completion of duzadediv6 and duvidiv, as bash runs it: the script is
sourced into a plain bash, `complete -p` names the function of each command,
and the function is called with the words of a command line as bash would
(COMP_WORDS split where COMP_WORDBREAKS splits, "=" among them).

COMPLETION is the script; DUZADEDIV6 and DUVIDIV are the commands, whose
--help and messages the completion must agree with."""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "cli",
                                "tests"))
from help_listing import commands, options  # noqa: E402

COMPLETION = os.path.abspath(os.environ["COMPLETION"])
DUZADEDIV6 = os.environ["DUZADEDIV6"]
DUVIDIV = os.environ["DUVIDIV"]

# Completes each line of standard input (words separated by one blank, a
# final blank for an empty word) and prints the offers, sorted, on one line.
DRIVER = r"""
source "$1"
complete -p duzadediv6 duvidiv >&2 || exit 1
while IFS= read -r line; do
  read -ra COMP_WORDS <<<"$line"
  [[ $line == *" " ]] && COMP_WORDS+=("")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1)) COMP_LINE=$line COMP_POINT=${#line} COMPREPLY=()
  spec=$(complete -p "${COMP_WORDS[0]}")
  function=${spec#*-F }
  "${function%% *}"
  printf '%s\n' "${COMPREPLY[@]}" | sort | tr '\n' ' '
  echo
done
"""

FILES = ["Bookshelf.vbp", "Tools.VBG", "Module1.bas", "Form1.frm", "notes.txt", "photo.png"]


def complete(lines, folder):
    """The offers for each command line, as sets."""
    result = subprocess.run(["bash", "--norc", "--noprofile", "-c", DRIVER, "driver", COMPLETION],
                            input="".join(line + "\n" for line in lines), capture_output=True,
                            text=True, cwd=folder, check=True)
    return [set(line.split()) for line in result.stdout.splitlines()]


def supported_code_pages(*command):
    """The code pages that the command takes, from its message for one it does not."""
    message = subprocess.run([*command, "--codepage", "1", "x"], capture_output=True,
                             text=True).stderr
    return set(re.search(r"supported: ([\d, ]+)", message).group(1).split(", "))


@unittest.skipUnless(shutil.which("bash"), "bash is not installed")
class CompletionTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory()
        for name in FILES:
            open(os.path.join(cls.folder.name, name), "w").close()
        os.mkdir(os.path.join(cls.folder.name, "doc"))

    @classmethod
    def tearDownClass(cls):
        cls.folder.cleanup()

    def check(self, cases):
        offers = complete([line for line, _ in cases], self.folder.name)
        for (line, expected), offered in zip(cases, offers):
            with self.subTest(line=line):
                self.assertEqual(offered, set(expected))

    def test_registered_for_both_commands(self):
        result = subprocess.run(
            ["bash", "--norc", "--noprofile", "-c", 'source "$1"; complete -p duzadediv6 duvidiv',
             "driver", COMPLETION], capture_output=True, text=True, check=True)
        self.assertEqual(result.stdout, "complete -F _duzadediv6 duzadediv6\n"
                                        "complete -F _duvidiv duvidiv\n")

    def test_duzadediv6(self):
        projects = {"Bookshelf.vbp", "Tools.VBG", "doc"}
        self.check([
            ("duzadediv6 --st", {"--style"}),
            ("duzadediv6 --style ", {"developer", "user"}),
            ("duzadediv6 --style u", {"user"}),
            ("duzadediv6 --style =", {"developer", "user"}),  # --style=
            ("duzadediv6 --style = d", {"developer"}),       # --style=d
            ("duzadediv6 --format ", {"html", "json", "html,json", "json,html"}),
            ("duzadediv6 --format = j", {"json", "json,html"}),
            ("duzadediv6 --out =", {"doc"}),
            ("duzadediv6 document --format html", {"html", "html,json"}),
            ("duzadediv6 --out ", {"doc"}),
            ("duzadediv6 --footer-file ", set(FILES) | {"doc"}),
            ("duzadediv6 --jobs ", set()),
            ("duzadediv6 ", {"document", "check", "wizard", "install"} | projects),
            ("duzadediv6 check ", projects),
            ("duzadediv6 check --format ", {"text", "json"}),
            ("duzadediv6 check --disable unused", {"unused-private"}),
            ("duzadediv6 check --disable undocumented,param-m", {"undocumented,param-missing"}),
            ("duzadediv6 --check --fail-under ", set()),
            ("duzadediv6 w", {"wizard"}),
            ("duzadediv6 B", {"Bookshelf.vbp"}),
            ("duzadediv6 --style user ", projects),
            ("duzadediv6 document ", projects),
            ("duzadediv6 Bookshelf.vbp ", set()),
            ("duzadediv6 document Bookshelf.vbp ", set()),
            ("duzadediv6 -- ", projects),
            ("duzadediv6 --out doc -- -", set()),
            ("duzadediv6 wizard ", projects),
            ("duzadediv6 wizard --s", {"--script"}),
            ("duzadediv6 install ", set()),
            ("duzadediv6 install --", {"--script", "--help", "--version"}),
        ])

    def test_duvidiv(self):
        texts = {"Module1.bas", "Form1.frm", "notes.txt", "Bookshelf.vbp", "Tools.VBG", "doc"}
        self.check([
            ("duvidiv --n", {"--newline"}),
            ("duvidiv --newline ", {"crlf", "lf", "cr"}),
            ("duvidiv --bol-beg ", {"on", "off"}),
            ("duvidiv --eol-end = o", {"on", "off"}),
            ("duvidiv ", set()),                       # the pattern
            ("duvidiv Sub ", texts),
            ("duvidiv --replace Function Sub ", texts),
            ("duvidiv --newline = lf Sub ", texts),
            ("duvidiv -- -x ", texts),
            ("duvidiv Sub Module1.bas ", set()),
        ])

    def test_commands_and_options_are_those_of_the_help(self):
        """The commands of duzadediv6 --help are offered first; after "-",
        every option of a command's --help, and no other."""
        listed = commands(DUZADEDIV6)
        first = complete(["duzadediv6 "], self.folder.name)[0]
        self.assertEqual(first - {"Bookshelf.vbp", "Tools.VBG", "doc"}, set(listed))
        for command in [[DUZADEDIV6, name] for name in listed] + [[DUVIDIV]]:
            line = " ".join([os.path.basename(command[0]), *command[1:], "-"])
            names = {name for option in options(*command) for name in option.split(", ")}
            with self.subTest(command=line):
                self.assertEqual(complete([line], self.folder.name)[0], names)

    def test_code_pages_are_those_the_commands_take(self):
        for command in ([DUZADEDIV6], [DUZADEDIV6, "wizard"], [DUVIDIV]):
            line = " ".join([os.path.basename(command[0]), *command[1:], "--codepage "])
            with self.subTest(command=line):
                self.assertEqual(complete([line], self.folder.name)[0],
                                 supported_code_pages(*command))


class TerminalTest(unittest.TestCase):
    """Tab on a terminal: bash in tmux with the script sourced, as a person
    types."""

    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.addCleanup(self.folder.cleanup)
        open(os.path.join(self.folder.name, "Bookshelf.vbp"), "w").close()
        self.tmux = ["tmux", "-S", os.path.join(self.folder.name, "socket")]
        subprocess.run([*self.tmux, "new-session", "-d", "-x", "100", "-y", "20",
                        "bash --norc --noprofile"], check=True, cwd=self.folder.name)
        self.addCleanup(subprocess.run, [*self.tmux, "kill-server"])
        self.type(f"PS1='$ '; source {COMPLETION}", "Enter")

    def type(self, *keys):
        subprocess.run([*self.tmux, "send-keys", *keys], check=True)

    def wait_for(self, text):
        deadline = time.monotonic() + 10
        while True:
            screen = subprocess.run([*self.tmux, "capture-pane", "-p"], capture_output=True,
                                    text=True, check=True).stdout
            if text in screen or time.monotonic() > deadline:
                return screen

    def test_tab_completes_options_their_words_and_projects(self):
        # A "#" typed after Tab shows the blank that ends a complete word.
        for typed, keys, shown in (
                ("duzadediv6 --st", ["Tab", "#"], "$ duzadediv6 --style #"),
                ("duzadediv6 --style=", ["Tab", "Tab"], "developer  user"),
                ("duzadediv6 --style=u", ["Tab", "#"], "$ duzadediv6 --style=user #"),
                ("duzadediv6 --style user Bo", ["Tab", "#"],
                 "$ duzadediv6 --style user Bookshelf.vbp #"),
                ("duvidiv --newline ", ["Tab", "Tab"], "cr    crlf  lf")):
            with self.subTest(typed=typed):
                self.type("C-u", "clear", "Enter")
                self.type("-l", typed)
                self.type(*keys)
                self.assertIn(shown, self.wait_for(shown))

if __name__ == "__main__":
    unittest.main()
