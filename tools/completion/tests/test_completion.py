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
import tempfile
import unittest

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


def help_options(*command):
    """The option names that the command's --help lists: "-q" and "--quiet"."""
    text = subprocess.run([*command, "--help"], capture_output=True, text=True,
                          check=True).stdout
    names = set()
    for line in text[text.index("Options:"):].splitlines()[1:]:
        if not line.startswith("  "):
            break
        if match := re.match(r"  ((?:-\w, )?--[\w-]+)", line):
            names.update(match.group(1).split(", "))
    return names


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
            ("duzadediv6 --style = ", {"developer", "user"}),  # --style=
            ("duzadediv6 --style = d", {"developer"}),        # --style=d
            ("duzadediv6 --format ", {"html", "json", "html,json", "json,html"}),
            ("duzadediv6 --format = j", {"json", "json,html"}),
            ("duzadediv6 document --format html", {"html", "html,json"}),
            ("duzadediv6 --out ", {"doc"}),
            ("duzadediv6 --footer-file ", set(FILES) | {"doc"}),
            ("duzadediv6 --jobs ", set()),
            ("duzadediv6 ", {"document", "wizard", "install"} | projects),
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

    def test_options_are_those_of_the_help(self):
        """Every option of a command's --help is offered after "-", and no other."""
        for command in ([DUZADEDIV6], [DUZADEDIV6, "wizard"], [DUZADEDIV6, "install"],
                        [DUVIDIV]):
            line = " ".join([os.path.basename(command[0]), *command[1:], "-"])
            with self.subTest(command=line):
                self.assertEqual(complete([line], self.folder.name)[0], help_options(*command))

    def test_code_pages_are_those_the_commands_take(self):
        for command in ([DUZADEDIV6], [DUZADEDIV6, "wizard"], [DUVIDIV]):
            line = " ".join([os.path.basename(command[0]), *command[1:], "--codepage "])
            with self.subTest(command=line):
                self.assertEqual(complete([line], self.folder.name)[0],
                                 supported_code_pages(*command))


if __name__ == "__main__":
    unittest.main()
