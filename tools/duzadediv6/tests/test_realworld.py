"""Source written the way real projects are: procedures whose header repeats
under #If, type-library references, NUL padding, paths the pages' code page
cannot hold, declarations inside comments and strings, and a group that lists
itself and a project twice. Every page is checked byte for byte."""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(__file__))
import pages  # noqa: E402

TOOL = os.path.abspath(os.environ.get("DUZADEDIV6", "duzadediv6"))
HERE = os.path.dirname(os.path.abspath(__file__))
FIXTURES = os.path.join(HERE, "fixtures", "realworld")
EXPECTED = os.path.join(HERE, "expected", "realworld")
CONDITIONAL = os.path.join(FIXTURES, "Conditional", "Conditional.vbp")
PATHS = os.path.join(FIXTURES, "\u590d\u4ef6 \u041f\u0440\u043e\u0435\u043a\u0442", "Paths.vbp")
GROUP = os.path.join(FIXTURES, "Twice.vbg")


def files(folder):
    result = {}
    for name in sorted(os.listdir(folder)):
        with open(os.path.join(folder, name), "rb") as f:
            result[name] = f.read()
    return result


class RealWorld(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.mkdtemp(prefix="duzadediv6-realworld-")
        self.addCleanup(shutil.rmtree, self.tmp)

    def document(self, project, *options):
        out = os.path.join(self.tmp, "out")
        done = subprocess.run([TOOL, "--quiet", "--out", out, *options, project],
                              capture_output=True, timeout=120)
        return done.returncode, done.stderr.decode(), out

    def assertPages(self, out, expected):
        # Paths in the pages: bytes of the code page, references for the rest.
        fixtures = FIXTURES.encode("cp1252", "xmlcharrefreplace")
        want = {name: data.replace(b"@FIXTURES@", fixtures)
                for name, data in files(os.path.join(EXPECTED, expected)).items()}
        got = {name: data for name, data in files(out).items() if name not in pages.SITE_FILES}
        self.assertEqual(sorted(got), sorted(want))
        for name, data in want.items():
            for number, (a, b) in enumerate(zip(got[name].split(b"\r\n"), data.split(b"\r\n")), 1):
                self.assertEqual(a, b, f"{expected}/{name} line {number}")
            self.assertEqual(got[name], data, name)
        self.assertEqual(pages.link_problems(out), [])

    def test_conditional_headers_references_and_padding_in_both_styles(self):
        for style in ("developer", "user"):
            with self.subTest(style=style):
                status, err, out = self.document(CONDITIONAL, "--style", style)
                self.assertEqual((status, err), (0, ""))
                self.assertPages(out, style)
                shutil.rmtree(out)

    def test_a_path_outside_the_code_page_is_written_as_references(self):
        status, err, out = self.document(PATHS)
        self.assertEqual((status, err), (0, ""))
        self.assertPages(out, "paths")

    def test_a_group_listing_itself_and_a_project_twice_documents_it_once(self):
        status, err, out = self.document(GROUP)
        self.assertEqual(status, 3)
        self.assertEqual(err, f"duzadediv6: warning: {GROUP}:3: a group file is not a project, "
                              "left out: Twice.vbg\n")
        self.assertPages(out, "developer")

    def test_a_binary_file_listed_as_a_form_is_refused_and_the_run_goes_on(self):
        folder = os.path.join(self.tmp, "binary")
        os.makedirs(folder)
        with open(os.path.join(folder, "frmImage.frm"), "wb") as f:
            f.write(b"\x89PNG\r\n\x1a\n\0\0\0\rIHDR" + bytes(range(256)) * 4)
        with open(os.path.join(folder, "modMain.bas"), "wb") as f:
            f.write(b'Attribute VB_Name = "modMain"\r\nSub Main()\r\nEnd Sub\r\n')
        with open(os.path.join(folder, "Binary.vbp"), "wb") as f:
            f.write(b'Type=Exe\r\nForm=frmImage.frm\r\nModule=modMain; modMain.bas\r\nName="Binary"\r\n')
        status, err, out = self.document(os.path.join(folder, "Binary.vbp"))
        self.assertEqual(status, 3)
        self.assertEqual(err, "duzadediv6: warning: " + os.path.join(folder, "Binary.vbp") +
                         ":2: not a Visual Basic source file: " +
                         os.path.join(folder, "frmImage.frm") + "\n")
        self.assertEqual(sorted(pages.pages_of(os.listdir(out))),
                         ["Binary_prj_doc.htm", "modMain_mod_doc.htm"])


if __name__ == "__main__":
    unittest.main()
