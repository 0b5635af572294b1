"""The JSON documents of projects: valid against the schema, and true to the
sources line by line, on the example project and every fixture project."""
import re
import unittest
import warnings

import jsonschema

import duzadediv6
from documents import EXAMPLE, line_of, projects, schema


def load(path, style):
    with warnings.catch_warnings():
        warnings.simplefilter("ignore")
        return duzadediv6.load_project(path, style=style)


def component(document, name):
    return next(c for c in document["project"]["components"] if c["name"] == name)


def member(items, name, **fields):
    found = [i for i in items if i["name"] == name and all(i[k] == v for k, v in fields.items())]
    assert len(found) == 1, f"{name} {fields}: {len(found)} found"
    return found[0]


class Validity(unittest.TestCase):
    def test_every_project_validates_and_its_lines_name_its_statements(self):
        validator = jsonschema.Draft202012Validator(schema("project"))
        for path in projects():
            for style in ("developer", "user"):
                with self.subTest(project=path, style=style):
                    document = load(path, style)
                    validator.validate(document)
                    self.assertEqual(document["style"], style)
                    for c in document["project"]["components"]:
                        self.check_lines(c)

    def check_lines(self, c):
        """Each line of the document holds what it names, in the file on disk."""
        at = lambda number: line_of(c["file"], number)
        if c["header"]["line"] is not None:
            self.assertTrue(at(c["header"]["line"]).lstrip().startswith("'**"))
        for p in c["procedures"]:
            self.assertLessEqual(p["startLine"], p["bodyLine"])
            self.assertLessEqual(p["bodyLine"], p["endLine"])
            # The definition's first line, its continuation mark made one blank.
            first = re.sub(r"[ \t]*_[ \t]*$", " ", at(p["bodyLine"]))
            self.assertTrue(p["definition"].startswith(first.rstrip(" ")), p["name"])
        for k in c["constants"]:
            self.assertRegex(at(k["line"]), r"\bConst\s+" + re.escape(k["name"]))
        for v in c["variables"]:
            self.assertIn(v["name"], at(v["line"]))
        for d in c["declares"]:
            self.assertRegex(at(d["line"]), r"\bDeclare\b.*\b" + re.escape(d["name"]) + r"\b")
        for i in c["interfaces"]:
            self.assertRegex(at(i["line"]), r"^Implements\s.*\b" + re.escape(i["name"]))
        for e in c["eventSources"]:
            self.assertRegex(at(e["line"]), r"\bWithEvents\s+" + re.escape(e["name"]))
        for control in c["controls"]:
            self.assertEqual(at(control["line"]).split()[:3],
                             ["Begin", control["type"], control["name"]])


class ChosenFields(unittest.TestCase):
    """Fields of the example project checked against its sources."""

    @classmethod
    def setUpClass(cls):
        cls.developer = load(EXAMPLE, "developer")
        cls.user = load(EXAMPLE, "user")

    def test_a_continued_definition_with_an_optional_parameter(self):
        p = member(component(self.developer, "modShelf")["procedures"], "FormatTitle")
        self.assertEqual(p["definition"],
                         "Public Function FormatTitle(ByVal Title As String, "
                         "                            Optional ByVal Width As Integer = 40) As String")
        self.assertEqual((p["kind"], p["scope"], p["static"], p["returnType"]),
                         ("function", "Public", False, "String"))
        self.assertEqual((p["bodyLine"], p["endLine"]), (57, 64))
        self.assertLessEqual(p["startLine"], 52)
        title, width = p["parameters"]
        self.assertEqual(title, {"name": "Title", "passing": "ByVal", "type": "String",
                                 "optional": False, "paramArray": False, "array": False,
                                 "default": None, "description": "the title as stored"})
        self.assertEqual((width["optional"], width["default"], width["type"], width["description"]),
                         (True, "40", "Integer", "the widest text wanted, 40 when left out"))
        self.assertEqual(p["returns"],
                         'the title, cut to Width characters and ended with "..." when cut')

    def test_a_control_array_inside_a_frame(self):
        controls = component(self.developer, "frmShelf")["controls"]
        frame = next(i for i, c in enumerate(controls) if c["name"] == "fraFilter")
        genres = [c for c in controls if c["name"] == "optGenre"]
        self.assertEqual([(c["index"], c["parent"], c["line"], c["type"]) for c in genres],
                         [(0, frame, 26, "VB.OptionButton"), (1, frame, 36, "VB.OptionButton"),
                          (2, frame, 45, "VB.OptionButton")])
        self.assertEqual(controls[frame]["index"], None)
        self.assertEqual(component(self.user, "ctlRating")["controls"], [])

    def test_an_interface_handler(self):
        book = component(self.developer, "CBook")
        self.assertEqual([i["name"] for i in book["interfaces"]], ["IShelfItem"])
        p = member(book["procedures"], "IShelfItem_Caption")
        self.assertEqual((p["category"], p["owner"], p["kind"], p["scope"], p["anchor"]),
                         ("interface", "IShelfItem", "propertyGet", "Private", "IShelfItem_Caption_get"))
        lend = member(book["procedures"], "Lend")
        self.assertEqual((lend["category"], lend["owner"]), ("general", None))

    def test_a_property_with_get_and_let(self):
        procedures = component(self.developer, "CBook")["procedures"]
        get = member(procedures, "Title", kind="propertyGet")
        let = member(procedures, "Title", kind="propertyLet")
        self.assertEqual((get["anchor"], get["bodyLine"], get["endLine"], get["returnType"]),
                         ("Title_get", 40, 42, "String"))
        self.assertEqual((let["anchor"], let["bodyLine"], let["endLine"], let["returnType"]),
                         ("Title_let", 44, 46, ""))
        self.assertEqual(let["parameters"][0]["name"], "NewTitle")
        self.assertLess(procedures.index(get), procedures.index(let))
        # An Attribute line that the code window hides lies inside this one.
        stars = member(component(self.developer, "ctlRating")["procedures"], "Stars",
                       kind="propertyGet")
        self.assertEqual((stars["bodyLine"], stars["endLine"]), (55, 58))

    def test_declarations_and_header(self):
        shelf = component(self.developer, "modShelf")
        greeting = member(shelf["constants"], "GREETING")
        self.assertEqual((greeting["value"], greeting["scope"], greeting["line"]),
                         ('"Welcome, " & "reader"', "Public", 19))
        sleep = member(shelf["declares"], "Sleep")
        self.assertEqual((sleep["kind"], sleep["library"], sleep["alias"], sleep["scope"]),
                         ("sub", "kernel32", "", "Private"))
        profile = member(shelf["declares"], "GetPrivateProfileString")
        self.assertEqual((profile["alias"], profile["line"], len(profile["parameters"])),
                         ("GetPrivateProfileStringA", 37, 6))
        self.assertEqual(profile["paramTags"][0],
                         {"name": "lpApplicationName", "description": "the section"})
        header = shelf["header"]
        self.assertEqual(header["authors"], ["Mira Holt", "Tomas Berg"])
        self.assertEqual(header["notes"], ["Not safe for use from two threads."])
        self.assertEqual(header["copyright"], "2001 the Bookshelf team")
        self.assertEqual(header["line"], 2)

    def test_user_style_keeps_what_user_pages_show(self):
        names = [c["name"] for c in self.user["project"]["components"]]
        self.assertEqual(names, ["IShelfItem", "CBook", "CFormat", "ctlRating", "docWelcome"])
        self.assertEqual(self.user["project"]["references"], [])
        for c in self.user["project"]["components"]:
            self.assertEqual((c["constants"], c["declares"], c["controls"]), ([], [], []))
            self.assertTrue(all(p["scope"] == "Public" for p in c["procedures"]))
            self.assertTrue(all(v["scope"] == "Public" for v in c["variables"]))
        shelf_sources = component(self.developer, "CShelf")["eventSources"]
        self.assertEqual([(e["name"], e["line"]) for e in shelf_sources],
                         [("mCurrent", 22), ("mSpare", 23)])

    def test_text_is_unicode(self):
        self.assertIn("café", self.developer["project"]["description"])


if __name__ == "__main__":
    unittest.main()
