"""The Debian packages as a user gets them: scripts/package.sh builds them,
each is unpacked with `dpkg -x` into a throw-away root, and what they install
runs from there: the commands on the examples, the Python modules under
Debian's python3, a program built against the development files. Their
control fields, dependencies and contents are checked with dpkg-deb, and
lintian judges them.

SOURCE_DIR is the project, BUILD_DIR the build whose tests these are (the
packages are built in BUILD_DIR/package-build into BUILD_DIR/packages),
DUZADEDIV6 that build's command, VERSION the project's version."""
import filecmp
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

SOURCE_DIR = os.environ["SOURCE_DIR"]
BUILD_DIR = os.environ["BUILD_DIR"]
DUZADEDIV6 = os.environ["DUZADEDIV6"]
VERSION = os.environ["VERSION"]
PACKAGE_DIR = os.path.join(BUILD_DIR, "packages")
PYTHON = "/usr/bin/python3"  # Debian's interpreter, which python3-duzadediv6 is for
OURS = {"duzadediv6", "duzadediv6-dev", "python3-duzadediv6"}


def run(*command, **options):
    return subprocess.run(command, capture_output=True, text=True, check=True, **options).stdout


def field(deb, name):
    return run("dpkg-deb", "--field", deb, name).strip()


def relations(text):
    """A Depends field as (name, operator, version) triples; these packages
    use no alternatives."""
    result = []
    for relation in filter(None, (part.strip() for part in text.split(","))):
        match = re.fullmatch(r"([\w.+-]+)(?:\s*\((<<|<=|=|>=|>>)\s*([^)]+)\))?", relation)
        assert match, f"unexpected relation {relation!r}"
        result.append(match.groups())
    return result


def installed_version(package):
    result = subprocess.run(["dpkg-query", "--show", "--showformat=${Version}", package],
                            capture_output=True, text=True)
    return result.stdout if result.returncode == 0 else None


def version_satisfies(version, operator, wanted):
    return subprocess.run(["dpkg", "--compare-versions", version, operator, wanted]).returncode == 0


@unittest.skipUnless(shutil.which("dpkg") and shutil.which("dpkg-deb"),
                     "dpkg is not installed: Debian packages cannot be built or unpacked here")
class PackagesTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        environment = dict(os.environ, PACKAGE_BUILD_DIR=os.path.join(BUILD_DIR, "package-build"),
                           PACKAGE_DIR=PACKAGE_DIR)
        # The build runs with the project's own environment, not the tests' one.
        for variable in ("LD_LIBRARY_PATH", "PYTHONPATH"):
            environment.pop(variable, None)
        started = time.monotonic()
        subprocess.run([os.path.join(SOURCE_DIR, "scripts", "package.sh")], env=environment,
                       check=True, stdout=subprocess.DEVNULL)
        print(f"packages built in {time.monotonic() - started:.0f} s", file=sys.stderr)
        arch = run("dpkg", "--print-architecture").strip()
        cls.debs = {name: os.path.join(PACKAGE_DIR, f"{name}_{VERSION}_{arch}.deb")
                    for name in OURS}
        cls.arch = arch
        cls.multiarch = run("dpkg-architecture", "-qDEB_HOST_MULTIARCH").strip()
        cls.work = tempfile.TemporaryDirectory()
        cls.root = os.path.join(cls.work.name, "root")
        cls.contents = {}
        for name, deb in cls.debs.items():
            run("dpkg", "-x", deb, cls.root)
            listing = run("dpkg-deb", "--contents", deb).splitlines()
            cls.contents[name] = {line.split()[5].removeprefix("./").rstrip("/")
                                  for line in listing if not line.endswith("/")}

    @classmethod
    def tearDownClass(cls):
        cls.work.cleanup()

    def installed(self, path):
        return os.path.join(self.root, path)

    def runtime_environment(self):
        return dict(os.environ,
                    LD_LIBRARY_PATH=self.installed(f"usr/lib/{self.multiarch}"),
                    PYTHONPATH=self.installed("usr/lib/python3/dist-packages"),
                    PYTHONDONTWRITEBYTECODE="1", XDG_CONFIG_HOME=self.work.name)

    def test_control_fields(self):
        for name, deb in self.debs.items():
            with self.subTest(package=name):
                self.assertEqual(field(deb, "Package"), name)
                self.assertEqual(field(deb, "Version"), VERSION)
                self.assertEqual(field(deb, "Architecture"), self.arch)
                self.assertRegex(field(deb, "Maintainer"), r"^[^<>]+ <[^<>@\s]+@[^<>@\s]+\.\w+>$")
                description = field(deb, "Description").splitlines()
                self.assertLessEqual(len(description[0]), 80)
                self.assertGreater(len(description), 2, "no long description")

    def test_dependencies(self):
        depends = {name: relations(field(deb, "Depends")) for name, deb in self.debs.items()}
        names = {name: {relation[0] for relation in found} for name, found in depends.items()}
        # What dpkg-shlibdeps found the commands and libraries link with.
        self.assertLessEqual({"libc6", "libstdc++6", "libgcc-s1"}, names["duzadediv6"])
        for name in ("duzadediv6-dev", "python3-duzadediv6"):
            self.assertIn(("duzadediv6", "=", VERSION), depends[name])
        python = run(PYTHON, "-c", "import sys; print('%d.%d' % sys.version_info[:2])").strip()
        major, minor = map(int, python.split("."))
        self.assertIn(("python3", ">=", f"{python}~"), depends["python3-duzadediv6"])
        self.assertIn(("python3", "<<", f"{major}.{minor + 1}"), depends["python3-duzadediv6"])
        # Every other dependency is met by this system, as apt would install it.
        for name, found in depends.items():
            for package, operator, version in found:
                if package in OURS:
                    continue
                with self.subTest(package=name, dependency=package):
                    have = installed_version(package)
                    self.assertIsNotNone(have, f"{package} is not installed")
                    if operator:
                        self.assertTrue(version_satisfies(have, operator, version),
                                        f"{package} {have} is not {operator} {version}")

    def test_contents(self):
        lib = f"usr/lib/{self.multiarch}"
        expected = {
            "duzadediv6": {
                "usr/bin/duzadediv6", "usr/bin/duvidiv",
                *(f"{lib}/lib{name}.so.1{suffix}" for name in ("duzcommon", "duvidiv", "zavedurud")
                  for suffix in ("", ".0.0")),
                "usr/share/duzadediv6/schema/project.schema.json",
                "usr/share/duzadediv6/schema/group.schema.json",
                "usr/share/duzadediv6/schema/check.schema.json",
                "usr/share/man/man1/duzadediv6.1.gz", "usr/share/man/man1/duvidiv.1.gz",
                "usr/share/bash-completion/completions/duzadediv6",
                "usr/share/bash-completion/completions/duvidiv",
            },
            "duzadediv6-dev": {
                *(f"{lib}/lib{name}.so" for name in ("duzcommon", "duvidiv", "zavedurud")),
                "usr/include/duvidiv/duvidiv.h", "usr/include/zavedurud/zavedurud.h",
                "usr/include/common/variant.h",
                f"{lib}/pkgconfig/duvidiv.pc", f"{lib}/pkgconfig/zavedurud.pc",
                f"{lib}/cmake/Duvidiv/DuvidivConfig.cmake",
                f"{lib}/cmake/Zavedurud/ZavedurudConfig.cmake",
            },
            "python3-duzadediv6": {"usr/lib/python3/dist-packages/duzcommon.py"},
        }
        for name, files in expected.items():
            with self.subTest(package=name):
                self.assertLessEqual(files, self.contents[name])
                doc = f"usr/share/doc/{name}"
                self.assertLessEqual({f"{doc}/copyright", f"{doc}/changelog.gz"},
                                     self.contents[name])
        modules = {os.path.basename(path).split(".")[0] for path in self.contents["python3-duzadediv6"]
                   if path.endswith(".so")}
        self.assertEqual(modules, {"duvidiv", "zavedurud", "duzadediv6"})
        # The unversioned links are for linking, and only in the -dev package.
        for name in ("duzadediv6", "python3-duzadediv6"):
            self.assertEqual([path for path in self.contents[name]
                              if path.startswith(lib + "/") and path.endswith(".so")], [])
        # dpkg refuses two packages that hold the same file.
        for first in OURS:
            for second in OURS - {first}:
                self.assertEqual(self.contents[first] & self.contents[second], set())

    def test_binaries_are_stripped_without_rpath(self):
        binaries = [path for files in self.contents.values() for path in files
                    if path.startswith("usr/bin/") or re.search(r"\.so(\.\d+)*$", path)]
        for path in binaries:
            file = self.installed(path)
            if os.path.islink(file):
                continue
            with self.subTest(binary=path):
                self.assertNotRegex(run("readelf", "--dynamic", file), r"\((RPATH|RUNPATH)\)")
                self.assertNotIn("not stripped", run("file", "--brief", file))

    def test_shared_libraries_have_shlibs_and_ldconfig(self):
        deb = self.debs["duzadediv6"]
        shlibs = run("dpkg-deb", "--info", deb, "shlibs")
        for name in ("duzcommon", "duvidiv", "zavedurud"):
            self.assertIn(f"lib{name} 1 duzadediv6 (>= {VERSION})", shlibs)
        self.assertEqual(run("dpkg-deb", "--info", deb, "triggers").split(),
                         ["activate-noawait", "ldconfig"])

    def test_installed_commands_run_on_the_examples(self):
        environment = self.runtime_environment()
        duzadediv6 = self.installed("usr/bin/duzadediv6")
        # The libraries come from the root, not from a build folder.
        for line in run("ldd", duzadediv6, env=environment).splitlines():
            if "libduzcommon" in line or "libduvidiv" in line:
                self.assertIn(self.root, line)
        self.assertEqual(run(duzadediv6, "--version", env=environment).strip(),
                         f"duzadediv6 {VERSION}")
        project = os.path.join(SOURCE_DIR, "examples", "bookshelf", "Bookshelf.vbp")
        installed, built = (os.path.join(self.work.name, name) for name in ("installed", "built"))
        printed = run(duzadediv6, "--quiet", "--out", installed, project, env=environment)
        self.assertEqual(printed.split(), [os.path.join(installed, name)
                                           for name in ("Bookshelf_prj_doc.htm", "index.htm")])
        # The pages are those of the build the tests run on.
        run(DUZADEDIV6, "--quiet", "--out", built, project,
            env=dict(os.environ, XDG_CONFIG_HOME=self.work.name))
        comparison = filecmp.dircmp(installed, built)
        self.assertGreater(len(comparison.same_files), 5)
        self.assertEqual((comparison.left_only, comparison.right_only, comparison.diff_files),
                         ([], [], []))

        # The check's report names the schema installed beside the program.
        report = json.loads(run(duzadediv6, "check", "--format", "json", project, env=environment))
        with open(self.installed("usr/share/duzadediv6/schema/check.schema.json")) as f:
            self.assertEqual(report["$schema"], json.load(f)["$id"])

        sample = os.path.join(SOURCE_DIR, "examples", "duvidiv", "Sample.bas")
        found = run(self.installed("usr/bin/duvidiv"),
                    '^("Public"|"Private")?[ \\t]*("Sub"|"Function")[ \\t]+[a-zA-Z_0-9]+', sample,
                    env=environment)
        self.assertIn("Public Sub Reset()", found)

    def test_python_modules_import(self):
        script = (
            "import duvidiv, zavedurud, duzadediv6\n"
            "for module in (duvidiv, zavedurud, duzadediv6): print(module.__file__)\n"
            "r = duvidiv.rxRegex()\n"
            "r.Pattern = 'b+'\n"
            "assert r.FindFirst('abbc') and r.MatchString == 'bb'\n"
            "s = zavedurud.VarStack()\n"
            "s.Value('x', 2)\n"
            "assert s.Value('x') == 2\n"
            "doc = duzadediv6.load_project(%r)\n"
            "print(len(doc['project']['components']))\n"
            % os.path.join(SOURCE_DIR, "examples", "bookshelf", "Bookshelf.vbp"))
        printed = run(PYTHON, "-c", script, env=self.runtime_environment()).splitlines()
        for file in printed[:3]:
            self.assertTrue(file.startswith(self.installed("usr/lib/python3/dist-packages/")), file)
        self.assertGreater(int(printed[3]), 0)

    def test_development_files_build_a_program(self):
        lib = self.installed(f"usr/lib/{self.multiarch}")
        # Every file that the CMake configurations name is in the root.
        for config in ("Duvidiv", "Zavedurud", "DuzCommon"):
            folder = os.path.join(lib, "cmake", config)
            for name in os.listdir(folder):
                with open(os.path.join(folder, name)) as file:
                    for path in re.findall(r'\$\{_IMPORT_PREFIX\}/([^";]+)', file.read()):
                        with self.subTest(config=name, path=path):
                            self.assertTrue(os.path.exists(self.installed(f"usr/{path}")))
        # A program built with what pkg-config says, against the root.
        environment = dict(self.runtime_environment(), PKG_CONFIG_PATH=os.path.join(lib, "pkgconfig"),
                           PKG_CONFIG_SYSROOT_DIR="")
        flags = run("pkg-config", "--cflags", "--libs", "duvidiv", env=environment).split()
        program = os.path.join(self.work.name, "consumer")
        run("c++", "-std=c++20",
            os.path.join(SOURCE_DIR, "tests", "install", "consumer", "duvidiv_consumer.cpp"),
            "-o", program, *flags)
        self.assertEqual(run(program, env=environment).splitlines()[0], 'match 2 3 "abc"')

    def test_bash_completion_finds_the_scripts(self):
        """bash-completion loads a command's completion from the data folders,
        as it does from /usr/share for the installed package."""
        loader = "/usr/share/bash-completion/bash_completion"
        self.assertTrue(os.path.exists(loader), "bash-completion is not installed")
        for command in ("duzadediv6", "duvidiv"):
            with self.subTest(command=command):
                printed = run("bash", "--norc", "--noprofile", "-c",
                              f"source {loader}; __load_completion {command}; complete -p {command}",
                              env=dict(os.environ, XDG_DATA_DIRS=self.installed("usr/share")))
                self.assertEqual(printed.strip(), f"complete -F _{command} {command}")

    def test_lintian_reports_no_error(self):
        self.assertTrue(shutil.which("lintian"), "lintian is not installed (scripts/deps.sh installs it)")
        result = subprocess.run(["lintian", "--no-tag-display-limit", *sorted(self.debs.values())],
                                capture_output=True, text=True)
        print(result.stdout, file=sys.stderr)
        errors = [line for line in result.stdout.splitlines() if line.startswith("E:")]
        self.assertEqual(errors, [])


if __name__ == "__main__":
    unittest.main()
