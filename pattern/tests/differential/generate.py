#!/usr/bin/env python3
"""Seeded random cases for the differential test of the duvidiv tool.

A case is a pattern, a subject, the three regex settings, an optional code page and a
mode (--matches, or --replace with a replacement text).  Patterns are built from every
construct of the pattern language, kept small so that backtracking stays cheap, and a
share of them is deliberately broken.  Subjects use a small alphabet with CR, LF, CR LF
and bytes above 127 so that patterns match often.

    generate.py [--seed S] [--count N]     print cases, one per line
"""

import argparse
import random

NEWLINE_SETTINGS = [None, None, None, "crlf", "lf", "cr"]
NEWLINES = {"crlf": b"\r\n", "lf": b"\n", "cr": b"\r"}
ON_OFF = [None, None, None, "on", "off"]
CODEPAGES = [1252, 437, 850, 1251, 28591]

LETTERS = b"abc"
OTHER_ORDINARY = b"AZ019-!@#%&_=:;'<>,"
CLASS_NAMES = [b"alnum", b"alpha", b"blank", b"cntrl", b"digit", b"graph", b"lower",
               b"print", b"punct", b"space", b"upper", b"xdigit", b"newline"]

# Escapes of every kind: named, octal, hexadecimal, decimal, escaped punctuation, \l,
# and codes that cannot become characters.
ESCAPES = [
    b"\\n", b"\\t", b"\\r", b"\\a", b"\\v", b"\\e", b"\\l", b"\\\\", b'\\"', b"\\.", b"\\*",
    b"\\-", b"\\ ", b"\\]", b"\\(", b"\\$", b"\\q", b"\\8", b"\\N",
    b"\\0", b"\\141", b"\\142", b"\\15", b"\\12", b"\\1234", b"\\377", b"\\07",
    b"\\x61", b"\\X62", b"\\x0d", b"\\x0A", b"\\xe9", b"\\xFF", b"\\x00", b"\\x41",
    b"\\i97", b"\\I99", b"\\i233", b"\\i13", b"\\i00098", b"\\i255",
]
BAD_ESCAPES = [b"\\x100", b"\\i256", b"\\777", b"\\400", b"\\i40000", b"\\x8000", b"\\xFFFF",
               b"\\i32767", b"\\x7FFF", b"\\i99999"]

# Patterns that exercise particular compiler errors and odd corners.
CURATED = [
    b"()", b"a**", b"*a", b"(*a)", b"a+?", b"a{2}*", b"a/*", b"(|b)", b"(a|)", b"(|)", b"x|a|",
    b"a|", b"|b", b"a||b", b"a|*b", b"[", b"[a", b"[-a]", b"[a-", b"[a--]", b"[a-]", b"[a-b-c]",
    b"[^]", b"[^]]", b"[^-a]", b"[]", b"[]a]", b"[]]", b"{", b"a{", b"a{}", b"a{a}", b"a{1,2,3}",
    b"a{,,}", b"a{ 2}", b"a{1 }", b"a{99999}", b"a{32768}", b"a{007}", b"a{3,1}", b"a{0}",
    b"a{,0}", b'""', b'"abc', b'a"', b"a/b/c", b"/a", b"a/", b"(a/)", b"(/a)", b"$5", b"(a)$1",
    b"$0", b"$1(a)", b"$0(a)", b"(a)$0", b"[$name$]", b"[$a$b$]", b"[:foo:]", b"[:alpha]",
    b"a)b", b"(a", b"((a)", b"(a/b)$0", b"(a/b)$1", b"a/|b", b"(a)(b)$2", b"a/(b)$0", b"\\",
    b"a\\", b"ab cd", b"a\tb", b"a\xe9b", b"a\rb", b"a\nb", b"a]b", b"a}b", b"a~b", b"a`b",
    b"\\l*", b"[:newline:]$", b"[\\l]", b"[a-\\l]", b"[\\l-a]", b"(a)*", b"(a)?", b"^*", b"$+",
    b".{2,}", b"(^)", b"($)", b"^$", b"$^", b"[[:alpha:]]", b"[:graph:]", b"[:cntrl:]+",
    b"[\\x00-\\x1f]", b"[^\\x00]", b"[z-a]", b"[\\x41-\\x5A]+", b"[a\\-z]", b'["]', b"[^\\r\\n]+",
]

BROKEN_CHARS = b'()[]{}|/*+?$^."\\-,:0123 \t\r\n\xe9~`'

SUBJECT_PIECES = [b"a"] * 10 + [b"b"] * 7 + [b"c"] * 4 + [
    b"\r", b"\n", b"\r\n", b"\r\n", b" ", b"\t", b"-", b"A", b"Z", b"1", b"0", b"_", b'"', b"[",
    b"]", b"$", b".", b"*", b"\xe9", b"\xff", b"\x80", b"\x00", b"\x7f", b"\x16", b"\x08", b"~",
]

REPLACEMENTS = [b"", b"", b"X", b"xy", b"a", b"<>", b"\r\n", b"\xe9", b"$0", b"\\", b"ab ba"]


NAMED_CLASS_SAMPLES = {
    b"alnum": b"a", b"alpha": b"b", b"blank": b" ", b"cntrl": b"\x16", b"digit": b"1",
    b"graph": b"~", b"lower": b"c", b"print": b"$", b"punct": b".", b"space": b"\t",
    b"upper": b"A", b"xdigit": b"f",
}
NAMED_ESCAPES = {b"n": b"\n", b"t": b"\t", b"r": b"\r", b"a": b"\x08", b"v": b"\x0b", b"e": b"\x16"}


def escape_sample(text, newline):
    """The text an escape stands for (empty for codes that are not characters)."""
    body = text[1:]
    if body[:1] in b"01234567" and body[:1]:
        digits = body[:3]
        while digits and any(c not in b"01234567" for c in digits):
            digits = digits[:-1]
        code, rest = int(digits, 8), body[len(digits):]
    elif body[:1] in (b"x", b"X"):
        code, rest = int(body[1:5], 16), body[5:]
    elif body[:1] in (b"i", b"I") and body[1:2].isdigit():
        code, rest = int(body[1:6]), body[6:]
    elif body == b"l":
        return newline
    else:
        return NAMED_ESCAPES.get(body, body)
    return (bytes([code]) if code <= 255 else b"") + rest


class PatternGenerator:
    """Builds one pattern text from left to right.  Every piece also yields a sample
    text that the piece is likely to match, and the generator tracks the groups that
    have closed so that most references name an existing group."""

    def __init__(self, rng, newline=b"\r\n"):
        self.rng = rng
        self.newline = newline
        self.groups = []

    def pattern(self):
        """Returns (pattern, sample)."""
        rng = self.rng
        r = rng.random()
        sample = b""
        if r < 0.08:
            p = rng.choice(CURATED)
            if rng.random() < 0.4:
                q, sample = self.top()
                p = q + p if rng.random() < 0.5 else p + q
        elif r < 0.16:
            p, sample = self.top()
            p = self.mutate(p)
        elif r < 0.18:
            p = bytes(rng.choice(BROKEN_CHARS + LETTERS) for _ in range(rng.randint(1, 6)))
        elif r < 0.185:
            p = b""
        else:
            p, sample = self.top()
        if p.startswith(b"-"):
            p = b"a" + p
        return p, sample

    def top(self):
        self.groups = []
        p, sample = self.seq(0)
        r = self.rng.random()
        if r < 0.12:
            q, more = self.seq(0)
            p, sample = p + b"/" + q, sample + more
        elif r < 0.14:
            p += b"/" + self.seq(0)[0] + b"/" + self.seq(0)[0]
        return p, sample

    def seq(self, depth):
        rng = self.rng
        text, sample = b"", b""
        for _ in range(rng.choice([1, 1, 2, 2, 2, 3, 3, 4])):
            t, smp = self.item(depth)
            if rng.random() < 0.12:
                t2, smp2 = self.item(depth)
                t, smp = t + b"|" + t2, rng.choice([smp, smp2])
            text, sample = text + t, sample + smp
        return text, sample

    def item(self, depth):
        rng = self.rng
        choices = [
            (30, self.literal_run), (7, self.quoted), (7, self.escape),
            (0.4, lambda: (rng.choice(BAD_ESCAPES), b"")),
            (6, lambda: (b".", rng.choice([b"a", b"b", b"-"]))),
            (4, lambda: (b"^", rng.choice([b"", self.newline]))),
            (5, lambda: (b"$", rng.choice([b"", self.newline]))),
            (10, self.bracket), (6, self.named_class),
            (12 if depth < 3 else 0, lambda: self.group(depth)), (5, self.reference),
            (2, lambda: (rng.choice([b"\\l", b"[:newline:]"]), self.newline)),
        ]
        pick = rng.uniform(0, sum(w for w, _ in choices))
        for weight, make in choices:
            pick -= weight
            if pick <= 0:
                break
        text, sample = make()
        if rng.random() < 0.3:
            op, times = self.postfix()
            text, sample = text + op, sample * times
        return text, sample

    def literal_run(self):
        rng = self.rng
        pool = LETTERS * 6 + OTHER_ORDINARY
        text = bytes(rng.choice(pool) for _ in range(rng.choice([1, 1, 1, 2, 2, 3])))
        return text, text

    def escape(self):
        text = self.rng.choice(ESCAPES)
        return text, escape_sample(text, self.newline)

    def quoted(self):
        rng = self.rng
        pieces = [b"a", b"b", b"c", b"ab", b" ", b"(", b"|", b"*", b"[", b"]", b"$", b"\t",
                  b"'", b"\\\""] + ESCAPES[:20]
        if rng.random() < 0.05:
            pieces += [b"\xe9", b"\r", b"\n"]
        chosen = [rng.choice(pieces) for _ in range(rng.choice([0, 1, 1, 2, 3]))]
        if not chosen and rng.random() < 0.7:
            chosen = [b"ab"]
        body = b"".join(chosen)
        sample = b"".join(escape_sample(c, self.newline) if c.startswith(b"\\") else c
                          for c in chosen)
        return b'"' + body + (b'"' if rng.random() < 0.95 else b""), sample

    def bracket(self):
        rng = self.rng
        members = [b"a", b"b", b"c", b"a-c", b"c-a", b"b-c", b"\\r", b"\\n", b"\\l", b"\\-",
                   b"\\x61-\\x63", b"\\xe9", b"\\xff", b"\\x80-\\xff", b'"', b"[", b".", b"*", b" ",
                   b"\t", b"$", b"^", b"A-Z", b"0-9", b"\\]", b"\\\\", b"\\x00"]
        chosen = [rng.choice(members) for _ in range(rng.choice([1, 1, 2, 3]))]
        body = b"".join(chosen)
        if rng.random() < 0.1:
            body = rng.choice([b"]", b"-"]) + body
        if rng.random() < 0.05:
            body = rng.choice([b"", b"a-", b"-", b"a--b", b"a-]"]) + body
        negated = rng.random() < 0.3
        close = b"]" if rng.random() < 0.97 else b""
        first = chosen[0]
        if negated:
            sample = rng.choice([b"b", b"q", b"Z", b"~"])
        elif first.startswith(b"\\"):
            sample = escape_sample(first.split(b"-")[0], self.newline)[:1]
        else:
            sample = first[:1]
        return b"[" + (b"^" if negated else b"") + body + close, sample

    def named_class(self):
        rng = self.rng
        if rng.random() < 0.04:
            return rng.choice([b"[:foo:]", b"[:alpha]", b"[:Alpha:]"]), b""
        name = rng.choice(CLASS_NAMES)
        return b"[:" + name + b":]", NAMED_CLASS_SAMPLES.get(name, self.newline)

    def group(self, depth):
        rng = self.rng
        inner, sample = self.seq(depth + 1)
        if rng.random() < 0.06:
            after, more = self.seq(depth + 1)
            inner += b"/" + after
            # The part after the slash is registered as a group of its own first.
            self.groups.append(more)
            sample += more
        if rng.random() < 0.03:
            return b"(" + inner, sample
        self.groups.append(sample)
        return b"(" + inner + b")", sample

    def reference(self):
        rng = self.rng
        if self.groups and rng.random() < 0.9:
            n = rng.randrange(len(self.groups))
            return b"$%d" % n, self.groups[n]
        if not self.groups and rng.random() < 0.7:
            # A group right before the reference, so that it has something to name.
            text, sample = self.literal_run()
            self.groups.append(sample)
            return b"(" + text + b")$0", sample * 2
        return b"$%d" % rng.choice([0, 0, 0, 1, 2, 9]), b""

    def postfix(self):
        """Returns (operator text, how often the sample is repeated)."""
        rng = self.rng
        if rng.random() < 0.7:
            op = rng.choice([b"*", b"*", b"+", b"+", b"?"])
            return op, {b"*": rng.randint(0, 2), b"+": rng.randint(1, 2), b"?": 1}[op]
        n = rng.randint(0, 3)
        m = rng.randint(0, 3)
        form = rng.choice([b"{%d}" % n, b"{%d,}" % n, b"{%d,%d}" % (n, m), b"{,%d}" % m, b"{,}"])
        return form, max(n, 1)

    def mutate(self, p):
        rng = self.rng
        p = bytearray(p)
        for _ in range(rng.randint(1, 2)):
            op = rng.random()
            at = rng.randint(0, len(p))
            if op < 0.5 or not p:
                p[at:at] = bytes([rng.choice(BROKEN_CHARS)])
            elif op < 0.8:
                del p[min(at, len(p) - 1)]
            else:
                i = min(at, len(p) - 1)
                p[i:i] = p[i:i + 1]
        return bytes(p)


def subject(rng, sample=b""):
    n = rng.choice([0, 1, 2, 3, 4, 5, 6, 6, 8, 8, 10, 12, 14, 18, 30])
    text = b"".join(rng.choice(SUBJECT_PIECES) for _ in range(n))
    if sample and rng.random() < 0.7:
        # Noise around a text that the pattern is likely to match.
        at = rng.randint(0, len(text))
        text = text[:at // 2] + sample + text[at // 2:at]
    return text[:40]


def generate_case(rng):
    """One random case as a dict."""
    newline = rng.choice(NEWLINE_SETTINGS)
    pattern, sample = PatternGenerator(rng, NEWLINES[newline or "crlf"]).pattern()
    case = {
        "pattern": pattern,
        "subject": subject(rng, sample),
        "newline": newline,
        "bol": rng.choice(ON_OFF),
        "eol": rng.choice(ON_OFF),
        "codepage": rng.choice(CODEPAGES) if rng.random() < 0.1 else None,
        "mode": "matches" if rng.random() < 0.65 else "replace",
        "replace": rng.choice(REPLACEMENTS),
        "use_file": rng.random() < 0.15,
    }
    if rng.random() < 0.05:
        # Letters and digits alone, matched in a file: the tool searches the
        # file's bytes for them instead of running the engine.
        case["pattern"] = bytes(rng.choice(b"abcAZ01") for _ in range(rng.randint(1, 3)))
        case["mode"] = "matches"
        case["use_file"] = True
    if case["mode"] == "matches":
        case["replace"] = b""
    return case


def case_args(case, file_path=None):
    """The command-line arguments (bytes, without the program) for a case."""
    args = []
    if case.get("newline"):
        args += [b"--newline", case["newline"].encode()]
    if case.get("bol"):
        args += [b"--bol-beg", case["bol"].encode()]
    if case.get("eol"):
        args += [b"--eol-end", case["eol"].encode()]
    if case.get("codepage"):
        args += [b"--codepage", str(case["codepage"]).encode()]
    if case["mode"] == "matches":
        args.append(b"--matches")
    else:
        args += [b"--replace", case["replace"]]
    args.append(case["pattern"])
    if file_path is not None:
        args.append(file_path)
    return args


def case_options(case):
    """The options dict that reference.run expects."""
    return {
        "newline": case.get("newline") or "crlf",
        "bol": case.get("bol") != "off",
        "eol": case.get("eol") != "off",
        "codepage": case.get("codepage") or 1252,
        "mode": case["mode"],
        "replace": case.get("replace", b""),
        "pattern": case["pattern"],
        "file": None,
    }


def describe(case):
    settings = []
    for key, flag in (("newline", "--newline"), ("bol", "--bol-beg"), ("eol", "--eol-end"),
                      ("codepage", "--codepage")):
        if case.get(key):
            settings.append("%s %s" % (flag, case[key]))
    mode = "--matches" if case["mode"] == "matches" else "--replace %r" % case["replace"]
    source = " (subject from a file)" if case.get("use_file") else ""
    return "pattern=%r subject=%r %s %s%s" % (case["pattern"], case["subject"], mode,
                                              " ".join(settings), source)


def main():
    parser = argparse.ArgumentParser(description="Print random duvidiv cases.")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--count", type=int, default=20)
    args = parser.parse_args()
    rng = random.Random(args.seed)
    for _ in range(args.count):
        print(describe(generate_case(rng)))


if __name__ == "__main__":
    main()
