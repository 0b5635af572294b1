"""Everything that the example project's pages show, its names, descriptions
and definitions, is in its document with the same text, and the document
lists exactly the components and members that the pages list."""
import os
import re
import subprocess
import tempfile
import unittest
import warnings

import duzadediv6
from documents import EXAMPLE, TOOL_ENV

TOOL = os.environ["DUZADEDIV6"]
NBSP8 = "&nbsp;" * 8
PROPERTY_FIELDS = {"FileName": "fileName", "BuildFileName": "buildFileName",
                   "HelpFile": "helpFile", "Startmode": "startMode", "Type": "type",
                   "CompatibleOLEServer": "compatibleServer"}


def page_lines(path):
    with open(path, "rb") as f:
        return [line.lstrip("\t") for line in f.read().decode("cp1252").split("\r\n")]


def code_cells(lines, i):
    """The texts of the "<td><code>...</code></td>" cells of the row that starts at i."""
    cells = []
    while lines[i] != "</tr>":
        m = re.fullmatch(r'<td><code>(.*?)</code>(?: <a href="#evtVar_[^"]*">\[events\]</a>)?</td>',
                         lines[i])
        if m:
            cells.append(m.group(1))
        i += 1
    return cells


class PageWalk(unittest.TestCase):
    def test_pages_show_what_the_document_holds(self):
        for style in ("developer", "user"):
            with self.subTest(style=style), tempfile.TemporaryDirectory() as out:
                subprocess.run([TOOL, "--quiet", "--no-site", "--style", style, "--out", out, EXAMPLE],
                               check=True, stdout=subprocess.DEVNULL, env=TOOL_ENV)
                with warnings.catch_warnings():
                    warnings.simplefilter("ignore")
                    document = duzadediv6.load_project(EXAMPLE, style=style)
                project = document["project"]
                pages = sorted(os.listdir(out))
                self.assertEqual(
                    sorted(p for p in pages if not p.endswith("_prj_doc.htm")),
                    sorted(f"{c['name']}_{self.prefix(c)}_doc.htm" for c in project["components"]))
                for page in pages:
                    lines = page_lines(os.path.join(out, page))
                    if page.endswith("_prj_doc.htm"):
                        self.check_project_page(lines, project, style)
                    else:
                        name = page.rsplit("_", 2)[0]
                        c = next(c for c in project["components"] if c["name"] == name)
                        with self.subTest(page=page):
                            self.check_component_page(lines, c, project, style)

    @staticmethod
    def prefix(c):
        return {"form": "frm", "mdiForm": "frm", "msForm": "frm", "module": "mod", "class": "cls",
                "userDocument": "doc", "userControl": "ctl", "propertyPage": "ppg"}[c["kind"]]

    def check_project_page(self, lines, project, style):
        h2 = lines.index("<h2>")
        self.assertEqual(lines[h2 + 4] if style == "developer" else lines[h2 + 1], project["name"])
        components = {c["name"]: c for c in project["components"]}
        listed = []
        section = None
        for i, line in enumerate(lines):
            if m := re.fullmatch(r"<blockquote>(.*)</blockquote>", line):
                self.assertEqual(m.group(1), project["description"])
            if line == "Developer Documentation<br>":
                self.assertEqual(lines[i + 1], project["fileName"])
            if m := re.fullmatch(r'<font size="\+1">(.*)</font>', line):
                section = m.group(1)
            if m := re.fullmatch(r'<a href="(.*)_(\w+)_doc\.htm">(.*)</a>', line):
                self.assertEqual(m.group(1), m.group(3))
                desc = components[m.group(3)]["header"]["descShort"]
                shown = lines[i + 3]
                self.assertEqual(shown, f"<font size=-1>{NBSP8}{desc}</font>" if desc else "&nbsp;")
                listed.append(m.group(3))
            m = re.fullmatch(r"<td>(\w+)</td>", line)
            if section == "Properties Summary" and m and m.group(1) in PROPERTY_FIELDS:
                value = project[PROPERTY_FIELDS[m.group(1)]]
                self.assertEqual(lines[i + 1], f"<td>{value if value != '' else '&nbsp;'}</td>")
            if section == "References Summary" and line == "<tr>":
                name, description, version = (re.fullmatch(r"<td>(.*)</td>", lines[i + k]).group(1)
                                              for k in (1, 2, 3))
                self.assertIn(f"{name}|{description}|{version}",
                              [f"{r['name']}|{r['description']}|{r['major']}.{r['minor']}"
                               for r in project["references"]])
        self.assertEqual(sorted(listed), sorted(components))

    def check_component_page(self, lines, c, project, style):
        header = c["header"]
        procedures = {p["anchor"]: p for p in c["procedures"]}
        h2 = lines.index("<h2>")
        self.assertEqual(lines[h2 + 2], project["name"])
        self.assertTrue(lines[h2 + 5].endswith(" " + c["name"]))
        section = None
        detail = None  # the procedure whose detail block is being read
        shown = {"variables": [], "constants": [], "declares": [], "details": [], "revisions": []}
        for i, line in enumerate(lines):
            if line == "</h2>" and lines[i + 1] == "<blockquote>" and lines[i + 2] != "<small>":
                self.assertEqual(lines[i + 2], header["descShort"])
            if line == "Developer Documentation<br>":
                self.assertEqual(lines[i + 1], c["file"])
            if m := re.fullmatch(r"<b>Description:</b><br>(?!<font)(.*)", line):
                self.assertEqual(m.group(1), header["descLong"])
            if line == "<b>Author:</b><br>":
                self.assertEqual(lines[i + 1], ", ".join(header["authors"]))
            if m := re.fullmatch(r"<li>(.*)", line):
                shown["revisions"].append(m.group(1))
            if m := re.fullmatch(r'<font size="\+1">(.*)</font>', line):
                # The variables table has a title row for each scope.
                if not (section == "Variables" and m.group(1) in ("Global", "Public", "Private")):
                    section = m.group(1)
            if line == "<tr>" and section in ("Variables", "Module Constants", "Imported Methods"):
                shown[{"Variables": "variables", "Module Constants": "constants",
                       "Imported Methods": "declares"}[section]].append(code_cells(lines, i))
            if m := re.fullmatch(r'<a href="#(.*)"><code>(.*) </code></a>', line):
                p = procedures[m.group(1)]
                cut = len(p["owner"]) + 1 if p["owner"] else 0
                self.assertEqual(m.group(2), p["name"][cut:])
                self.assertEqual(lines[i + 3], f"<code>{p['definition']}</code>")
                if p["descShort"]:
                    self.assertEqual(lines[i + 4], f"<br><font size=-1>{NBSP8}{p['descShort']}</font>")
            if m := re.fullmatch(r'<a name="(.*)"><font size="\+1">(.*) </font></a><br>', line):
                detail = procedures[m.group(1)]
                self.assertEqual(m.group(2), detail["name"])
                shown["details"].append(detail["anchor"])
                params = []
            if detail is None:
                continue
            if line == "</blockquote>":
                self.assertEqual(params, [[t["name"], t["description"]] for t in detail["paramTags"]])
                detail = None
            elif m := re.fullmatch(r"<font size=-1>(.*)</font>", line):
                self.assertEqual(m.group(1), detail["descShort"])
            elif m := re.fullmatch(r"<b>Description:</b><br><font size=-1>(.*)</font>", line):
                self.assertEqual(m.group(1), detail["descLong"])
            elif m := re.fullmatch(r"<b>Definition:</b><br><code>(.*)</code><br>", line):
                self.assertEqual(m.group(1), detail["definition"])
            elif m := re.fullmatch(r"<b>Returns:</b><br><font size=-1>(.*)</font>", line):
                self.assertEqual(m.group(1), detail["returns"])
            elif line == '<td valign="top" align="left">':
                params.append([lines[i + 1], lines[i + 4]])

        self.assertEqual(shown["revisions"], header["revisions"])
        self.assertEqual(sorted(shown["details"]), sorted(procedures))
        self.assertEqual(shown["variables"], [[v["name"], v["type"]] for v in sorted(
            c["variables"], key=lambda v: ["Global", "Public", "Private"].index(v["scope"]))])
        self.assertEqual(shown["constants"],
                         [[k["name"], k["value"], k["type"], k["scope"]] for k in c["constants"]])
        self.assertEqual(shown["declares"],
                         [[d["name"], d["alias"], d["definition"], d["library"]] for d in c["declares"]])


if __name__ == "__main__":
    unittest.main()
