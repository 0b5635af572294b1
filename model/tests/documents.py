"""Shared by the tests of the project documents: the fixture projects, their
sources as an editor numbers their lines, and the schemas."""
import codecs
import json
import os
import re

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
SCHEMAS = os.path.join(ROOT, "model", "schema")
EXAMPLE = os.path.join(ROOT, "examples", "bookshelf", "Bookshelf.vbp")
# The environment of the command: under the sanitizers the interpreter runs
# with their runtimes preloaded, which the command carries itself already.
TOOL_ENV = {k: v for k, v in os.environ.items() if k != "LD_PRELOAD"}
FIXTURE_FOLDERS = ["tools/duzadediv6/tests/fixtures", "vbide/tests/fixtures",
                   "source/tests/fixtures"]


def projects():
    """The example project and every fixture project, sorted."""
    found = [EXAMPLE]
    for folder in FIXTURE_FOLDERS:
        for base, _, files in os.walk(os.path.join(ROOT, folder)):
            found += [os.path.join(base, f) for f in files if f.lower().endswith(".vbp")]
    return sorted(found)


def schema(name):
    with open(os.path.join(SCHEMAS, name + ".schema.json"), encoding="utf-8") as f:
        return json.load(f)


_lines = {}


def _same_value(error):
    """The five bytes that Windows-1252 leaves undefined keep their value, as
    the generator reads them."""
    undefined = error.object[error.start:error.end]
    return "".join(chr(b) for b in undefined), error.end


codecs.register_error("duz-same-value", _same_value)


def file_lines(path):
    """The lines of a source file, CR LF, LF and CR each ending one."""
    if path not in _lines:
        with open(path, "rb") as f:
            text = f.read().decode("cp1252", "duz-same-value")
        _lines[path] = re.split(r"\r\n|\r|\n", text)
    return _lines[path]


def line_of(path, number):
    lines = file_lines(path)
    assert 1 <= number <= len(lines), f"{path}: line {number} of {len(lines)}"
    return lines[number - 1]
