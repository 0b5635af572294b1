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
