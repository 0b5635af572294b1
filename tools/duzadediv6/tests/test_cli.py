"""The duzadediv6 command: the example's pages byte for byte, links, options,
progress, exit statuses and the failures it must report."""
import os
import pty
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(__file__))
import pages  # noqa: E402

TOOL = os.environ.get("DUZADEDIV6", "duzadediv6")
if os.sep in TOOL:
    TOOL = os.path.abspath(TOOL)  # some tests run it from another folder
HERE = os.path.dirname(os.path.abspath(__file__))
EXAMPLE = os.path.normpath(os.path.join(HERE, "..", "..", "..", "examples", "bookshelf"))
PROJECT = os.path.join(EXAMPLE, "Bookshelf.vbp")
EXPECTED = os.path.join(HERE, "expected")
FIXTURES = os.path.join(HERE, "fixtures")


def run(*args, cwd=None):
    done = subprocess.run([TOOL, *args], capture_output=True, timeout=120, cwd=cwd)
    return done.returncode, done.stdout.decode(), done.stderr.decode()


def read(path):
    with open(path, "rb") as f:
        return f.read()


def files(folder):
    return {name: read(os.path.join(folder, name)) for name in sorted(os.listdir(folder))}


def write(path, text):
    """A Visual Basic file: CR LF line ends, code page 1252."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(text.replace("\n", "\r\n").encode("cp1252"))


class TempDir(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.mkdtemp(prefix="duzadediv6-test-")
        self.addCleanup(shutil.rmtree, self.tmp)

    def path(self, *parts):
        return os.path.join(self.tmp, *parts)


class ExamplePages(unittest.TestCase):
    """The example documented in both styles, once for all tests of the class."""

    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.mkdtemp(prefix="duzadediv6-example-")
        cls.results = {}
        for style in ("developer", "user"):
            out = os.path.join(cls.tmp, style)
            cls.results[style] = (out, run("--quiet", "--style", style, "--out", out, PROJECT))

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.tmp)

    def test_the_run_prints_where_the_project_page_and_the_start_page_are(self):
        for style, (out, result) in self.results.items():
            self.assertEqual(result, (0, os.path.join(out, "Bookshelf_prj_doc.htm") + "\n" +
                                      os.path.join(out, "index.htm") + "\n", ""), style)

    def test_pages_are_the_expected_ones_byte_for_byte(self):
        example = EXAMPLE.encode("cp1252", errors="replace")
        for style, (out, _) in self.results.items():
            expected = {name: data.replace(b"@EXAMPLE@", example)
                        for name, data in files(os.path.join(EXPECTED, style)).items()
                        if name.endswith(".htm")}
            written = {name: data for name, data in files(out).items()
                       if name not in pages.SITE_FILES}
            self.assertEqual(sorted(written), sorted(expected), style)
            for name, data in expected.items():
                got = written[name].split(b"\r\n")
                want = data.split(b"\r\n")
                for number, (a, b) in enumerate(zip(got, want), 1):
                    self.assertEqual(a, b, f"{style}/{name} line {number}")
                self.assertEqual(len(got), len(want), f"{style}/{name}")

    def test_every_link_resolves(self):
        for style, (out, _) in self.results.items():
            self.assertEqual(pages.link_problems(out), [], style)

    def test_pages_parse_and_their_elements_close(self):
        for style, (out, _) in self.results.items():
            for name in os.listdir(out):
                self.assertEqual(pages.parse(os.path.join(out, name)).problems, [],
                                 f"{style}/{name}")

    def test_documenting_again_gives_identical_files(self):
        out, _ = self.results["developer"]
        before = files(out)
        for folder in (out, os.path.join(self.tmp, "again")):
            self.assertEqual(run("--quiet", "--out", folder, PROJECT)[0], 0)
            self.assertEqual(files(folder), before)


class Footer(TempDir):
    def footer_lines(self, folder):
        """The line before the closing lines of each page, without its tabs."""
        return {name: data.split(b"\r\n")[-5].lstrip(b"\t") for name, data in files(folder).items()
                if name not in pages.SITE_FILES}

    def test_footer_is_the_last_line_of_every_page(self):
        code, _, _ = run("--quiet", "--style", "user", "--out", self.tmp,
                         "--footer", "<p>Made by the shelf team, café</p>", PROJECT)
        self.assertEqual(code, 0)
        lines = self.footer_lines(self.tmp)
        self.assertEqual(len(lines), 6)
        self.assertEqual(set(lines.values()), {"<p>Made by the shelf team, café</p>".encode("cp1252")})

    def test_footer_file_is_copied_in_the_pages_code_page(self):
        footer = self.path("footer.html")
        with open(footer, "wb") as f:
            f.write(b"<hr><i>caf\xe9</i>\r\n")
        out = self.path("out")
        self.assertEqual(run("--quiet", "--out", out, "--footer-file", footer, PROJECT)[0], 0)
        self.assertEqual(set(self.footer_lines(out).values()), {b"<hr><i>caf\xe9</i>"})

    def test_missing_footer_file_fails_before_writing(self):
        code, _, err = run("--quiet", "--out", self.path("out"), "--footer-file",
                           self.path("none.html"), PROJECT)
        self.assertEqual(code, 1)
        self.assertIn("footer file", err)
        self.assertFalse(os.path.exists(self.path("out")))

    def test_folder_given_as_footer_file_fails_before_writing(self):
        code, _, err = run("--quiet", "--out", self.path("out"), "--footer-file", self.tmp, PROJECT)
        self.assertEqual(code, 1)
        self.assertIn("cannot read the footer file", err)
        self.assertFalse(os.path.exists(self.path("out")))


class CommandLine(TempDir):
    def test_help_and_version(self):
        for args in (["--help"], ["-h"], ["document", "--help"], ["--style", "user", "--help"]):
            code, out, err = run(*args)
            self.assertEqual((code, err), (0, ""), args)
            self.assertTrue(out.startswith("usage: duzadediv6"), args)
        code, out, _ = run("--version")
        self.assertEqual(code, 0)
        self.assertRegex(out, r"^duzadediv6 \d+\.\d+\.\d+\n$")

    def test_wrong_command_lines_exit_with_2(self):
        cases = [
            ([], "no project given"),
            (["a.vbp", "b.vbp"], "give one project"),
            (["--style", "admin", PROJECT], "--style takes developer or user"),
            (["--style"], "--style needs a value"),
            (["--footer", "x", "--footer-file", "y", PROJECT], "give one footer"),
            (["--codepage", "999", PROJECT], "unsupported code page"),
            (["--codepage", str(2**32 + 1252), PROJECT], "unsupported code page"),
            (["--quiet=yes", PROJECT], "--quiet takes no value"),
            (["--out", "", PROJECT], "--out needs a folder"),
            (["--colour", PROJECT], "unknown option"),
        ]
        for args, message in cases:
            code, out, err = run(*args)
            self.assertEqual((code, out), (2, ""), args)
            self.assertIn(message, err, args)
            self.assertIn("usage: duzadediv6", err, args)

    def test_options_take_their_value_after_an_equals_sign(self):
        out = self.path("out")
        self.assertEqual(run("--quiet", "--style=user", f"--out={out}", PROJECT)[0], 0)
        self.assertEqual(len(pages.pages_of(os.listdir(out))), 6)

    def test_missing_project_is_an_error(self):
        code, out, err = run("--out", self.tmp, self.path("none.vbp"))
        self.assertEqual((code, out), (1, ""))
        self.assertTrue(err.startswith("duzadediv6: "), err)
        self.assertIn("none.vbp", err)

    def test_output_folder_is_created_and_defaults_to_the_current_one(self):
        nested = self.path("a", "b")
        self.assertEqual(run("--quiet", "--style", "user", "--out", nested, PROJECT)[0], 0)
        self.assertEqual(len(pages.pages_of(os.listdir(nested))), 6)
        here = self.path("here")
        os.mkdir(here)
        code, out, _ = run("--quiet", "--style", "user", PROJECT, cwd=here)
        self.assertEqual(code, 0)
        self.assertEqual(out.splitlines()[0], os.path.join(here, "Bookshelf_prj_doc.htm"))
        self.assertEqual(sorted(os.listdir(here)), sorted(os.listdir(nested)))

    def test_output_folder_that_is_a_file_is_an_error(self):
        blocker = self.path("file")
        open(blocker, "w").close()
        code, _, err = run("--out", blocker, PROJECT)
        self.assertEqual(code, 1)
        self.assertIn("cannot create the output folder", err)


class Progress(TempDir):
    def test_plain_lines_when_not_on_a_terminal(self):
        _, _, err = run("--out", self.tmp, PROJECT)
        lines = err.splitlines()
        self.assertEqual(lines[0], "Initializing Duzadediv...")
        self.assertIn("Examining Classes", lines)
        self.assertIn("  Scanning CBook", lines)
        self.assertIn("Documenting Property Pages", lines)
        self.assertEqual(lines[-1], "Duzadediv Finished.")

    def test_quiet_writes_nothing_but_the_paths_of_the_project_and_start_pages(self):
        code, out, err = run("--quiet", "--out", self.tmp, PROJECT)
        self.assertEqual((code, err), (0, ""))
        self.assertEqual(out.count("\n"), 2)

    def test_one_status_line_on_a_terminal(self):
        leader, follower = pty.openpty()
        try:
            done = subprocess.run([TOOL, "--out", self.tmp, PROJECT], stdout=subprocess.PIPE,
                                  stderr=follower, timeout=120)
            os.close(follower)
            follower = None
            shown = b""
            while True:
                try:
                    chunk = os.read(leader, 65536)
                except OSError:
                    break
                if not chunk:
                    break
                shown += chunk
        finally:
            os.close(leader)
            if follower is not None:
                os.close(follower)
        self.assertEqual(done.returncode, 0)
        self.assertIn(b"\rExamining Classes - Scanning CBook\x1b[K", shown)
        self.assertNotIn(b"\n", shown.replace(b"\r\n", b"\n").rstrip(b"\n"))
        self.assertTrue(shown.endswith(b"\r\x1b[K"), shown[-40:])


class Failures(TempDir):
    def test_hostile_component_names_are_refused_and_the_rest_documented(self):
        out = self.path("out")
        code, stdout, err = run("--quiet", "--out", out,
                                os.path.join(FIXTURES, "hostile", "Hostile.vbp"))
        self.assertEqual(code, 3)
        self.assertEqual(stdout.splitlines(), [os.path.join(out, "Hostile_prj_doc.htm"),
                                               os.path.join(out, "index.htm")])
        self.assertIn('The component "../escaped" cannot be documented: its page name '
                      '"../escaped_mod_doc.htm" holds a path separator', err)
        self.assertIn('The component "bell\\x07" cannot be documented', err)
        self.assertEqual(sorted(os.listdir(self.tmp)), ["out"])
        self.assertEqual(sorted(pages.pages_of(os.listdir(out))),
                         ["Hostile_prj_doc.htm", "modGood_mod_doc.htm"])
        self.assertEqual(pages.link_problems(out), [])

    def test_project_page_failure_is_a_fatal_error_and_the_run_goes_on(self):
        project = self.path("src", "Bad.vbp")
        write(project, 'Type=Exe\nModule=modOne; modOne.bas\nName="bad/name"\n')
        write(self.path("src", "modOne.bas"), 'Attribute VB_Name = "modOne"\nOption Explicit\n')
        out = self.path("out")
        code, stdout, err = run("--quiet", "--out", out, project)
        # The start page is written, without a link to the missing project page.
        self.assertEqual((code, stdout), (3, os.path.join(out, "index.htm") + "\n"))
        self.assertIn('duzadediv6: Fatal Error: The project "bad/name" cannot be documented', err)
        self.assertEqual(pages.pages_of(os.listdir(out)), ["modOne_mod_doc.htm"])
        self.assertEqual(pages.link_problems(out), [])

    def test_page_that_cannot_be_written_ends_the_run(self):
        out = self.path("out")
        os.makedirs(os.path.join(out, "modShelf_mod_doc.htm"))
        code, stdout, err = run("--quiet", "--out", out, PROJECT)
        self.assertEqual((code, stdout), (1, ""))
        failure, unwritten = err.splitlines()
        self.assertRegex(failure, r"^duzadediv6: Duzadediv6: .*modShelf_mod_doc\.htm$")
        self.assertEqual(unwritten, "duzadediv6: the run stopped at the page modShelf_mod_doc.htm; "
                         "these pages were not written: modShelf_mod_doc.htm, "
                         "IShelfItem_cls_doc.htm, CBook_cls_doc.htm, CShelf_cls_doc.htm, "
                         "CFormat_cls_doc.htm, docWelcome_doc_doc.htm, ctlRating_ctl_doc.htm, "
                         "ppgRating_ppg_doc.htm, Bookshelf_prj_doc.htm")
        self.assertIn("frmShelf_frm_doc.htm", os.listdir(out))
        # The engine is not left running: a new run over the same folder works.
        os.rmdir(os.path.join(out, "modShelf_mod_doc.htm"))
        self.assertEqual(run("--quiet", "--out", out, PROJECT)[0], 0)

    def test_components_that_cannot_be_read_are_reported(self):
        project = self.path("src", "Gaps.vbp")
        write(project, "Type=Exe\nModule=modOne; modOne.bas\nModule=modGone; modGone.bas\n"
                       "Module=modBinary; modBinary.bas\nName=\"Gaps\"\n")
        write(self.path("src", "modOne.bas"), 'Attribute VB_Name = "modOne"\nOption Explicit\n')
        with open(self.path("src", "modBinary.bas"), "wb") as f:
            f.write(b"\x00\x01\x02MZ\x00")
        out = self.path("out")
        code, stdout, err = run("--quiet", "--out", out, project)
        self.assertEqual(code, 3)
        self.assertEqual(stdout.splitlines()[0], os.path.join(out, "Gaps_prj_doc.htm"))
        warnings = err.splitlines()
        self.assertEqual(len(warnings), 2, err)
        self.assertTrue(all(w.startswith("duzadediv6: warning: " + project + ":") for w in warnings))
        self.assertIn("modGone.bas", warnings[0])
        self.assertIn("modBinary.bas", warnings[1])
        self.assertEqual(sorted(pages.pages_of(os.listdir(out))),
                         ["Gaps_prj_doc.htm", "modOne_mod_doc.htm"])

    def test_group_without_projects_is_an_error(self):
        group = self.path("Empty.vbg")
        write(group, "VBGROUP 5.0\n")
        code, _, err = run("--out", self.path("out"), group)
        self.assertEqual(code, 1)
        self.assertIn("lists no project", err)

    def test_group_documents_each_project_and_reports_clashing_pages(self):
        out = self.path("out")
        code, stdout, err = run("--quiet", "--out", out,
                                os.path.join(FIXTURES, "group", "Shelves.vbg"))
        self.assertEqual(code, 3)
        self.assertEqual(stdout.splitlines(), [os.path.join(out, "Library_prj_doc.htm"),
                                               os.path.join(out, "Viewer_prj_doc.htm"),
                                               os.path.join(out, "index.htm")])
        self.assertIn('The component "modCommon" cannot be documented: its page '
                      '"modCommon_mod_doc.htm" would overwrite the page of the project "Library"',
                      err)
        self.assertEqual(sorted(pages.pages_of(os.listdir(out))),
                         ["Library_prj_doc.htm", "Viewer_prj_doc.htm", "modCommon_mod_doc.htm",
                          "modLibrary_mod_doc.htm", "modViewer_mod_doc.htm"])
        self.assertIn(b"the Library project", read(os.path.join(out, "modCommon_mod_doc.htm")))
        self.assertEqual(pages.link_problems(out), [])


if __name__ == "__main__":
    unittest.main()
