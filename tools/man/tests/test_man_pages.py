"""The manual pages as man shows them: rendered without a warning, and listing
every command and option that the commands' --help prints.

MAN_DIR is the folder of the built pages (NAME.1.gz); DUZADEDIV6 and DUVIDIV
are the commands."""
import os
import re
import shutil
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "cli",
                                "tests"))
from help_listing import commands, help_text, options  # noqa: E402

MAN_DIR = os.environ["MAN_DIR"]
DUZADEDIV6 = os.environ["DUZADEDIV6"]
DUVIDIV = os.environ["DUVIDIV"]


def page_path(name):
    return os.path.join(MAN_DIR, name + ".1.gz")


def render(name, *man_options):
    """The page as `man -l` shows it on 80 columns, and what man said on
    standard error."""
    environment = dict(os.environ, MANWIDTH="80", LANG="C.UTF-8", LC_ALL="C.UTF-8")
    result = subprocess.run(["man", *man_options, "-l", page_path(name)], env=environment,
                            capture_output=True, text=True, check=True)
    return result.stdout, result.stderr


def page_items(rendered):
    """The names that start the items of a rendered page, as "-q, --quiet"
    from the item "-q, --quiet" or "--style" from "--style developer|user"."""
    return {match.group(1) for line in rendered.splitlines()
            if (match := re.match(r" {7}((?:-\w, )?--?[\w-]+)", line))}


@unittest.skipUnless(shutil.which("man"), "man is not installed (Debian: man-db)")
class RenderingTest(unittest.TestCase):
    def test_pages_render_without_warnings(self):
        for name in ("duzadediv6", "duvidiv"):
            for man_options in ((), ("--warnings",)):
                with self.subTest(page=name, options=man_options):
                    rendered, warnings = render(name, *man_options)
                    self.assertEqual(warnings, "")
                    self.assertIn("EXIT STATUS", rendered)
                    self.assertIn("EXAMPLES", rendered)
                    # Options are written with the ASCII hyphen, so that a
                    # reader can search for them and copy them.
                    self.assertIn("\n       --version\n", rendered)

    def test_lines_fit_80_columns(self):
        for name in ("duzadediv6", "duvidiv"):
            rendered, _ = render(name)
            long_lines = [line for line in rendered.splitlines() if len(line) > 80]
            with self.subTest(page=name):
                self.assertEqual(long_lines, [])


@unittest.skipUnless(shutil.which("man"), "man is not installed (Debian: man-db)")
class CoverageTest(unittest.TestCase):
    """Each option that a command's --help lists is an item of the page, and
    each command has a section of its own."""

    def assert_options_covered(self, rendered, *command):
        listed = options(*command)
        self.assertTrue(listed, f"no options found in the help of {command}")
        missing = [option for option in listed if option not in page_items(rendered)]
        self.assertEqual(missing, [], f"options of {command} missing from the page")

    def test_duzadediv6(self):
        rendered, _ = render("duzadediv6")
        listed = commands(DUZADEDIV6)
        self.assertIn("document", listed)
        for command in listed:
            with self.subTest(command=command):
                self.assertRegex(rendered, rf"\n   {command}\n",
                                 f"the page has no section for the command {command}")
                self.assert_options_covered(rendered, DUZADEDIV6, command)

    def test_duvidiv(self):
        rendered, _ = render("duvidiv")
        self.assert_options_covered(rendered, DUVIDIV)

    def test_exit_statuses_of_the_help_are_on_the_page(self):
        for command in [[DUZADEDIV6, name] for name in commands(DUZADEDIV6)] + [[DUVIDIV]]:
            rendered, _ = render(os.path.basename(command[0]))
            statuses = set(re.findall(r"\n       (\d)\n", rendered))
            help = help_text(*command)
            said = help[help.index("Exit status:"):]
            with self.subTest(command=command):
                self.assertLessEqual(set(re.findall(r"\b(\d) (?:when|for|on)\b", said)), statuses)


if __name__ == "__main__":
    unittest.main()
