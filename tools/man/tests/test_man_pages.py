"""The manual pages as man shows them: rendered without a warning, and listing
every command and option that the commands' --help prints.

MAN_DIR is the folder of the built pages (NAME.1.gz); DUZADEDIV6 and DUVIDIV
are the commands."""
import os
import re
import shutil
import subprocess
import unittest

MAN_DIR = os.environ["MAN_DIR"]
DUZADEDIV6 = os.environ["DUZADEDIV6"]
DUVIDIV = os.environ["DUVIDIV"]


def page_path(name):
    return os.path.join(MAN_DIR, name + ".1.gz")


def render(name, *man_options):
    """The page as `man -l` shows it on 80 columns, and what man said on
    standard error."""
    environment = dict(os.environ, MANWIDTH="80", LANG="C.UTF-8", LC_ALL="C.UTF-8",
                       MAN_KEEP_FORMATTING="")
    result = subprocess.run(["man", *man_options, "-l", page_path(name)], env=environment,
                            capture_output=True, text=True, check=True)
    return result.stdout, result.stderr


def help_text(program, *command):
    return subprocess.run([program, *command, "--help"], capture_output=True, text=True,
                          check=True).stdout


def help_section(text, title):
    """The lines of a help section ("Options:") up to the next unindented line."""
    lines = text.splitlines()
    start = lines.index(title) + 1
    section = []
    for line in lines[start:]:
        if not line.startswith(" "):
            break
        section.append(line)
    return section


def help_options(text):
    """The options that a help lists, each as it names them: "-q, --quiet"."""
    return [m.group(1) for line in help_section(text, "Options:")
            if (m := re.match(r"  ((?:-\w, )?--[\w-]+)", line))]


def help_commands(text):
    return [line.split()[0] for line in help_section(text, "Commands (each takes --help):")]


def page_items(rendered):
    """The names that start the items of a rendered page, as "-q, --quiet"
    from the item "-q, --quiet" or "--style" from "--style developer|user"."""
    return {m.group(1) for line in rendered.splitlines()
            if (m := re.match(r" {7}((?:-\w, )?--?[\w-]+)", line))}


@unittest.skipUnless(shutil.which("man"), "man is not installed (Debian: man-db)")
class RenderingTest(unittest.TestCase):
    def test_pages_render_without_warnings(self):
        for name in ("duzadediv6", "duvidiv"):
            for options in ((), ("--warnings",)):
                with self.subTest(page=name, options=options):
                    rendered, warnings = render(name, *options)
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

    def assert_options_covered(self, rendered, help, command):
        items = page_items(rendered)
        options = help_options(help)
        self.assertTrue(options, f"no options found in the help of {command}")
        missing = [option for option in options if option not in items]
        self.assertEqual(missing, [], f"options of {command} missing from the page")

    def test_duzadediv6(self):
        rendered, _ = render("duzadediv6")
        commands = help_commands(help_text(DUZADEDIV6))
        self.assertIn("document", commands)
        for command in commands:
            with self.subTest(command=command):
                self.assertRegex(rendered, rf"\n   {command}\n",
                                 f"the page has no section for the command {command}")
                self.assert_options_covered(rendered, help_text(DUZADEDIV6, command), command)

    def test_duvidiv(self):
        rendered, _ = render("duvidiv")
        self.assert_options_covered(rendered, help_text(DUVIDIV), "duvidiv")

    def test_exit_statuses_of_the_help_are_on_the_page(self):
        for program, commands in ((DUZADEDIV6, ("document", "wizard", "install")),
                                  (DUVIDIV, ((),))):
            name = os.path.basename(program)
            rendered, _ = render(name)
            statuses = set(re.findall(r"\n       (\d)\n", rendered))
            for command in commands:
                help = help_text(program, *([command] if isinstance(command, str) else command))
                said = help[help.index("Exit status:"):]
                with self.subTest(program=name, command=command):
                    self.assertLessEqual(set(re.findall(r"\b(\d) (?:when|for|on)\b", said)),
                                         statuses)


if __name__ == "__main__":
    unittest.main()
