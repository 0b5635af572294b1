"""The start page and the dependency graph as a person sees them, in headless
Chromium: the example's start page opened from disk, a member found by typing
into the search box, index links followed to their anchors, a node drawn for
every component; and a project whose descriptions try to inject markup and
scripts, which show as text and run nothing. Screenshots of the start page
and of the graph go to the build folder ($DUZ_SCREENSHOTS)."""
import json
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(__file__))
import browser  # noqa: E402

TOOL = os.path.abspath(os.environ.get("DUZADEDIV6", "duzadediv6"))
HERE = os.path.dirname(os.path.abspath(__file__))
EXAMPLE = os.path.normpath(os.path.join(HERE, "..", "..", "..", "examples", "bookshelf", "Bookshelf.vbp"))
HOSTILE = os.path.join(HERE, "fixtures", "site", "Site.vbp")
SCREENSHOTS = os.environ.get("DUZ_SCREENSHOTS")
PROGRAM = browser.find()
NO_BROWSER = "no headless Chromium: chromium-headless-shell is not installed (scripts/deps.sh installs it)"
NO_DOT = "Graphviz's dot is not installed (scripts/deps.sh installs it), so there is no graph"

# What the hostile fixture's descriptions say, as they must show.
COMPONENT_TEXT = "</script><script>window.pwned = 1</script> \"double\" 'single' <b>bold</b>"
PROCEDURE_TEXT = "<img src=x onerror=\"window.pwned = 2\"> & </textarea><b>bold</b>"

# Reads the shown results of the search: name, kind, component, description.
RESULTS = """Array.from(document.querySelectorAll('#search-results li')).map(function (li) {
  return [li.querySelector('a.name').textContent, li.querySelector('.kind').textContent,
          li.querySelector('.where a').textContent,
          li.querySelector('.desc') ? li.querySelector('.desc').textContent : ''];
})"""
# The rows of the A-Z index: name, component, description.
INDEX = """Array.from(document.querySelectorAll('#members tr')).map(function (tr) {
  return [tr.cells[0].querySelector('a').textContent, tr.cells[2].querySelector('a').textContent,
          tr.cells[3].textContent];
})"""
# The nodes of the graph: label and link.
NODES = """Array.from(document.querySelectorAll('#graph svg g.node')).map(function (g) {
  var a = g.querySelector('a');
  return [g.querySelector('text').textContent,
          a.getAttribute('href') || a.getAttributeNS('http://www.w3.org/1999/xlink', 'href')];
})"""


def document(project, out):
    done = subprocess.run([TOOL, "--quiet", "--out", out, project], capture_output=True, timeout=120)
    if done.returncode != 0:
        raise AssertionError(done.stderr.decode())
    return done.stdout.decode().splitlines()


def url(folder, name):
    return pathlib.Path(folder, name).as_uri()


@unittest.skipIf(PROGRAM is None, NO_BROWSER)
class SiteInBrowser(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.mkdtemp(prefix="duzadediv6-site-")
        cls.example = os.path.join(cls.tmp, "example")
        cls.printed = document(EXAMPLE, cls.example)
        with open(os.path.join(cls.example, "index-data.js"), encoding="utf-8") as f:
            text = f.read()
        cls.data = json.loads(text[text.index("{"):text.rindex(";")])
        cls.browser = browser.Browser(PROGRAM)
        cls.shots = SCREENSHOTS or cls.tmp
        os.makedirs(cls.shots, exist_ok=True)

    @classmethod
    def tearDownClass(cls):
        cls.browser.close()
        shutil.rmtree(cls.tmp)

    def open(self, folder, name):
        page = self.browser.page()
        page.open(url(folder, name))
        return page

    def search(self, page, text):
        page.evaluate("document.getElementById('search').focus()")
        page.evaluate("document.getElementById('search').value = ''")
        page.type(text)
        return page.evaluate(RESULTS)

    def test_the_command_prints_the_start_page_last(self):
        self.assertEqual(self.printed[-1], os.path.join(self.example, "index.htm"))

    def test_typing_a_member_name_finds_its_entries(self):
        page = self.open(self.example, "index.htm")
        page.screenshot(os.path.join(self.shots, "start-page.png"))
        everything = page.evaluate(INDEX)
        self.assertEqual(len(everything), len(self.data["members"]))
        found = self.search(page, "tiTLe")
        page.screenshot(os.path.join(self.shots, "start-page-search.png"))
        shown = {(name, component) for name, _, component, _ in found}
        for entry in (("Title", "CBook"), ("FormatTitle", "modShelf"), ("APP_TITLE", "modShelf")):
            self.assertIn(entry, shown)
        # Exactly the members whose name or description holds the text.
        expected = {(name, component) for name, component, description in everything
                    if "title" in (name + "\n" + description).lower()}
        self.assertEqual(shown, expected)
        self.assertEqual(page.evaluate("document.getElementById('members').offsetParent"), None)
        self.assertIn("members match", page.evaluate("document.getElementById('search-status').textContent"))
        self.assertEqual(self.search(page, "no such member at all"), [])

    def test_index_links_lead_to_the_members_anchor(self):
        for query, selector, page_name, anchor in (
                ("lend", "#search-results a.name", "CBook_cls_doc.htm", "Lend"),
                (None, "#members .accessors a[href$='#Title_let']", "CBook_cls_doc.htm", "Title_let")):
            with self.subTest(anchor=anchor):
                page = self.open(self.example, "index.htm")
                if query:
                    self.search(page, query)
                page.click(selector)
                where = page.evaluate("[location.pathname, decodeURIComponent(location.hash)]")
                self.assertTrue(where[0].endswith("/" + page_name), where)
                self.assertEqual(where[1], "#" + anchor)
                # The anchor is at the top of the window, unless the page ends first.
                place = page.evaluate(
                    f"(function () {{ var a = document.getElementsByName({json.dumps(anchor)});"
                    "return [a.length, a.length ? a[0].getBoundingClientRect().top : null,"
                    "window.scrollY, document.documentElement.scrollHeight - window.innerHeight]; })()")
                self.assertEqual(place[0], 1, place)
                self.assertTrue(abs(place[1]) < 2 or place[2] >= place[3] - 1, place)

    @unittest.skipIf(shutil.which("dot") is None, NO_DOT)
    def test_the_graph_has_a_node_for_every_component(self):
        page = self.open(self.example, "dependencies.htm")
        nodes = page.evaluate(NODES)
        components = {c[0]: c[1] for c in self.data["components"]}
        self.assertEqual(len(nodes), len(components))
        self.assertEqual(dict(nodes), components)
        edges = page.evaluate("Array.from(document.querySelectorAll('#graph g.edge'))"
                              ".map(function (g) { return g.getAttribute('class'); })")
        self.assertIn("edge dep-implements", edges)
        self.assertIn("edge dep-typed", edges)
        page.evaluate("document.getElementById('graph').scrollIntoView()")
        page.screenshot(os.path.join(self.shots, "dependencies.png"), full=True)
        # The file of its own holds the same nodes.
        svg = page.browser.page()
        svg.open(url(self.example, "dependencies.svg"))
        self.assertEqual(svg.evaluate("document.querySelectorAll('g.node').length"), len(components))

    def test_a_large_index_shows_a_letter_at_a_time(self):
        source = os.path.join(self.tmp, "large")
        os.makedirs(source)
        subs = "".join(f"Public Sub {letter}{n:04}()\nEnd Sub\n" for letter in "AB" for n in range(1600))
        for name, text in (("Large.vbp", 'Type=Exe\nModule=modMany; modMany.bas\nName="Large"\n'),
                           ("modMany.bas", 'Attribute VB_Name = "modMany"\n' + subs)):
            with open(os.path.join(source, name), "wb") as f:
                f.write(text.replace("\n", "\r\n").encode("cp1252"))
        out = os.path.join(self.tmp, "large-out")
        document(os.path.join(source, "Large.vbp"), out)
        page = self.open(out, "index.htm")
        rows = page.evaluate(INDEX)
        self.assertEqual(len(rows), 1600)
        self.assertTrue(all(name.startswith("A") for name, _, _ in rows))
        page.evaluate("document.querySelector('#letters a[href=\"#letter-2\"]').click()")
        rows = page.evaluate(INDEX)
        self.assertEqual((len(rows), rows[0][0], rows[-1][0]), (1600, "B0000", "B1599"))
        self.assertEqual(page.evaluate("document.querySelector('#letters a[aria-current]').textContent"), "B")
        self.assertEqual(len(self.search(page, "a15")), 100)

    def test_hostile_descriptions_show_as_text_and_run_nothing(self):
        out = os.path.join(self.tmp, "hostile")
        document(HOSTILE, out)
        page = self.open(out, "index.htm")
        listed = page.evaluate("Array.from(document.querySelectorAll('#components li')).map("
                               "function (li) { var d = li.querySelector('.desc');"
                               "return [li.querySelector('a').textContent, d ? d.textContent : '']; })")
        self.assertIn(["modHostile", COMPONENT_TEXT], listed)
        index = page.evaluate(INDEX)
        self.assertIn(["Danger", "modHostile", PROCEDURE_TEXT], index)
        for query in ("danger", "<b>", "onerror=\""):
            with self.subTest(query=query):
                found = self.search(page, query)
                self.assertIn(["Danger", "Sub", "modHostile", PROCEDURE_TEXT], found)
        self.assertIsNone(page.evaluate("window.pwned"))
        self.assertEqual(page.evaluate("document.querySelectorAll('main b, main img, main i').length"), 0)
        self.assertEqual(page.evaluate("document.scripts.length"), 2)
        self.assertEqual(page.events("Page.javascriptDialogOpening"), [])

        graph = self.open(out, "dependencies.htm")
        self.assertIsNone(graph.evaluate("window.pwned"))
        if shutil.which("dot"):
            classes = graph.evaluate("Array.from(document.querySelectorAll('#graph g.edge'))"
                                     ".map(function (g) { return g.getAttribute('class'); })")
            self.assertEqual(sorted(set(classes)),
                             ["edge dep-holds", "edge dep-implements", "edge dep-typed"])
            tips = graph.evaluate("Array.from(document.querySelectorAll('#graph g.node a'))"
                                  ".map(function (a) { return a.getAttributeNS("
                                  "'http://www.w3.org/1999/xlink', 'title'); })")
            self.assertIn("Module modHostile: " + COMPONENT_TEXT, tips)


if __name__ == "__main__":
    unittest.main()
