#!/usr/bin/env python3
"""Differential test of the duvidiv tool against the reference model.

    run_differential.py TOOL [--cases N] [--seed S] [--show K] [--jobs J]
        Runs N generated cases (default 3000) through the model and through TOOL (a path,
        or a command line such as "python3 reference.py"), compares standard output,
        standard error and exit status byte for byte, and prints a report.  On
        mismatches the first K cases are shrunk to small reproductions and printed, and
        the exit status is 1.

    run_differential.py --oracle-only [--cases N] [--seed S]
        Runs the generated cases through the model alone and prints what they produced
        (how many matched, which errors), to judge what the generator covers.

    run_differential.py --one PATTERN [--subject LITERAL] [--replace TEXT] [--newline X]
                        [--bol-beg on|off] [--eol-end on|off] [TOOL]
        Runs a single case through the model, and through TOOL when given.  PATTERN,
        TEXT and LITERAL may be written as Python bytes literals (b'a\\r\\n').

Generated cases that are left out of the comparison, and counted in the report:
patterns in which a reference leads back into a group that is still being matched
(what re-entry does is the engine's own choice), --replace runs that would substitute
forever (an empty match replaced by a non-empty TEXT is found again right after the
inserted text), and cases that would take too many matching steps in the model.
"""

import argparse
import ast
import collections
import concurrent.futures
import os
import random
import shlex
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import generate  # noqa: E402
import reference  # noqa: E402

STEP_LIMIT = 60000
TOOL_TIMEOUT = 10.0


class Skip(Exception):
    """A generated case that is not worth comparing (too slow, re-entrant or endless)."""


def oracle(case, step_limit=STEP_LIMIT):
    """The model's (stdout, stderr, status) for a case; raises Skip for cases that the
    comparison leaves out."""
    opts = generate.case_options(case)
    reference.set_step_limit(step_limit)
    try:
        result = reference.run(opts, case["subject"])
        return result
    except reference.BudgetExceeded:
        raise Skip("too many matching steps")
    finally:
        reference.set_step_limit(None)


def tool_command(tool):
    return shlex.split(tool)


def run_tool(cmd, case):
    """The tool's (stdout, stderr, status) for a case."""
    path = None
    try:
        if case.get("use_file"):
            fd, path = tempfile.mkstemp(prefix="duvidiv-case-")
            with os.fdopen(fd, "wb") as fh:
                fh.write(case["subject"])
            args = generate.case_args(case, os.fsencode(path))
            stdin = b""
        else:
            args = generate.case_args(case)
            stdin = case["subject"]
        argv = [os.fsencode(c) for c in cmd] + args
        try:
            proc = subprocess.run(argv, input=stdin, capture_output=True, timeout=TOOL_TIMEOUT)
        except subprocess.TimeoutExpired:
            return b"", b"<timed out after %ds>" % TOOL_TIMEOUT, -1
        except OSError as e:
            return b"", ("<could not run the tool: %s>" % e).encode(), -1
        return proc.stdout, proc.stderr, proc.returncode
    finally:
        if path:
            os.unlink(path)


def generate_cases(seed, count):
    """count comparable cases with the model's results, and how many were skipped."""
    rng = random.Random(seed)
    cases = []
    skipped = collections.Counter()
    while len(cases) < count:
        case = generate.generate_case(rng)
        try:
            expected = oracle(case)
        except Skip as why:
            skipped[str(why)] += 1
            continue
        cases.append((case, expected))
    return cases, skipped


def differs(cmd, case):
    """The model's and the tool's results when they differ, else None."""
    try:
        expected = oracle(case, step_limit=STEP_LIMIT * 10)
    except Skip:
        return None
    actual = run_tool(cmd, case)
    return (expected, actual) if expected != actual else None


def shrink(cmd, case, budget=250):
    """Greedily deletes characters of the pattern, subject and replacement while the
    results still differ."""
    runs = 0
    changed = True
    while changed and runs < budget:
        changed = False
        for field in ("pattern", "subject", "replace"):
            i = 0
            while i < len(case[field]) and runs < budget:
                trial = dict(case)
                trial[field] = case[field][:i] + case[field][i + 1:]
                if field == "pattern" and trial[field].startswith(b"-"):
                    i += 1
                    continue
                runs += 1
                if differs(cmd, trial):
                    case = trial
                    changed = True
                else:
                    i += 1
        for key in ("newline", "bol", "eol", "codepage", "use_file"):
            if case.get(key) and runs < budget:
                trial = dict(case)
                trial[key] = None
                runs += 1
                if differs(cmd, trial):
                    case = trial
                    changed = True
    return case


def show_result(label, result):
    out, err, status = result
    print("    %-6s status=%s stdout=%r stderr=%r" % (label, status, out, err))


def outcome(case, result):
    out, err, status = result
    if status == 2:
        return "error: " + err.decode("latin-1").strip()
    if case["mode"] == "matches":
        return "matches: some" if status == 0 else "matches: none"
    return "replace: text changed" if out != case["subject"] else "replace: text unchanged"


def compare(args):
    cmd = tool_command(args.tool)
    try:
        subprocess.run(cmd + ["--matches", "a"], input=b"a", capture_output=True,
                       timeout=TOOL_TIMEOUT)
    except (OSError, subprocess.TimeoutExpired) as e:
        print("cannot run %s: %s" % (args.tool, e))
        return 2
    started = time.monotonic()
    cases, skipped = generate_cases(args.seed, args.cases)
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        results = list(pool.map(lambda item: run_tool(cmd, item[0]), cases))
    mismatches = [(index, case, expected, actual)
                  for index, ((case, expected), actual) in enumerate(zip(cases, results))
                  if actual != expected]
    elapsed = time.monotonic() - started

    kinds = collections.Counter("error" if e[2] == 2 else case["mode"] for case, e in cases)
    print("duvidiv differential test: seed %d, %d cases (%s), %.1f s"
          % (args.seed, len(cases), ", ".join("%s %d" % kv for kv in sorted(kinds.items())),
             elapsed))
    for why, n in skipped.most_common():
        print("  not compared: %d cases, %s" % (n, why))
    if not mismatches:
        print("all %d cases agree" % len(cases))
        return 0
    print("%d of %d cases differ" % (len(mismatches), len(cases)))
    for index, case, expected, actual in mismatches[:args.show]:
        print("\ncase %d: %s" % (index, generate.describe(case)))
        show_result("model", expected)
        show_result("tool", actual)
        small = shrink(cmd, case) if actual[2] != -1 else case
        if small != case:
            found = differs(cmd, small)
            if found:
                print("  shrunk: %s" % generate.describe(small))
                show_result("model", found[0])
                show_result("tool", found[1])
    return 1


def oracle_only(args):
    started = time.monotonic()
    cases, skipped = generate_cases(args.seed, args.cases)
    elapsed = time.monotonic() - started
    outcomes = collections.Counter(outcome(case, expected) for case, expected in cases)
    print("model only: seed %d, %d cases, %.1f s" % (args.seed, len(cases), elapsed))
    for text, n in outcomes.most_common():
        print("  %5d  %s" % (n, text))
    for text, n in skipped.most_common():
        print("  %5d  skipped: %s" % (n, text))
    return 0


def literal(text):
    if text[:2] in ("b'", 'b"'):
        return ast.literal_eval(text)
    return os.fsencode(text)


def one(args):
    case = {
        "pattern": literal(args.one),
        "subject": literal(args.subject),
        "newline": args.newline,
        "bol": args.bol_beg,
        "eol": args.eol_end,
        "codepage": None,
        "mode": "replace" if args.replace is not None else "matches",
        "replace": literal(args.replace) if args.replace is not None else b"",
        "use_file": False,
    }
    print(generate.describe(case))
    expected = reference.run(generate.case_options(case), case["subject"])
    show_result("model", expected)
    if args.tool:
        actual = run_tool(tool_command(args.tool), case)
        show_result("tool", actual)
        return 0 if actual == expected else 1
    return 0


def main():
    parser = argparse.ArgumentParser(
        description="Compare the duvidiv tool with the reference model on random cases.")
    parser.add_argument("tool", nargs="?", help="path or command line of the duvidiv tool")
    parser.add_argument("--cases", type=int, default=3000, help="number of cases (3000)")
    parser.add_argument("--seed", type=int, default=20240601, help="random seed")
    parser.add_argument("--show", type=int, default=5, help="mismatches to shrink and print (5)")
    parser.add_argument("--jobs", type=int, default=2, help="tool processes run at once (2)")
    parser.add_argument("--oracle-only", action="store_true",
                        help="run the model alone and summarise the generated cases")
    parser.add_argument("--one", metavar="PATTERN", help="run a single case")
    parser.add_argument("--subject", default="", help="subject of --one (text or b'...')")
    parser.add_argument("--replace", help="replacement text of --one (default: --matches)")
    parser.add_argument("--newline", choices=["crlf", "lf", "cr"])
    parser.add_argument("--bol-beg", choices=["on", "off"])
    parser.add_argument("--eol-end", choices=["on", "off"])
    args = parser.parse_args()
    if args.one is not None:
        return one(args)
    if args.oracle_only:
        return oracle_only(args)
    if not args.tool:
        parser.error("TOOL is required (or use --oracle-only / --one)")
    return compare(args)


if __name__ == "__main__":
    sys.exit(main())
