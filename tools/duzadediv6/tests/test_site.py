"""The files the command writes beside the pages: the start page, the index
data and search script, the dependency graph and its page. They come with
every run unless --no-site, their links all resolve, a group gets one start
page, and a missing or failing Graphviz leaves the graph out with a word on
why while everything else is written."""
import os
import shutil
import stat
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(__file__))
import pages  # noqa: E402

TOOL = os.path.abspath(os.environ.get("DUZADEDIV6", "duzadediv6"))
HERE = os.path.dirname(os.path.abspath(__file__))
EXAMPLE = os.path.normpath(os.path.join(HERE, "..", "..", "..", "examples", "bookshelf", "Bookshelf.vbp"))
FIXTURES = os.path.join(HERE, "fixtures")
SITE = os.path.join(FIXTURES, "site", "Site.vbp")
GROUP = os.path.join(FIXTURES, "group", "Shelves.vbg")
PATHS = os.path.join(FIXTURES, "realworld", "\u590d\u4ef6 \u041f\u0440\u043e\u0435\u043a\u0442", "Paths.vbp")
HAS_DOT = shutil.which("dot") is not None
SANITIZED = os.environ.get("DUZ_SANITIZED") == "1"


def huge_pages_offered():
    try:
        with open("/sys/kernel/mm/transparent_hugepage/enabled") as f:
            return "[never]" not in f.read()
    except OSError:
        return False


def read(path):
    with open(path, "rb") as f:
        return f.read()


class Site(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.mkdtemp(prefix="duzadediv6-site-")
        self.addCleanup(shutil.rmtree, self.tmp)

    def run_tool(self, *args, env=None):
        done = subprocess.run([TOOL, *args], capture_output=True, timeout=120, env=env)
        return done.returncode, done.stdout.decode(), done.stderr.decode()

    def out(self, name="out"):
        return os.path.join(self.tmp, name)

    def fake_dot(self, script):
        """A PATH whose first dot is the shell script given."""
        folder = os.path.join(self.tmp, "bin")
        os.makedirs(folder, exist_ok=True)
        dot = os.path.join(folder, "dot")
        with open(dot, "w") as f:
            f.write("#!/bin/sh\n" + script)
        os.chmod(dot, stat.S_IRWXU)
        env = dict(os.environ)
        env["PATH"] = folder + os.pathsep + os.environ.get("PATH", "")
        return env

    def test_every_run_writes_the_site_and_prints_the_start_page_last(self):
        for project, style in ((EXAMPLE, "developer"), (EXAMPLE, "user"), (SITE, "developer"),
                               (PATHS, "developer")):
            with self.subTest(project=os.path.basename(project), style=style):
                out = self.out(os.path.basename(project) + style)
                code, stdout, err = self.run_tool("--quiet", "--style", style, "--out", out, project)
                self.assertEqual(code, 0, err)
                printed = stdout.splitlines()
                self.assertEqual(len(printed), 2, stdout)
                self.assertTrue(printed[0].endswith("_prj_doc.htm"), stdout)
                self.assertEqual(printed[1], os.path.join(out, "index.htm"))
                written = set(os.listdir(out))
                expected = pages.SITE_FILES if HAS_DOT else pages.SITE_FILES - {"dependencies.svg"}
                self.assertLessEqual(expected, written)
                self.assertEqual(pages.link_problems(out), [])
                for name in ("index.htm", "dependencies.htm"):
                    self.assertEqual(pages.parse(os.path.join(out, name)).problems, [], name)

    def test_no_site_writes_the_pages_alone(self):
        with_site, alone = self.out("with"), self.out("alone")
        self.assertEqual(self.run_tool("--quiet", "--out", with_site, EXAMPLE)[0], 0)
        code, stdout, _ = self.run_tool("--quiet", "--no-site", "--out", alone, EXAMPLE)
        self.assertEqual((code, stdout), (0, os.path.join(alone, "Bookshelf_prj_doc.htm") + "\n"))
        self.assertEqual(sorted(os.listdir(alone)), sorted(pages.pages_of(os.listdir(with_site))))
        for name in os.listdir(alone):
            self.assertEqual(read(os.path.join(alone, name)), read(os.path.join(with_site, name)), name)

    def test_json_alone_writes_no_site_and_both_formats_share_one_run(self):
        only, both = self.out("json"), self.out("both")
        code, stdout, _ = self.run_tool("--quiet", "--format", "json", "--out", only, EXAMPLE)
        self.assertEqual((code, os.listdir(only)), (0, ["Bookshelf_prj.json"]))
        code, stdout, _ = self.run_tool("--quiet", "--format", "html,json", "--out", both, EXAMPLE)
        self.assertEqual(code, 0)
        self.assertEqual(stdout.splitlines()[-2:], [os.path.join(both, "Bookshelf_prj.json"),
                                                    os.path.join(both, "index.htm")])

    def test_a_group_gets_one_start_page_over_its_projects(self):
        out = self.out()
        code, stdout, err = self.run_tool("--quiet", "--out", out, GROUP)
        # The group's second project is refused a page that the first one wrote.
        self.assertEqual(code, 3, err)
        self.assertEqual(stdout.splitlines()[-1], os.path.join(out, "index.htm"))
        start = read(os.path.join(out, "index.htm")).decode()
        self.assertIn("<title>Shelves – documentation</title>", start)
        for link in ('href="Library_prj_doc.htm"', 'href="Viewer_prj_doc.htm"',
                     'href="modLibrary_mod_doc.htm"', 'href="modViewer_mod_doc.htm"'):
            self.assertIn(link, start)
        # The refused component is not listed; the one whose page it is, once.
        self.assertEqual(start.count('href="modCommon_mod_doc.htm" class="mono"'), 1)
        self.assertIn("the Library project carries", start)
        self.assertNotIn("the Viewer project carries", start)
        self.assertEqual(pages.link_problems(out), [])

    def test_without_graphviz_the_graph_page_says_how_to_install_it(self):
        out = self.out()
        env = dict(os.environ)
        env["PATH"] = os.path.join(self.tmp, "nothing")
        code, stdout, err = self.run_tool("--out", out, EXAMPLE, env=env)
        self.assertEqual(code, 0, err)
        self.assertIn("Graphviz's dot program was not found", err)
        self.assertNotIn("dependencies.svg", os.listdir(out))
        page = read(os.path.join(out, "dependencies.htm")).decode()
        self.assertIn("apt-get install graphviz", page)
        self.assertIn(">CBook</a></td><td>implements</td>", page)
        self.assertEqual(pages.link_problems(out), [])
        # Quietly, without the note.
        self.assertEqual(self.run_tool("--quiet", "--out", out, EXAMPLE, env=env)[2], "")

    def test_a_failing_graphviz_leaves_the_graph_out_and_says_so(self):
        for script, said in (("echo 'Error: syntax error in line 1' >&2\nexit 1\n",
                              "dot failed with exit status 1: Error: syntax error in line 1"),
                             ("cat >/dev/null\necho nothing\n", "dot gave no SVG"),
                             ("kill -9 $$\n", "dot was ended by signal 9")):
            with self.subTest(said=said):
                out = self.out(str(len(said)))
                code, stdout, err = self.run_tool("--quiet", "--out", out, EXAMPLE,
                                                  env=self.fake_dot(script))
                self.assertEqual(code, 3, err)
                self.assertIn("the dependency graph was left out: " + said, err)
                self.assertEqual(stdout.splitlines()[-1], os.path.join(out, "index.htm"))
                self.assertNotIn("dependencies.svg", os.listdir(out))
                self.assertIn(said.replace("'", "&#39;"),
                              read(os.path.join(out, "dependencies.htm")).decode())

    def test_a_graph_that_dot_answers_early_is_taken_whole(self):
        # A dot that answers before it has read its input must not stop the run.
        svg = '<svg xmlns="http://www.w3.org/2000/svg"><g class="node"></g></svg>'
        out = self.out()
        code, _, err = self.run_tool("--quiet", "--out", out, EXAMPLE,
                                     env=self.fake_dot(f"echo '{svg}'\nexec 0<&-\n"))
        self.assertEqual(code, 0, err)
        self.assertEqual(read(os.path.join(out, "dependencies.svg")).decode().strip(), svg)

    def test_dot_is_started_once_for_the_graph_and_not_without_a_site(self):
        # dot is started before the graph is made and then given it whole.
        log = os.path.join(self.tmp, "dot.log")
        svg = '<svg xmlns="http://www.w3.org/2000/svg"></svg>'
        env = self.fake_dot(f"echo started >>'{log}'\ncat >>'{log}'\necho '{svg}'\n")
        for options, drawn in ((["--jobs", "1"], True), (["--jobs", "3"], True),
                               (["--no-site"], False), (["--format", "json"], False)):
            with self.subTest(options=options):
                if os.path.exists(log):
                    os.remove(log)
                out = self.out("-".join(options))
                code, _, err = self.run_tool("--quiet", *options, "--out", out, EXAMPLE, env=env)
                self.assertEqual(code, 0, err)
                said = read(log).decode().splitlines() if os.path.exists(log) else []
                if drawn:
                    self.assertEqual(said.count("started"), 1, said)
                    self.assertEqual((said[0], said[1][:7], said[-1]), ("started", "digraph", "}"))
                    self.assertEqual(read(os.path.join(out, "dependencies.svg")).decode().strip(), svg)
                else:
                    self.assertEqual(said, [])

    def test_a_project_page_that_could_not_be_written_is_not_linked(self):
        # The site is made while the pages are written, or after them with
        # one thread; either way it learns of the failure before it is written.
        sites = []
        for jobs in ("1", "2"):
            with self.subTest(jobs=jobs):
                out = self.out(jobs)
                os.makedirs(os.path.join(out, "Bookshelf_prj_doc.htm"))
                code, stdout, err = self.run_tool("--quiet", "--jobs", jobs, "--out", out, EXAMPLE)
                self.assertEqual(code, 3, err)
                self.assertIn("a folder stands in the page's place", err)
                self.assertEqual(stdout, os.path.join(out, "index.htm") + "\n")
                start = read(os.path.join(out, "index.htm")).decode()
                self.assertNotIn("Bookshelf_prj_doc.htm", start)
                self.assertIn('href="CBook_cls_doc.htm"', start)
                sites.append({name: read(os.path.join(out, name)) for name in pages.SITE_FILES
                              if os.path.exists(os.path.join(out, name))})
        self.assertEqual(sites[0], sites[1])

    def test_a_site_file_that_cannot_be_written_fails_the_run(self):
        out = self.out()
        os.makedirs(os.path.join(out, "index.htm"))
        code, stdout, err = self.run_tool("--quiet", "--out", out, EXAMPLE)
        self.assertEqual(code, 1)
        self.assertIn("index.htm", err)
        self.assertEqual(stdout, os.path.join(out, "Bookshelf_prj_doc.htm") + "\n")

    def test_programs_the_run_starts_see_the_users_environment(self):
        # The run starts itself again with the allocator on huge pages; dot,
        # which it starts, must get the environment the user gave the run.
        script = ('env > "$0.env"\n'
                  'tr "\\0" "\\n" < /proc/$PPID/environ > "$0.run-env"\n'
                  'cat >/dev/null\necho \'<svg xmlns="http://www.w3.org/2000/svg"></svg>\'\n')
        marker = "DUZADEDIV6_TUNABLES_WERE="
        for tunables, restarts in ((None, True), ("", True),
                                   ("glibc.malloc.tcache_count=7", True),
                                   ("glibc.malloc.hugetlb=0", False)):
            with self.subTest(tunables=tunables):
                env = self.fake_dot(script)
                env.pop("GLIBC_TUNABLES", None)
                if tunables is not None:
                    env["GLIBC_TUNABLES"] = tunables
                out = self.out(str(tunables))
                code, _, err = self.run_tool("--quiet", "--out", out, EXAMPLE, env=env)
                self.assertEqual(code, 0, err)
                dot = os.path.join(self.tmp, "bin", "dot")
                seen = read(dot + ".env").decode().splitlines()
                run = read(dot + ".run-env").decode().splitlines()
                self.assertEqual([line for line in seen if line.startswith("GLIBC_TUNABLES=")],
                                 [] if tunables is None else ["GLIBC_TUNABLES=" + tunables])
                self.assertFalse([line for line in seen if line.startswith(marker)])
                if restarts and not SANITIZED and huge_pages_offered():
                    self.assertTrue([line for line in run if line.startswith(marker)], run)
                if not restarts:
                    self.assertFalse([line for line in run if line.startswith(marker)], run)


if __name__ == "__main__":
    unittest.main()
