"""The duzadediv6 command on hostile and broken input, and on output that
cannot be written: each case ends with a clear message naming the file and
what is wrong, writes nothing outside the output folder, leaves no temporary
file behind, keeps pages it could not replace as they were, and neither
crashes nor hangs."""
import hashlib
import os
import shutil
import signal
import stat
import subprocess
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.dirname(__file__))
import pages  # noqa: E402

TOOL = os.environ.get("DUZADEDIV6", "duzadediv6")
if os.sep in TOOL:
    TOOL = os.path.abspath(TOOL)
HERE = os.path.dirname(os.path.abspath(__file__))
EXAMPLE = os.path.normpath(os.path.join(HERE, "..", "..", "..", "examples", "bookshelf"))
# Set by the sanitizer pass of scripts/test.sh, where the largest inputs take
# too long and too much memory.
SANITIZED = os.environ.get("DUZ_SANITIZED") == "1"
AS_ROOT = hasattr(os, "geteuid") and os.geteuid() == 0
ROOT_REASON = "running as root, which may read and write any file whatever its mode"


def run(*args, timeout=60):
    done = subprocess.run([TOOL, *args], capture_output=True, timeout=timeout)
    return done.returncode, done.stdout.decode(), done.stderr.decode(errors="replace")


def write(path, text):
    """A Visual Basic file: CR LF line ends, code page 1252."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(text.replace("\n", "\r\n").encode("cp1252") if isinstance(text, str) else text)


def read(path):
    with open(path, "rb") as f:
        return f.read()


def tree(folder, skip=None):
    """Every entry under folder (but not under skip) with a digest of its content."""
    entries = {}
    for top, folders, names in os.walk(folder):
        if skip and os.path.abspath(top) == os.path.abspath(skip):
            folders[:] = []
            continue
        for name in names + folders:
            path = os.path.join(top, name)
            if skip and os.path.abspath(path) == os.path.abspath(skip):
                continue
            if os.path.islink(path):
                entries[path] = os.readlink(path)
            elif not os.path.isfile(path):
                entries[path] = "folder"
            elif not os.access(path, os.R_OK):
                entries[path] = os.stat(path).st_mtime_ns
            else:
                entries[path] = hashlib.sha1(read(path)).hexdigest()
    return entries


def temporary_files(folder):
    return [name for name in pages.pages_of(os.listdir(folder)) if not name.endswith(".htm")]


def module(name, procedures=1):
    body = "".join(f"Public Sub Work{n}(ByVal a As Long)\n    a = a + 1\nEnd Sub\n"
                   for n in range(procedures))
    return f'Attribute VB_Name = "{name}"\nOption Explicit\n{body}'


class HostileRun(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.mkdtemp(prefix="duzadediv6-hostile-")
        self.addCleanup(self.remove_tmp)
        self.out = self.path("out")

    def remove_tmp(self):
        for top, folders, _ in os.walk(self.tmp):
            for name in folders:
                os.chmod(os.path.join(top, name), 0o755)
        shutil.rmtree(self.tmp)

    def path(self, *parts):
        return os.path.join(self.tmp, *parts)

    def document(self, project, *options, timeout=60):
        """Runs the command; checks that nothing outside the output folder
        changed and that no temporary file is left in it."""
        before = tree(self.tmp, skip=self.out)
        code, stdout, err = run("--quiet", "--out", self.out, *options, project, timeout=timeout)
        self.assertGreaterEqual(code, 0, f"killed by a signal: {err}")
        self.assertEqual(tree(self.tmp, skip=self.out), before, "written outside the output folder")
        if os.path.isdir(self.out):
            self.assertEqual(temporary_files(self.out), [])
        return code, stdout, err


class BrokenProjectFiles(HostileRun):
    def test_a_project_file_that_cannot_be_documented_is_reported(self):
        garbage = bytes((n * 7919 + 13) % 256 for n in range(4096))
        text_garbage = bytes(0x20 + (n * 31) % 0xDF for n in range(2000)).replace(b"=", b"-")
        cases = [
            ("Folder.vbp", None, 1, "Folder.vbp (a directory, not a file)"),
            ("Empty.vbp", b"", 1, "the project file {} is empty"),
            ("Blank.vbp", b"\r\n   \r\n\t\r\n", 1, "the project file {} is empty"),
            ("Garbage.vbp", garbage, 1, "Invalid file format: {}"),
            ("Words.vbp", text_garbage, 3, "{}:1: cannot understand this line"),
        ]
        for name, content, expected, message in cases:
            with self.subTest(name):
                project = self.path("src", name)
                if content is None:
                    os.makedirs(project)
                else:
                    write(project, content)
                # A good page of the same name from an earlier run.
                old_page = os.path.join(self.out, name[:-4] + "_prj_doc.htm")
                write(old_page, b"<html>earlier</html>\r\n")
                code, stdout, err = self.document(project)
                self.assertEqual(code, expected, err)
                self.assertIn(message.format(project), err)
                if expected == 1:
                    self.assertEqual(stdout, "")
                    self.assertEqual(read(old_page), b"<html>earlier</html>\r\n")


class BrokenComponents(HostileRun):
    def project(self, listing, files):
        write(self.path("src", "modGood.bas"), module("modGood"))
        for name, content in files.items():
            write(self.path("src", name), content)
        project = self.path("src", "P.vbp")
        write(project, "Type=Exe\nModule=modGood; modGood.bas\n" + listing + 'Name="P"\n')
        return project

    def test_broken_components_are_reported_and_the_rest_documented(self):
        deep = ("VERSION 5.00\nBegin VB.Form frmDeep\n"
                + "".join(f"Begin VB.Frame fra{n}\n" for n in range(10000))
                + "End\n" * 10001 + 'Attribute VB_Name = "frmDeep"\nOption Explicit\n')
        cases = [
            ("binary form", "Form=frmBin.frm\n", {"frmBin.frm": b"VERSION 5.00\r\n\x00\x01MZ\xff"},
             3, ["P.vbp:3: not a Visual Basic source file: {src}/frmBin.frm"], []),
            ("designer without End", "Form=frmOpen.frm\n",
             {"frmOpen.frm": "VERSION 5.00\nBegin VB.Form frmOpen\n   Begin VB.Label lbl\n"
                             'Attribute VB_Name = "frmOpen"\nPrivate Sub Form_Load()\nEnd Sub\n'},
             3, ["frmOpen.frm:2: the object description that starts here has no End"],
             ["frmOpen_frm_doc.htm"]),
            ("designer 10 000 deep", "Form=frmDeep.frm\n", {"frmDeep.frm": deep}, 0, [],
             ["frmDeep_frm_doc.htm"]),
            ("a component file that is a folder", "Module=modDir; modDir.bas\n",
             {"modDir.bas/x": ""}, 3,
             ["P.vbp:3: cannot read the file {src}/modDir.bas (a directory, not a file)"], []),
            ("names with path characters",
             "Module=a; evil1.bas\nModule=b; evil2.bas\nModule=c; evil3.bas\n",
             {"evil1.bas": 'Attribute VB_Name = "..\\\\..\\\\evil"\n',
              "evil2.bas": 'Attribute VB_Name = "..\\..\\evil"\n',
              "evil3.bas": 'Attribute VB_Name = "a/b"\n'},
             3, ['"..\\\\..\\\\evil_mod_doc.htm" holds a path separator',
                 '"..\\..\\evil_mod_doc.htm" holds a path separator',
                 '"a/b_mod_doc.htm" holds a path separator'], []),
        ]
        for name, listing, files, expected, messages, written in cases:
            with self.subTest(name):
                project = self.project(listing, files)
                started = time.monotonic()
                code, stdout, err = self.document(project, timeout=30)
                self.assertLess(time.monotonic() - started, 20)
                self.assertEqual(code, expected, err)
                self.assertEqual(stdout.splitlines(), [os.path.join(self.out, "P_prj_doc.htm"),
                                                       os.path.join(self.out, "index.htm")])
                for message in messages:
                    self.assertIn(message.format(src=self.path("src")), err)
                self.assertEqual(sorted(pages.pages_of(os.listdir(self.out))),
                                 sorted(["P_prj_doc.htm", "modGood_mod_doc.htm", *written]))
                shutil.rmtree(self.path("src"))
                shutil.rmtree(self.out)

    def test_huge_documentation_blocks_stay_linear_and_their_limits_are_named(self):
        # 20 000 tags take their time in linear steps; 40 000 notes are more
        # than a list of notes counts, and the error names the component.
        cases = [(20000, 0, None), (40000, 1, "Overflow (while reading the component modNotes)")]
        for lines, expected, message in cases:
            with self.subTest(lines=lines):
                block = "'** A long block.\n" + "".join(
                    f"'*  @note line {n} of a long block, with some words in it\n"
                    for n in range(lines))
                project = self.project("Module=modNotes; modNotes.bas\n", {
                    "modNotes.bas": 'Attribute VB_Name = "modNotes"\n' + block + "Option Explicit\n"})
                started = time.monotonic()
                code, _, err = self.document(project, timeout=60)
                self.assertLess(time.monotonic() - started, 30)
                self.assertEqual(code, expected, err)
                if message:
                    self.assertIn(message, err)
                shutil.rmtree(self.path("src"))

    @unittest.skipIf(AS_ROOT, ROOT_REASON)
    def test_an_unreadable_component_is_reported(self):
        project = self.project("Module=modLocked; modLocked.bas\n",
                               {"modLocked.bas": module("modLocked")})
        os.chmod(self.path("src", "modLocked.bas"), 0)
        code, _, err = self.document(project)
        self.assertEqual(code, 3, err)
        self.assertIn(f"cannot read the file {self.path('src', 'modLocked.bas')} "
                      "(permission denied)", err)
        self.assertEqual(sorted(pages.pages_of(os.listdir(self.out))),
                         ["P_prj_doc.htm", "modGood_mod_doc.htm"])

    @unittest.skipIf(SANITIZED, "DUZ_SANITIZED is set: too slow under the sanitizers")
    def test_a_200_mb_module_is_documented(self):
        free = shutil.disk_usage(self.tmp).free
        if free < 1 << 30:
            self.skipTest(f"only {free >> 20} MB free in {self.tmp}, the case needs about 1 GB")
        source = self.path("src", "modHuge.bas")
        os.makedirs(os.path.dirname(source))
        procedure = ("' a comment line that pads the module out to its size\r\n" * 8
                     + "Public Sub Work{n}(ByVal a As Long)\r\n    a = a + 1\r\nEnd Sub\r\n")
        with open(source, "w", newline="", encoding="cp1252") as f:
            f.write('Attribute VB_Name = "modHuge"\r\nOption Explicit\r\n')
            size = count = 0
            while size < 200 << 20:
                chunk = "".join(procedure.format(n=n) for n in range(count, count + 1000))
                f.write(chunk)
                size += len(chunk)
                count += 1000
        project = self.path("src", "P.vbp")
        write(project, "Type=Exe\nModule=modHuge; modHuge.bas\nName=\"P\"\n")
        code, _, err = self.document(project, timeout=300)
        self.assertEqual((code, err), (0, ""))
        page = os.path.join(self.out, "modHuge_mod_doc.htm")
        with open(page, "rb") as f:
            f.seek(-64 << 10, os.SEEK_END)
            self.assertIn(f"Work{count - 1}".encode(), f.read())
        os.remove(source)
        os.remove(page)


class UnwritableOutput(HostileRun):
    @unittest.skipIf(AS_ROOT, ROOT_REASON)
    def test_a_folder_that_cannot_be_written_to(self):
        os.makedirs(self.out)
        os.chmod(self.out, 0o555)
        code, stdout, err = self.document(os.path.join(EXAMPLE, "Bookshelf.vbp"))
        self.assertEqual((code, stdout), (1, ""))
        self.assertIn(f"Permission denied: {self.out}/frmShelf_frm_doc.htm", err)
        self.assertIn("the run stopped at the page frmShelf_frm_doc.htm", err)
        self.assertEqual(os.listdir(self.out), [])

    def test_a_failed_run_keeps_the_pages_it_did_not_replace(self):
        # With more than one thread the pages are made ahead of the one being
        # written; none after the failing one may be written all the same.
        for jobs in ("1", "3"):
            with self.subTest(jobs=jobs):
                self.out = self.path("out" + jobs)
                self.fail_a_run_midway(self.path("src" + jobs), "--jobs", jobs)

    def fail_a_run_midway(self, source, *options):
        shutil.copytree(EXAMPLE, source)
        project = os.path.join(source, "Bookshelf.vbp")
        self.assertEqual(self.document(project, *options)[0], 0)
        old = {name: read(os.path.join(self.out, name)) for name in os.listdir(self.out)}
        # A link now stands where the class page goes, and the sources changed.
        outside = source + "-outside.txt"
        write(outside, b"not a page")
        link = os.path.join(self.out, "CBook_cls_doc.htm")
        os.remove(link)
        os.symlink(outside, link)
        for name in os.listdir(source):
            if name.endswith((".bas", ".cls", ".frm", ".ctl", ".pag", ".dob")):
                with open(os.path.join(source, name), "ab") as f:
                    f.write(b"Public Sub Added()\r\nEnd Sub\r\n")
        code, stdout, err = self.document(project, *options)
        self.assertEqual((code, stdout), (1, ""))
        self.assertIn(f"(a link stands in the page's place): {link}", err)
        self.assertIn("the run stopped at the page CBook_cls_doc.htm; these pages were not "
                      "written: CBook_cls_doc.htm, CShelf_cls_doc.htm", err)
        self.assertEqual(read(outside), b"not a page")
        self.assertEqual(os.readlink(link), outside)
        for name in ("frmShelf_frm_doc.htm", "modShelf_mod_doc.htm", "IShelfItem_cls_doc.htm"):
            self.assertIn(b"Added", read(os.path.join(self.out, name)), name)
        for name in ("CShelf_cls_doc.htm", "ctlRating_ctl_doc.htm", "Bookshelf_prj_doc.htm"):
            self.assertEqual(read(os.path.join(self.out, name)), old[name], name)


# Mounts a small file system on the output folder in a mount namespace of its
# own, runs the command there and copies what it left to SNAP.
FULL_DISK_SCRIPT = """
mount -t tmpfs -o size=64k tmpfs "$OUT" || exit 42
cp -a "$SEED/." "$OUT/"
"$TOOL" --quiet --out "$OUT" "$PROJECT" 2>"$ERR"
echo $? >"$CODE"
cp -a "$OUT/." "$SNAP/"
"""


class FullDisk(HostileRun):
    def test_a_full_disk_keeps_the_old_pages(self):
        project = self.path("src", "P.vbp")
        write(project, "Type=Exe\nModule=modSmall; modSmall.bas\nModule=modHuge; modHuge.bas\n"
                       'Name="P"\n')
        write(self.path("src", "modSmall.bas"), module("modSmall"))
        write(self.path("src", "modHuge.bas"), module("modHuge", procedures=400))
        seed, snap = self.path("seed"), self.path("snap")
        os.makedirs(self.out)
        os.makedirs(snap)
        old = {"modHuge_mod_doc.htm": b"<html>old huge</html>\r\n",
               "P_prj_doc.htm": b"<html>old project</html>\r\n"}
        for name, data in old.items():
            write(os.path.join(seed, name), data)
        env = dict(os.environ, OUT=self.out, SEED=seed, SNAP=snap, TOOL=TOOL, PROJECT=project,
                   ERR=self.path("err"), CODE=self.path("code"))
        reasons = []
        for prefix in (["unshare", "-rm"], ["unshare", "-m"]):
            try:
                done = subprocess.run([*prefix, "sh", "-c", FULL_DISK_SCRIPT], env=env,
                                      capture_output=True, timeout=60)
            except FileNotFoundError:
                self.skipTest("cannot mount a small file system: no unshare command")
            if done.returncode == 0:
                break
            reasons.append(f"{' '.join(prefix)}: {done.stderr.decode(errors='replace').strip()}")
        else:
            self.skipTest("cannot mount a small file system: " + "; ".join(reasons))
        code, err = int(read(self.path("code"))), read(self.path("err")).decode()
        self.assertEqual(code, 1, err)
        page = os.path.join(self.out, "modHuge_mod_doc.htm")
        self.assertIn(f"Disk full: {page}", err)
        self.assertIn("these pages were not written: modHuge_mod_doc.htm, P_prj_doc.htm", err)
        self.assertEqual(sorted(os.listdir(snap)), ["P_prj_doc.htm", "modHuge_mod_doc.htm",
                                                    "modSmall_mod_doc.htm"])
        for name, data in old.items():
            self.assertEqual(read(os.path.join(snap, name)), data, name)


class Interrupted(HostileRun):
    def test_a_signal_leaves_no_temporary_file(self):
        source = self.path("src")
        modules = [f"mod{n:02}" for n in range(24)]
        write(os.path.join(source, "P.vbp"),
              "Type=Exe\n" + "".join(f"Module={m}; {m}.bas\n" for m in modules) + 'Name="P"\n')
        for name in modules:
            write(os.path.join(source, name + ".bas"), module(name, procedures=6000))
        for number in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
            with self.subTest(signal.Signals(number).name):
                process = subprocess.Popen([TOOL, "--quiet", "--jobs", "1", "--out", self.out,
                                            os.path.join(source, "P.vbp")],
                                           stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
                # Signalled once pages are being written.
                deadline = time.monotonic() + 60
                while process.poll() is None and time.monotonic() < deadline:
                    if os.path.isdir(self.out) and os.listdir(self.out):
                        break
                    time.sleep(0.002)
                process.send_signal(number)
                _, err = process.communicate(timeout=60)
                self.assertEqual(process.returncode, -number, err)
                self.assertEqual(temporary_files(self.out), [])
                shutil.rmtree(self.out)


if __name__ == "__main__":
    unittest.main()
