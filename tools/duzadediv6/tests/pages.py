"""Reading generated pages: their links and anchors, and whether their elements close.

The component and project pages are in the pages' code page; the files that
the run writes beside them (the start page, the dependency graph and its page,
the index data) are UTF-8, and their links are percent-encoded."""
import html.parser
import json
import os
import urllib.parse
import xml.etree.ElementTree

# Elements that every page opens and closes in pairs. A paragraph of the
# project page and list items are left open by design, so p and li are not
# counted.
PAIRED = {"html", "head", "title", "body", "font", "table", "tr", "td", "h2", "blockquote",
          "center", "small", "ul", "ol", "a", "code", "b"}

# The files written beside the pages, and the index data's variable.
SITE_FILES = {"index.htm", "index-data.js", "search.js", "dependencies.htm", "dependencies.svg"}
INDEX_DATA = "var duzadediv6Index = "
XLINK = "{http://www.w3.org/1999/xlink}href"


def pages_of(names):
    """The names that are pages of components and projects, not files of the site."""
    return [name for name in names if name not in SITE_FILES]


class PageParser(html.parser.HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.links = []      # (href, text of the link)
        self.anchors = set()
        self.problems = []
        self.open = []
        self._href = None
        self._text = ""

    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        if "id" in attrs:
            self.anchors.add(attrs["id"])
        if tag == "a":
            if "name" in attrs:
                self.anchors.add(attrs["name"])
            self._href = attrs.get("href") or attrs.get("xlink:href")
            self._text = ""
        if tag in PAIRED:
            self.open.append((tag, self.getpos()))

    def handle_endtag(self, tag):
        if tag == "a" and self._href is not None:
            self.links.append((self._href, self._text))
            self._href = None
        if tag not in PAIRED:
            return
        if not self.open or self.open[-1][0] != tag:
            self.problems.append(f"</{tag}> at line {self.getpos()[0]} closes {self.open[-1:]}")
            return
        self.open.pop()

    def handle_data(self, data):
        if self._href is not None:
            self._text += data


def parse(path, encoding="cp1252"):
    """The parsed page; its bytes are read in the pages' code page, or as
    UTF-8 when the page says so."""
    with open(path, "rb") as f:
        data = f.read()
    utf8 = b'<meta charset="utf-8">' in data[:400]
    parser = PageParser()
    parser.feed(data.decode("utf-8" if utf8 else encoding))
    parser.close()
    for tag, (line, _) in parser.open:
        parser.problems.append(f"<{tag}> of line {line} is never closed")
    return parser


def svg_links(path):
    """The links of an SVG file."""
    root = xml.etree.ElementTree.parse(path).getroot()
    return [(e.get(XLINK) or e.get("href"), "") for e in root.iter()
            if e.tag.endswith("}a") and (e.get(XLINK) or e.get("href"))]


def index_data_links(path):
    """The links of the start page's index data."""
    with open(path, encoding="utf-8") as f:
        text = f.read()
    start = text.index(INDEX_DATA) + len(INDEX_DATA)
    data = json.loads(text[start:text.rindex(";")])
    links = [(c[1], c[0]) for c in data["components"]]
    for member in data["members"]:
        links.append((member[5], member[0]))
        links += [(href, name) for name, href in member[6]]
    return links


def link_problems(folder, encoding="cp1252"):
    """Links of the files in folder that lead nowhere. Links between pages
    must name a file that was written, and an anchor on it when they name
    one; links inside a page an anchor on it, except the "[events]" link of a
    variable whose events have no handler. The pages are read in encoding."""
    problems = []
    parsed = {}

    def page(name):
        if name not in parsed:
            parsed[name] = parse(os.path.join(folder, name), encoding)
        return parsed[name]

    for name in sorted(os.listdir(folder)):
        path = os.path.join(folder, name)
        if name.endswith(".htm"):
            links = page(name).links
        elif name.endswith(".svg"):
            links = svg_links(path)
        elif name == "index-data.js":
            links = index_data_links(path)
        else:
            continue
        # The site's links are percent-encoded; the pages' are not.
        encoded = name in SITE_FILES
        for href, text in links:
            target, _, anchor = href.partition("#")
            if encoded:
                target, anchor = urllib.parse.unquote(target), urllib.parse.unquote(anchor)
            if not target:
                if anchor not in page(name).anchors and text != "[events]":
                    problems.append(f"{name}: {href} names no anchor")
            elif not os.path.isfile(os.path.join(folder, target)):
                problems.append(f"{name}: {href} names no page")
            elif anchor and target.endswith(".htm") and anchor not in page(target).anchors:
                problems.append(f"{name}: {href} names no anchor on {target}")
    return problems
