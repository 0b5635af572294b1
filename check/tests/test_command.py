"""The check command run as CI runs it: the findings of a fixture that holds
every kind, line for line, on CR LF and LF-only files; the line of each
finding against the file; a clean project; the gate's exit statuses; the
JSON form; and --check on the documentation run."""
import json
import os
import pathlib
import re
import shutil
import subprocess
import tempfile
import unittest

import jsonschema

TOOL = os.path.abspath(os.environ.get("DUZADEDIV6", "duzadediv6"))
HERE = os.path.dirname(os.path.abspath(__file__))
FINDINGS = os.path.join(HERE, "fixtures", "findings")
CLEAN = os.path.join(HERE, "fixtures", "clean")
CHECKS = ["undocumented", "param-unknown", "param-missing", "param-duplicate",
          "returns-on-sub", "empty-tag", "unused-private", "unknown-tag"]


def run(args, cwd):
    done = subprocess.run([TOOL, *args], capture_output=True, timeout=120, cwd=cwd)
    return done.returncode, done.stdout.decode("utf-8"), done.stderr.decode("utf-8")


def expected_output():
    with open(os.path.join(FINDINGS, "expected.txt"), encoding="utf-8", newline="") as f:
        return f.read()


def finding_lines(out):
    return [line for line in out.splitlines() if ": warning: " in line]


def lf_only_copy(folder, into):
    """The fixture with every CR LF turned into LF."""
    copy = os.path.join(into, os.path.basename(folder))
    os.mkdir(copy)
    for name in os.listdir(folder):
        with open(os.path.join(folder, name), "rb") as f:
            data = f.read()
        with open(os.path.join(copy, name), "wb") as f:
            f.write(data.replace(b"\r\n", b"\n"))
    return copy


class Findings(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.mkdtemp(prefix="duzadediv6-check-")
        self.addCleanup(shutil.rmtree, self.tmp)

    def test_every_kind_is_reported_line_for_line_with_either_line_end(self):
        for folder in (FINDINGS, lf_only_copy(FINDINGS, self.tmp)):
            with self.subTest(folder=folder):
                status, out, err = run(["check", "Findings.vbp"], folder)
                self.assertEqual((status, err), (0, ""))
                self.assertEqual(out.splitlines(), expected_output().splitlines())
        kinds = {line.rsplit("[", 1)[1].rstrip("]") for line in finding_lines(expected_output())}
        self.assertEqual(kinds, set(CHECKS))

    def test_each_line_points_at_what_the_finding_names(self):
        """Hidden header lines and Attribute lines count, so an editor lands
        on the member, tag or parameter that the message names."""
        for line in finding_lines(expected_output()):
            path, number, rest = line.split(":", 2)
            message, kind = rest.strip()[len("warning: "):].rsplit(" [", 1)
            with open(os.path.join(FINDINGS, path), encoding="cp1252", newline="") as f:
                text = f.read().split("\r\n")[int(number) - 1]
            with self.subTest(finding=line):
                if message.startswith("@"):
                    self.assertIn(message.split()[0], text)
                    if kind.startswith("param-"):
                        self.assertIn(message.split()[1], text)
                elif message.startswith("parameter "):
                    self.assertIn(message.split()[1], text)
                elif "has no header block" in message:
                    self.assertEqual(text, "Option Explicit")
                else:
                    # "Private Sub Name is not documented", "... is never used"
                    name = message.split(" is ")[0].split()[-1]
                    self.assertRegex(text, r"\b%s\b" % name)
                    self.assertNotIn("'", text)

    def test_a_clean_project_reports_nothing_and_passes_every_gate(self):
        status, out, err = run(["check", "--warnings-as-errors", "--fail-under", "100",
                                "Clean.vbp"], CLEAN)
        self.assertEqual((status, err), (0, ""))
        self.assertEqual(finding_lines(out), [])
        self.assertEqual(out.splitlines()[-1].split()[:3], ["5", "5", "100.0%"])

    def test_paths_are_relative_to_the_current_folder_below_it(self):
        status, out, _ = run(["check", os.path.join("findings", "Findings.vbp")],
                             os.path.dirname(FINDINGS))
        self.assertEqual(status, 0)
        self.assertTrue(finding_lines(out)[0].startswith(os.path.join("findings", "frmOrders.frm:")))
        status, out, _ = run(["check", FINDINGS + "/Findings.vbp"], self.tmp)
        self.assertTrue(finding_lines(out)[0].startswith(os.path.join(FINDINGS, "frmOrders.frm:")))

    def test_the_user_style_counts_only_what_user_pages_show(self):
        status, out, _ = run(["check", "--style", "user", "Findings.vbp"], FINDINGS)
        self.assertEqual(status, 0)
        findings = finding_lines(out)
        self.assertTrue(findings)
        for line in findings:
            self.assertNotIn("Private", line)
            self.assertNotIn("[unused-private]", line)
        self.assertIn("Account.cls:40: warning: Public Function Total is not documented "
                      "[undocumented]", findings)

    def test_a_group_checks_each_project_under_one_total(self):
        group = os.path.join(self.tmp, "Both.vbg")
        with open(group, "w", newline="\r\n") as f:
            f.write("VBGROUP 5.0\nStartupProject=%s\nProject=%s\n"
                    % (os.path.relpath(os.path.join(FINDINGS, "Findings.vbp"), self.tmp),
                       os.path.relpath(os.path.join(CLEAN, "Clean.vbp"), self.tmp)))
        status, out, _ = run(["check", "--quiet", group], self.tmp)
        self.assertEqual(status, 0)
        self.assertEqual(len(finding_lines(out)), len(finding_lines(expected_output())))
        self.assertEqual(out.splitlines()[-1], "13 of 20 members documented (65.0%)")


class ExampleProject(unittest.TestCase):
    EXAMPLE = os.path.normpath(os.path.join(HERE, "..", "..", "examples", "bookshelf"))
    DEFINITION = re.compile(r"^(?:(Public|Private|Friend) )?(?:Static |Declare )?"
                            r"(Sub|Function|Property Get|Property Let|Property Set) (\w+)")

    def test_undocumented_is_what_has_no_block_in_front(self):
        """Read from the files by other means: a procedure or Declare statement
        is documented when a "'**" line stands among the comment and blank
        lines in front of it."""
        status, out, _ = run(["check", "Bookshelf.vbp"], self.EXAMPLE)
        self.assertEqual(status, 0)
        reported = {(line.split(":")[0], int(line.split(":")[1]))
                    for line in finding_lines(out) if line.endswith("[undocumented]")}
        expected = set()
        for name in sorted(os.listdir(self.EXAMPLE)):
            if not name.endswith((".frm", ".bas", ".cls", ".ctl", ".pag", ".dob")):
                continue
            with open(os.path.join(self.EXAMPLE, name), encoding="cp1252", newline="") as f:
                lines = f.read().split("\r\n")
            for number, text in enumerate(lines, 1):
                if not self.DEFINITION.match(text):
                    continue
                above = number - 2
                block = False
                while above >= 0 and (lines[above].strip() == "" or
                                      lines[above].lstrip().startswith("'")):
                    block = block or lines[above].lstrip().startswith("'**")
                    above -= 1
                if not block:
                    expected.add((name, number))
        members = {place for place in reported if "has no header block" not in place}
        self.assertEqual(members, expected)
        self.assertIn(("CBook.cls", 44), reported)


class Gate(unittest.TestCase):
    CASES = [
        # (arguments, exit status)
        ([], 0),
        (["--warnings-as-errors"], 1),
        (["--fail-under", "53.3"], 0),
        (["--fail-under", "53.4"], 1),
        (["--fail-under", "0"], 0),
        (["--fail-under", "100"], 1),
        (["--disable", ",".join(CHECKS), "--warnings-as-errors"], 0),
        (["--disable", "undocumented", "--disable", "unused-private,unknown-tag",
          "--fail-under", "100"], 1),
        (["--fail-under", "101"], 2),
        (["--fail-under", "half"], 2),
        (["--disable", "spelling"], 2),
        (["--format", "xml"], 2),
        (["--quiet", "--verbose"], 2),
    ]

    def test_exit_statuses(self):
        for args, expected in self.CASES:
            with self.subTest(args=args):
                status, _, err = run(["check", *args, "Findings.vbp"], FINDINGS)
                self.assertEqual(status, expected, err)
                if expected == 2:
                    self.assertEqual(len(err.splitlines()), 1, err)
                    self.assertTrue(err.startswith("duzadediv6: "), err)

    def test_a_failed_gate_says_why(self):
        _, _, err = run(["check", "--fail-under", "90", "Findings.vbp"], FINDINGS)
        self.assertEqual(err, "duzadediv6: coverage 53.3% is below --fail-under 90\n")

    def test_a_project_that_cannot_be_read_fails(self):
        status, out, err = run(["check", "Missing.vbp"], FINDINGS)
        self.assertEqual(status, 1)
        self.assertIn("Missing.vbp", err)

    def test_a_component_file_left_out_is_status_3(self):
        with tempfile.TemporaryDirectory() as tmp:
            folder = lf_only_copy(FINDINGS, tmp)
            os.remove(os.path.join(folder, "modTools.bas"))
            status, out, err = run(["check", "--quiet", "Findings.vbp"], folder)
            self.assertEqual(status, 3)
            self.assertIn("modTools.bas", err)
            self.assertEqual(out.splitlines()[-1], "6 of 11 members documented (54.5%)")
            # A failed gate still wins over the warning.
            status, _, _ = run(["check", "--warnings-as-errors", "Findings.vbp"], folder)
            self.assertEqual(status, 1)

    def test_a_component_that_cannot_be_broken_down_is_status_3(self):
        """A name that cannot name a page keeps the component from being
        broken down: it is said, and the check does not pass as complete."""
        with tempfile.TemporaryDirectory() as tmp:
            folder = lf_only_copy(CLEAN, tmp)
            for name, old, new in (("Counter.cls", 'VB_Name = "Counter"', 'VB_Name = "Coun<ter"'),
                                   ("Clean.vbp", "Class=Counter;", "Class=Coun<ter;")):
                path = os.path.join(folder, name)
                with open(path) as f:
                    text = f.read()
                with open(path, "w") as f:
                    f.write(text.replace(old, new))
            status, out, err = run(["check", "--quiet", "Clean.vbp"], folder)
            self.assertEqual(status, 3)
            self.assertIn('"Coun<ter"', err)
            self.assertIn("left out of the check", err)
            self.assertEqual(out.splitlines()[-1], "2 of 2 members documented (100.0%)")

    def test_a_report_that_cannot_be_written_fails(self):
        with open("/dev/full", "w") as full:
            done = subprocess.run([TOOL, "check", "Clean.vbp"], cwd=CLEAN, stdout=full,
                                  stderr=subprocess.PIPE, timeout=120)
        self.assertEqual(done.returncode, 1)
        self.assertIn(b"cannot write the report", done.stderr)

    def test_disabled_checks_report_nothing(self):
        _, out, _ = run(["check", "--disable", "undocumented,unused-private", "Findings.vbp"],
                        FINDINGS)
        kept = [line for line in finding_lines(expected_output())
                if not line.endswith(("[undocumented]", "[unused-private]"))]
        self.assertEqual(finding_lines(out), kept)
        # Coverage is counted whatever is reported.
        self.assertEqual(out.splitlines()[-1], expected_output().splitlines()[-1])

    def test_quiet_prints_the_total_alone_after_the_findings(self):
        _, out, _ = run(["check", "--quiet", "Findings.vbp"], FINDINGS)
        lines = out.splitlines()
        self.assertEqual(lines[:-1], finding_lines(expected_output()))
        self.assertEqual(lines[-1], "8 of 15 members documented (53.3%)")


class JsonReport(unittest.TestCase):
    def test_the_document_holds_the_findings_and_the_coverage(self):
        status, out, _ = run(["check", "--format", "json", "Findings.vbp"], FINDINGS)
        self.assertEqual(status, 0)
        document = json.loads(out)
        with open(os.path.join(HERE, "..", "schema", "check.schema.json"), encoding="utf-8") as f:
            jsonschema.Draft202012Validator(json.load(f)).validate(document)
        self.assertEqual(document["formatVersion"], "1.0")
        self.assertEqual(document["style"], "developer")
        as_lines = ["%s:%d: warning: %s [%s]" % (f["file"], f["line"], f["message"], f["check"])
                    for f in document["findings"]]
        self.assertEqual(as_lines, finding_lines(expected_output()))
        self.assertEqual(document["coverage"]["total"],
                         {"documented": 8, "counted": 15, "percent": 53.3})
        self.assertEqual([c["component"] for c in document["coverage"]["components"]],
                         ["frmOrders", "Account", "modTools"])


class DocumentRun(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.mkdtemp(prefix="duzadediv6-check-doc-")
        self.addCleanup(shutil.rmtree, self.tmp)

    def pages(self, folder):
        return {path.name: path.read_bytes() for path in pathlib.Path(folder).iterdir()}

    def test_check_after_the_pages_leaves_them_as_they_are(self):
        plain, checked = os.path.join(self.tmp, "plain"), os.path.join(self.tmp, "checked")
        status, _, _ = run(["--quiet", "--out", plain, "Findings.vbp"], FINDINGS)
        self.assertEqual(status, 0)
        status, out, _ = run(["--quiet", "--check", "--out", checked, "Findings.vbp"], FINDINGS)
        self.assertEqual(status, 0)
        self.assertEqual(self.pages(plain), self.pages(checked))
        self.assertEqual(finding_lines(out), finding_lines(expected_output()))
        self.assertTrue(out.splitlines()[0].endswith("Findings_prj_doc.htm"))

    def test_the_gate_options_ask_for_the_checks(self):
        status, out, _ = run(["--quiet", "--fail-under", "90", "--out", self.tmp, "Findings.vbp"],
                             FINDINGS)
        self.assertEqual(status, 1)
        self.assertEqual(finding_lines(out), finding_lines(expected_output()))


if __name__ == "__main__":
    unittest.main()
