"""The add-in's commands: the wizard walked by script and by keyboard on a
terminal, the stored footer, and the registration of the add-in."""
import os
import pty
import select
import shutil
import subprocess
import tempfile
import time
import unittest

TOOL = os.environ.get("DUZADEDIV6", "duzadediv6")
HERE = os.path.dirname(os.path.abspath(__file__))
PROJECT = os.path.normpath(os.path.join(HERE, "..", "..", "..", "examples", "bookshelf",
                                        "Bookshelf.vbp"))


class Workspace(unittest.TestCase):
    """A temporary folder holding the configuration folder and the output."""

    def setUp(self):
        self.tmp = tempfile.mkdtemp(prefix="duzadediv6-addin-")
        self.addCleanup(shutil.rmtree, self.tmp)
        self.env = dict(os.environ, XDG_CONFIG_HOME=self.path("config"), HOME=self.path("home"))

    def path(self, *parts):
        return os.path.join(self.tmp, *parts)

    def folder(self, name):
        os.makedirs(self.path(name), exist_ok=True)
        return self.path(name)

    def run_tool(self, *args, script=""):
        done = subprocess.run([TOOL, *args], input=script.encode(), capture_output=True,
                              timeout=120, env=self.env, cwd=self.tmp)
        return done.returncode, done.stdout.decode(), done.stderr.decode()

    def store_footer(self, footer):
        os.makedirs(self.path("config", "duzadediv6"), exist_ok=True)
        with open(self.path("config", "duzadediv6", "Duzadediv.ini"), "w") as f:
            f.write("[User Settings]\nFooter=%s\n" % footer)

    def pages(self, folder):
        result = {}
        for name in sorted(os.listdir(folder)):
            with open(os.path.join(folder, name), "rb") as f:
                result[name] = f.read()
        return result


class WizardByScript(Workspace):
    def walk(self, style_line, out):
        script = [style_line, "key n", 'type txtAltDir "  %s  "' % out, "key n", "key n", "key f"]
        return self.run_tool("wizard", PROJECT, script="\n".join(script) + "\n")

    def test_user_run_writes_what_the_command_writes_for_the_user_style(self):
        status, out, err = self.walk("# User is the default", self.folder("wizard"))
        self.assertEqual((status, err), (0, ""))
        self.assertIn('update label lblState "Duzadediv Finished."', out)
        self.assertTrue(out.endswith("closed fmHTML\n"))
        # The wizard writes the pages alone, without the command's start page.
        status, _, _ = self.run_tool("--style", "user", "--quiet", "--no-site", "--out",
                                     self.folder("command"), PROJECT)
        self.assertEqual(status, 0)
        self.assertEqual(self.pages(self.path("wizard")), self.pages(self.path("command")))
        self.assertNotIn("modShelf_mod_doc.htm", os.listdir(self.path("wizard")))
        self.assertNotIn("index.htm", os.listdir(self.path("wizard")))

    def test_developer_run_documents_modules_and_uses_the_stored_footer(self):
        self.store_footer("<p>stored footer</p>")
        status, out, _ = self.walk("click optStyle(0)", self.folder("wizard"))
        self.assertEqual(status, 0)
        with open(self.path("wizard", "modShelf_mod_doc.htm"), "rb") as f:
            self.assertIn(b"<p>stored footer</p>\r\n", f.read())

    def test_progress_arrives_in_the_order_the_engine_raises_it(self):
        status, out, _ = self.walk("# User", self.folder("wizard"))
        labels = [line for line in out.splitlines() if line.startswith("update label")]
        self.assertEqual(labels[0], 'update label lblState "Initializing Duzadediv..."')
        self.assertEqual(labels[1], 'update label lblState "Examining Classes"')
        self.assertTrue(labels[2].startswith('update label lblMajor "Scanning '), labels[2])
        self.assertEqual(labels[-1], 'update label lblState "Duzadediv Finished."')
        self.assertIn('update label lblState "Documenting Classes"', labels)

    def test_without_a_project_the_click_reports_it(self):
        status, out, _ = self.run_tool("wizard", script="ok\n")
        self.assertEqual(status, 0)
        self.assertEqual(out, 'message "Add in error" "No project selected" critical\nready\n')

    def test_the_end_of_the_input_closes_the_wizard(self):
        status, out, _ = self.run_tool("wizard", PROJECT, script="")
        self.assertEqual(status, 0)
        self.assertTrue(out.endswith("ready\nclosed fmHTML\n"))

    def test_a_project_that_cannot_be_loaded_is_an_error(self):
        status, out, err = self.run_tool("wizard", self.path("missing.vbp"))
        self.assertEqual((status, out), (1, ""))
        self.assertIn("missing.vbp", err)

    def test_wrong_command_lines(self):
        for args in (["wizard", "a.vbp", "b.vbp"], ["wizard", "--bogus"], ["install", "x"]):
            status, _, err = self.run_tool(*args)
            self.assertEqual(status, 2, args)
            self.assertIn("usage: duzadediv6", err)
        for command in ("wizard", "install"):
            status, out, _ = self.run_tool(command, "--help")
            self.assertEqual(status, 0)
            self.assertTrue(out.startswith("usage: duzadediv6 " + command))


class WizardOnATerminal(Workspace):
    """The wizard worked with keys on a pseudo terminal, as a person would."""

    def read_until(self, fd, text, deadline):
        seen = b""
        while text not in seen:
            left = deadline - time.time()
            self.assertGreater(left, 0, "waited for %r; saw %r" % (text, seen[-400:]))
            ready, _, _ = select.select([fd], [], [], left)
            if ready:
                try:
                    chunk = os.read(fd, 65536)
                except OSError:
                    break
                if not chunk:
                    break
                seen += chunk
        return seen

    def test_keys_walk_the_wizard_to_a_finished_run(self):
        out = self.folder("pages")
        pid, fd = pty.fork()
        if pid == 0:
            os.chdir(self.tmp)
            os.execve(TOOL, [TOOL, "wizard", PROJECT], self.env)
        deadline = time.time() + 60
        screen = self.read_until(fd, b"Please select the documentation style", deadline)
        self.assertIn(b"\x1b[?1049h", screen)  # the alternate screen
        steps = [
            (b" ", b"( ) User"),                 # Space selects the focused style
            (b"\r", b"Enter or select the path"),  # Enter presses Next
            (b"\x15pages\r", b"Text/HTML below"),  # Ctrl-U, the folder, Enter
            (b"\r", b"Please press 'Finish'"),
        ]
        for keys, expected in steps:
            os.write(fd, keys)
            self.read_until(fd, expected, deadline)
        os.write(fd, b"\x1bf")  # Alt+F: Finish
        rest = self.read_until(fd, b"\x1b[?1049l", deadline)  # the terminal is given back
        self.assertIn(b"Scanning", rest)
        _, status = os.waitpid(pid, 0)
        os.close(fd)
        self.assertEqual(os.waitstatus_to_exitcode(status), 0)
        self.assertIn("Bookshelf_prj_doc.htm", os.listdir(out))
        self.assertIn("modShelf_mod_doc.htm", os.listdir(out))


class Install(Workspace):
    def test_install_twice_writes_the_same_files(self):
        config = self.path("config", "duzadediv6")
        results = []
        for _ in range(2):
            status, out, _ = self.run_tool("install", script="ok\nok\n")
            with open(os.path.join(config, "vbaddin.ini")) as f:
                addins = f.read()
            with open(os.path.join(config, "classes.ini")) as f:
                classes = f.read()
            results.append((status, out, addins, classes))
        self.assertEqual(results[0], results[1])
        status, out, addins, classes = results[0]
        self.assertEqual(status, 0)
        self.assertEqual(out, 'message "Duzadediv6" "Reference placed in vbaddin.ini"\nready\n'
                              'message "Duzadediv6" "Registry Name Updated"\nready\n')
        self.assertEqual(addins, "[Add-Ins32]\nDuzadediv6.Connect=0\n")
        self.assertIn("\n@=Rudozorod Software's Duzadediv HTML Generator\n", classes)

    def test_a_configuration_folder_that_cannot_be_written_fails(self):
        with open(self.path("blocker"), "w") as f:
            f.write("not a folder")
        self.env["XDG_CONFIG_HOME"] = self.path("blocker")
        status, out, _ = self.run_tool("install")
        self.assertEqual(status, 1)
        self.assertIn('"Error adding add-in to vbaddin.ini"', out)
        self.assertIn('"Registry Update Failed"', out)


class StoredFooter(Workspace):
    def test_the_command_falls_back_to_the_stored_footer(self):
        self.store_footer("<p>STORED FOOTER</p>")
        for args, expected in ((["--out", self.folder("stored")], b"<p>STORED FOOTER</p>\r\n"),
                               (["--footer", "<p>given</p>", "--out", self.folder("given")],
                                b"<p>given</p>\r\n")):
            status, _, _ = self.run_tool("--quiet", *args, PROJECT)
            self.assertEqual(status, 0)
            with open(os.path.join(args[-1], "modShelf_mod_doc.htm"), "rb") as f:
                page = f.read()
            self.assertIn(expected, page)
        with open(os.path.join(self.path("given"), "modShelf_mod_doc.htm"), "rb") as f:
            self.assertNotIn(b"STORED FOOTER", f.read())


if __name__ == "__main__":
    unittest.main()
