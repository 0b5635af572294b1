"""Reading generated pages: their links and anchors, and whether their elements close."""
import html.parser
import os

# Elements that every page opens and closes in pairs. A paragraph of the
# project page and list items are left open by design, so p and li are not
# counted.
PAIRED = {"html", "head", "title", "body", "font", "table", "tr", "td", "h2", "blockquote",
          "center", "small", "ul", "ol", "a", "code", "b"}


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
        if tag == "a":
            if "name" in attrs:
                self.anchors.add(attrs["name"])
            self._href = attrs.get("href")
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
    """The parsed page; its bytes are read in the pages' code page."""
    with open(path, "rb") as f:
        text = f.read().decode(encoding)
    parser = PageParser()
    parser.feed(text)
    parser.close()
    for tag, (line, _) in parser.open:
        parser.problems.append(f"<{tag}> of line {line} is never closed")
    return parser


def link_problems(folder, encoding="cp1252"):
    """Links of the pages in folder that lead nowhere. Links between pages must
    name a page that was written; links inside a page an anchor on it, except
    the "[events]" link of a variable whose events have no handler."""
    problems = []
    for name in sorted(os.listdir(folder)):
        page = parse(os.path.join(folder, name), encoding)
        for href, text in page.links:
            if href.startswith("#"):
                if href[1:] not in page.anchors and text != "[events]":
                    problems.append(f"{name}: {href} names no anchor")
            elif not os.path.isfile(os.path.join(folder, href)):
                problems.append(f"{name}: {href} names no page")
    return problems
