"""The pages of a whole run do not depend on how they were computed: the
pattern engine's fast paths on or off (DUVIDIV_REFERENCE=1) and one thread or
several give byte-identical pages and the same progress lines."""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

TOOL = os.path.abspath(os.environ.get("DUZADEDIV6", "duzadediv6"))
HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", "..", ".."))
GENERATOR = os.path.join(ROOT, "bench", "generate_project.py")
EXAMPLE = os.path.join(ROOT, "examples", "bookshelf", "Bookshelf.vbp")


def tree(folder):
    result = {}
    for name in sorted(os.listdir(folder)):
        with open(os.path.join(folder, name), "rb") as f:
            result[name] = f.read()
    return result


class WholeRun(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.mkdtemp(prefix="duzadediv6-exact-")
        cls.generated = os.path.join(cls.tmp, "project")
        subprocess.run([sys.executable, GENERATOR, "--lines", "6000", "--seed", "7",
                        "--name", "Exact", "--out", cls.generated], check=True,
                       capture_output=True)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.tmp)

    def document(self, project, label, style, *options, reference=False):
        out = os.path.join(self.tmp, label)
        env = dict(os.environ)
        env.pop("DUVIDIV_REFERENCE", None)
        if reference:
            env["DUVIDIV_REFERENCE"] = "1"
        done = subprocess.run([TOOL, "--style", style, "--out", out, *options, project],
                              capture_output=True, timeout=600, env=env)
        self.assertEqual(done.returncode, 0, done.stderr.decode())
        return tree(out), done.stderr

    def broken_project(self):
        """Components that each make the loader warn, between good ones."""
        folder = os.path.join(self.tmp, "broken")
        os.makedirs(folder, exist_ok=True)
        files = {
            "Good1.bas": 'Attribute VB_Name = "Good1"\nSub A()\nEnd Sub\n',
            "Nameless.bas": "Sub B()\nEnd Sub\n",
            "Open.frm": 'VERSION 5.00\nBegin VB.Form Open\n   Begin VB.TextBox T\n',
            "Twice.cls": 'Attribute VB_Name = "Good1"\n',
            "Good2.bas": 'Attribute VB_Name = "Good2"\nSub C()\n',
        }
        for name, text in files.items():
            with open(os.path.join(folder, name), "wb") as f:
                f.write(text.replace("\n", "\r\n").encode("cp1252"))
        with open(os.path.join(folder, "Binary.frm"), "wb") as f:
            f.write(bytes(range(256)) * 8)
        lines = ["Type=Exe", "Module=Good1; Good1.bas", "Form=Missing.frm",
                 "Module=Nameless; Nameless.bas", "Form=Binary.frm", "Form=Open.frm",
                 "Class=Twice; Twice.cls", "Module=Good2; Good2.bas", 'Name="Broken"']
        vbp = os.path.join(folder, "Broken.vbp")
        with open(vbp, "wb") as f:
            f.write("\r\n".join(lines).encode("cp1252") + b"\r\n")
        return vbp

    def test_warnings_keep_their_order_on_any_number_of_threads(self):
        vbp = self.broken_project()
        outputs = []
        for jobs in ("1", "4"):
            done = subprocess.run([TOOL, "--jobs", jobs, "--out", os.path.join(self.tmp, "b" + jobs),
                                   vbp], capture_output=True, timeout=60)
            outputs.append((done.returncode, done.stderr))
        self.assertEqual(outputs[0], outputs[1])
        warnings = outputs[0][1]
        self.assertGreaterEqual(warnings.count(b"warning"), 6, warnings.decode())
        # Each file's warnings in the project file's order, the clash with
        # an earlier name among them.
        order = [b"Missing.frm", b"Nameless.bas", b"Binary.frm", b"Open.frm",
                 b"already loaded", b"Good2.bas"]
        places = [warnings.index(text) for text in order]
        self.assertEqual(places, sorted(places), warnings.decode())

    def test_pages_and_progress_are_the_same_however_they_are_computed(self):
        vbp = os.path.join(self.generated, "Exact.vbp")
        for project in (vbp, EXAMPLE):
            for style in ("developer", "user"):
                with self.subTest(project=os.path.basename(project), style=style):
                    tag = os.path.basename(project) + style
                    fast, fast_progress = self.document(project, tag + "fast", style,
                                                        "--jobs", "3")
                    self.assertGreater(len(fast), 3)
                    plain, plain_progress = self.document(project, tag + "plain", style,
                                                          "--jobs", "1", reference=True)
                    self.assertEqual(sorted(fast), sorted(plain))
                    for name in fast:
                        self.assertEqual(fast[name], plain[name], name)
                    self.assertEqual(fast_progress, plain_progress)


if __name__ == "__main__":
    unittest.main()
