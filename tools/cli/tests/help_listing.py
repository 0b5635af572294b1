"""What a command's --help lists, for the tests that hold the manual pages and
the shell completion to it."""
import re
import subprocess


def help_text(*command):
    return subprocess.run([*command, "--help"], capture_output=True, text=True,
                          check=True).stdout


def section(text, title):
    """The lines of a help section ("Options:") up to the next unindented line."""
    lines = text.splitlines()
    found = []
    for line in lines[lines.index(title) + 1:]:
        if not line.startswith(" "):
            break
        found.append(line)
    return found


def options(*command):
    """The options of the command as its help names them: "-q, --quiet"."""
    return [match.group(1) for line in section(help_text(*command), "Options:")
            if (match := re.match(r"  ((?:-\w, )?--[\w-]+)", line))]


def commands(program):
    """The commands of a program that has them, the default one first."""
    return [line.split()[0] for line in
            section(help_text(program), "Commands (each takes --help):")]
