"""duzadediv6 --format: the command writes the documents that load_project
returns, beside the pages or instead of them, and a group's document."""
import filecmp
import json
import os
import subprocess
import sys
import tempfile
import unittest
import warnings

import jsonschema

import duzadediv6
from documents import EXAMPLE, ROOT, TOOL_ENV, projects, schema

TOOL = os.environ["DUZADEDIV6"]
GROUP = os.path.join(ROOT, "tools", "duzadediv6", "tests", "fixtures", "group", "Shelves.vbg")
GENERATOR = os.path.join(ROOT, "bench", "generate_project.py")


def run(*args):
    return subprocess.run([TOOL, "--quiet", *args], capture_output=True, text=True, env=TOOL_ENV)


def read_json(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f)


class FormatOption(unittest.TestCase):
    def test_the_command_and_the_module_give_equal_documents(self):
        for path in projects():
            for style in ("developer", "user"):
                with self.subTest(project=path, style=style), tempfile.TemporaryDirectory() as out:
                    result = run("--format", "json", "--style", style, "--out", out, path)
                    self.assertIn(result.returncode, (0, 3), result.stderr)
                    documents = [f for f in os.listdir(out) if f.endswith("_prj.json")]
                    self.assertEqual(sorted(os.listdir(out)), documents)
                    with warnings.catch_warnings():
                        warnings.simplefilter("ignore")
                        expected = duzadediv6.load_project(path, style=style)
                    self.assertEqual(read_json(os.path.join(out, documents[0])), expected)
                    self.assertIn(os.path.join(out, documents[0]), result.stdout)

    def test_both_formats_from_one_run_keep_the_pages_as_they_are(self):
        with tempfile.TemporaryDirectory() as html, tempfile.TemporaryDirectory() as both:
            self.assertEqual(run("--out", html, EXAMPLE).returncode, 0)
            self.assertEqual(run("--format", "html,json", "--out", both, EXAMPLE).returncode, 0)
            pages = sorted(os.listdir(html))
            self.assertEqual(sorted(os.listdir(both)), sorted(pages + ["Bookshelf_prj.json"]))
            _, mismatch, errors = filecmp.cmpfiles(html, both, pages, shallow=False)
            self.assertEqual((mismatch, errors), ([], []))

    def test_a_document_is_the_same_on_any_number_of_threads(self):
        """Components are written as they are made on several threads; a
        project of many components shows whether their order or their bytes
        depend on it."""
        with tempfile.TemporaryDirectory() as tmp:
            subprocess.run([sys.executable, GENERATOR, "--lines", "12000", "--seed", "3",
                            "--name", "Many", "--out", tmp], check=True, capture_output=True)
            vbp = os.path.join(tmp, "Many.vbp")
            for style in ("developer", "user"):
                documents = {}
                for jobs, formats in (("1", "json"), ("2", "json"), ("5", "html,json")):
                    out = os.path.join(tmp, f"{style}-{jobs}")
                    result = run("--format", formats, "--style", style, "--jobs", jobs,
                                 "--out", out, vbp)
                    self.assertEqual(result.returncode, 0, result.stderr)
                    with open(os.path.join(out, "Many_prj.json"), "rb") as f:
                        documents[jobs] = f.read()
                with self.subTest(style=style):
                    self.assertEqual(documents["2"], documents["1"])
                    self.assertEqual(documents["5"], documents["1"])
                    components = json.loads(documents["1"])["project"]["components"]
                    self.assertGreater(len(components), 5)
                    self.assertEqual(json.loads(documents["1"]),
                                     duzadediv6.load_project(vbp, style=style))

    def test_a_group_lists_the_documents_of_its_projects(self):
        with tempfile.TemporaryDirectory() as out:
            run("--format", "json", "--out", out, GROUP)
            group = read_json(os.path.join(out, "Shelves_grp.json"))
            jsonschema.Draft202012Validator(schema("group")).validate(group)
            self.assertEqual([p["name"] for p in group["group"]["projects"]], ["Library", "Viewer"])
            for entry in group["group"]["projects"]:
                document = read_json(os.path.join(out, entry["document"]))
                self.assertEqual(document["project"]["fileName"], entry["projectFile"])

    def test_an_unknown_format_is_a_usage_error(self):
        result = run("--format", "xml", EXAMPLE)
        self.assertEqual(result.returncode, 2)
        self.assertIn("--format takes html, json", result.stderr)


if __name__ == "__main__":
    unittest.main()
