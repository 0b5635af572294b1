"""The Python module duzadediv6: load_project, its arguments and its errors."""
import os
import tempfile
import unittest
import warnings

import duzadediv6
from duzadediv6 import AutomationError

EXAMPLE = os.path.join(os.path.dirname(__file__), "..", "..", "..", "examples", "bookshelf",
                       "Bookshelf.vbp")


class LoadProjectTest(unittest.TestCase):
    def test_the_document_of_a_project(self):
        document = duzadediv6.load_project(EXAMPLE)
        self.assertEqual(document["formatVersion"], duzadediv6.FORMAT_VERSION)
        self.assertEqual(document["style"], "developer")
        self.assertEqual(document["project"]["name"], "Bookshelf")
        self.assertEqual(duzadediv6.load_project(path=EXAMPLE, style="user")["style"], "user")

    def test_the_code_page_decodes_the_sources(self):
        description = lambda codepage: duzadediv6.load_project(
            EXAMPLE, codepage=codepage)["project"]["description"]
        self.assertIn("café", description(1252))
        self.assertIn("cafй", description(1251))

    def test_wrong_arguments(self):
        for kwargs, message in [({"style": "everything"}, "style"),
                                ({"codepage": 65001}, "code page"),
                                ({"path": "All.VBG"}, "project group")]:
            with self.subTest(kwargs=kwargs):
                arguments = {"path": EXAMPLE, **kwargs}
                with self.assertRaisesRegex(ValueError, message):
                    duzadediv6.load_project(**arguments)

    def test_a_missing_project_raises(self):
        with self.assertRaises(AutomationError) as raised:
            duzadediv6.load_project("no/such/Project.vbp")
        self.assertEqual(raised.exception.number, 53)

    def test_what_loading_steps_over_is_a_warning(self):
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "P.vbp")
            with open(path, "w") as f:
                f.write('Type=Exe\nModule=modGone; modGone.bas\nName="P"\n')
            with warnings.catch_warnings(record=True) as caught:
                warnings.simplefilter("always")
                document = duzadediv6.load_project(path)
        self.assertEqual(document["project"]["components"], [])
        self.assertEqual(len(caught), 1)
        self.assertIn("file not found: modGone.bas", str(caught[0].message))


if __name__ == "__main__":
    unittest.main()
