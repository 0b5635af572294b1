"""Projects written on Japanese, Chinese and Korean Windows: their project
files name components in a double-byte code page, while a checkout names the
files in UTF-8. With --codepage the files are found, the pages are named
after the real characters and declare their charset; without it the files
are still found and the command says which code page to pass; the pages'
text is the same bytes either way."""
import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(__file__))
import pages  # noqa: E402

TOOL = os.path.abspath(os.environ.get("DUZADEDIV6", "duzadediv6"))
HERE = os.path.dirname(os.path.abspath(__file__))
FIXTURES = os.path.join(HERE, "fixtures", "cjk")
CHROMIUM = shutil.which("chromium-headless-shell")

# folder, project file, code page, Python codec, charset declared, form,
# module, class, language
PROJECTS = [
    ("Japanese", "Jintori.vbp", 932, "cp932", "shift_jis", "表示", "共通", "得点", "Japanese"),
    ("Chinese", "Zhendi.vbp", 936, "gbk", "gbk", "主窗口", "工具", "分数", "Simplified Chinese"),
    ("Korean", "Ttang.vbp", 949, "cp949", "euc-kr", "메인", "도구", "점수", "Korean"),
    ("Taiwanese", "Zhendi.vbp", 950, "cp950", "big5", "主視窗", "工具", "分數", "Traditional Chinese"),
]


def single_byte(raw):
    """Bytes read one character a byte as Windows-1252 reads them; the five
    bytes it leaves undefined keep their value."""
    return "".join(bytes([b]).decode("cp1252", errors="ignore") or chr(b) for b in raw)


def files(folder):
    result = {}
    for name in sorted(os.listdir(folder)):
        with open(os.path.join(folder, name), "rb") as f:
            result[name] = f.read()
    return result


class DoubleByteProjects(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.mkdtemp(prefix="duzadediv6-cjk-")
        self.addCleanup(shutil.rmtree, self.tmp)

    def document(self, project, label, *options):
        out = os.path.join(self.tmp, label)
        done = subprocess.run([TOOL, "--quiet", "--out", out, *options, project],
                              capture_output=True, timeout=120)
        return done.returncode, done.stderr.decode(), out

    def test_with_the_code_page_files_are_found_and_pages_named_after_their_characters(self):
        for folder, vbp, number, codec, charset, form, module, cls, _ in PROJECTS:
            with self.subTest(folder):
                project = os.path.join(FIXTURES, folder, vbp)
                status, err, out = self.document(project, folder, "--codepage", str(number))
                self.assertEqual((status, err), (0, ""))
                stem = os.path.splitext(vbp)[0]
                self.assertEqual(sorted(pages.pages_of(os.listdir(out))), sorted(
                    [f"{stem}_prj_doc.htm", f"{form}_frm_doc.htm", f"{module}_mod_doc.htm",
                     f"{cls}_cls_doc.htm"]))
                self.assertEqual(pages.link_problems(out, codec), [])
                with open(os.path.join(out, f"{form}_frm_doc.htm"), "rb") as f:
                    lines = f.read().split(b"\r\n")
                self.assertEqual(lines[1:4], [
                    b"<head>",
                    f'<meta http-equiv="Content-Type" content="text/html; charset={charset}">'.encode(),
                    f"<title>Form {form}</title>".encode(codec)])
                # The page shows the form's file in the code page's bytes.
                path = os.path.join(FIXTURES, folder, form + ".frm")
                self.assertIn(path.encode(codec), b"\r\n".join(lines))

    def test_without_the_code_page_the_files_are_found_and_the_command_says_which_to_pass(self):
        for folder, vbp, number, codec, _, form, module, cls, language in PROJECTS:
            with self.subTest(folder):
                project = os.path.join(FIXTURES, folder, vbp)
                status, err, out = self.document(project, folder)
                self.assertEqual(status, 3)
                warnings = [line for line in err.splitlines() if "warning" in line]
                self.assertEqual(warnings, [
                    f"duzadediv6: warning: {project}:3: the file names of this project seem to be "
                    f"written in code page {number} ({language}): its files were found by reading "
                    f"them so; pass --codepage {number} to name the pages after them"])
                # Today's pages: named after the bytes read as Windows-1252.
                for name in (module, cls):
                    page = single_byte(name.encode(codec)) + ("_mod_doc.htm" if name == module
                                                              else "_cls_doc.htm")
                    self.assertIn(page, os.listdir(out))

    def test_the_pages_text_is_the_same_bytes_with_and_without_the_code_page(self):
        for folder, vbp, number, codec, _, _, module, cls, _ in PROJECTS:
            with self.subTest(folder):
                project = os.path.join(FIXTURES, folder, vbp)
                with_page = files(self.document(project, folder + "-cp", "--codepage",
                                                str(number))[2])
                without = files(self.document(project, folder)[2])
                fixture = os.path.join(FIXTURES, folder).encode()
                for name in (module, cls):
                    suffix = "_mod_doc.htm" if name == module else "_cls_doc.htm"
                    a = [line for line in with_page[name + suffix].split(b"\r\n")
                         if b"<meta " not in line and fixture not in line]
                    b = [line for line in without[single_byte(name.encode(codec)) + suffix]
                         .split(b"\r\n") if fixture not in line]
                    self.assertEqual(a, b, name)

    def test_another_double_byte_code_page_is_named_when_the_chosen_one_finds_nothing(self):
        project = os.path.join(FIXTURES, "Chinese", "Zhendi.vbp")
        status, err, _ = self.document(project, "wrong", "--codepage", "932")
        self.assertEqual(status, 3)
        self.assertIn("written in code page 936 (Simplified Chinese)", err)

    def test_the_json_document_holds_the_real_characters(self):
        for folder, vbp, number, _, _, form, module, cls, _ in PROJECTS:
            with self.subTest(folder):
                project = os.path.join(FIXTURES, folder, vbp)
                status, err, out = self.document(project, folder, "--codepage", str(number),
                                                 "--format", "json")
                self.assertEqual((status, err), (0, ""))
                stem = os.path.splitext(vbp)[0]
                with open(os.path.join(out, stem + "_prj.json"), encoding="utf-8") as f:
                    document = json.load(f)["project"]
                self.assertEqual([c["name"] for c in document["components"]], [form, module, cls])
                self.assertTrue(document["description"].endswith(": a game of taking ground"))
                self.assertEqual(document["components"][0]["file"],
                                 os.path.join(FIXTURES, folder, form + ".frm"))

    def test_the_python_module_gives_the_same_document(self):
        build = os.path.dirname(os.path.dirname(TOOL))
        project = os.path.join(FIXTURES, "Korean", "Ttang.vbp")
        out = self.document(project, "json", "--codepage", "949", "--format", "json")[2]
        with open(os.path.join(out, "Ttang_prj.json"), encoding="utf-8") as f:
            written = json.load(f)
        env = dict(os.environ, PYTHONPATH=os.path.join(build, "python"))
        if os.environ.get("DUZ_PYTHON_PRELOAD"):
            # A sanitized module needs its runtimes in the interpreter first.
            env.update(LD_PRELOAD=os.environ["DUZ_PYTHON_PRELOAD"], ASAN_OPTIONS="detect_leaks=0")
        done = subprocess.run(
            [sys.executable, "-c", "import duzadediv6, json, sys; "
             "print(json.dumps(duzadediv6.load_project(sys.argv[1], codepage=949)))", project],
            capture_output=True, timeout=120, env=env)
        self.assertEqual(done.returncode, 0, done.stderr.decode())
        self.assertEqual(json.loads(done.stdout), written)

    def test_the_wizard_takes_a_double_byte_code_page(self):
        out = os.path.join(self.tmp, "wizard")
        os.makedirs(out)
        script = ["click optStyle(0)", "key n", 'type txtAltDir "%s"' % out, "key n", "key n",
                  "key f"]
        env = dict(os.environ, XDG_CONFIG_HOME=os.path.join(self.tmp, "config"),
                   HOME=os.path.join(self.tmp, "home"))
        done = subprocess.run([TOOL, "wizard", "--script", "--codepage", "932",
                               os.path.join(FIXTURES, "Japanese", "Jintori.vbp")],
                              input="\n".join(script).encode() + b"\n", capture_output=True,
                              timeout=120, env=env)
        self.assertEqual((done.returncode, done.stderr), (0, b""))
        self.assertEqual(sorted(os.listdir(out)), sorted(
            ["Jintori_prj_doc.htm", "表示_frm_doc.htm", "共通_mod_doc.htm", "得点_cls_doc.htm"]))

    @unittest.skipUnless(CHROMIUM, "chromium-headless-shell is not installed")
    def test_a_browser_shows_the_real_characters_in_the_title(self):
        for folder, vbp, number, _, _, form, _, _, _ in PROJECTS:
            with self.subTest(folder):
                project = os.path.join(FIXTURES, folder, vbp)
                out = self.document(project, folder, "--codepage", str(number))[2]
                page = os.path.join(out, f"{form}_frm_doc.htm")
                done = subprocess.run(
                    [CHROMIUM, "--no-sandbox", "--disable-gpu", "--no-first-run",
                     "--disable-background-networking", "--disable-component-update",
                     "--disable-sync", f"--user-data-dir={os.path.join(self.tmp, 'profile')}",
                     "--dump-dom", "file://" + page], capture_output=True, timeout=120)
                self.assertIn(f"<title>Form {form}</title>", done.stdout.decode())


if __name__ == "__main__":
    unittest.main()
