#!/usr/bin/env python3
"""Checks of the reference model on the engine's worked example and its edge cases, so
that differences found by the differential test can be trusted to be the tool's."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from reference import (  # noqa: E402
    AutomationError, Frame, rxAnd, rxBitSet, rxCall, rxCharSet, rxCompiler, rxDot, rxIIF,
    rxLineEnd, rxLineStart, rxLiteral, rxMultNmbr, rxMultOptn, rxMultPlus, rxMultStar, rxOr,
    rxOrFirst, rxRef, rxRegex, rxScannerBase, run,
)


def frame(offset, maxlen, total):
    f = Frame()
    f.offset, f.maxlen, f.total = offset, maxlen, total
    return f


def lit(text, ident=0):
    return rxLiteral(text, ident)


def matches(pattern, subject, **settings):
    """All (offset, length) pairs that FindFirst/FindNext report."""
    rx = rxRegex()
    for name, value in settings.items():
        setattr(rx, name, value)
    rx.pattern = pattern
    found = rx.find_first(subject)
    result = []
    while found:
        result.append((rx.match_offset, rx.match_length))
        found = rx.find_next()
    return result


def compile_error(pattern):
    try:
        rxRegex().pattern = pattern
    except AutomationError as e:
        return (e.number, e.source, e.description)
    return None


class WorkedExample(unittest.TestCase):
    def test_tree_and_group_list(self):
        compiler = rxCompiler()
        root = compiler.compile(b"a(bc|d)*e")
        self.assertIsInstance(root, rxAnd)
        a, star, e = root.children()
        self.assertEqual((a.literal, e.literal), (b"a", b"e"))
        self.assertIsInstance(star, rxMultStar)
        group = star.children()[0]
        self.assertIsInstance(group, rxAnd)
        b, alt = group.children()
        self.assertEqual(b.literal, b"b")
        self.assertEqual([x.literal for x in alt.children()], [b"c", b"d"])
        self.assertEqual(compiler._groups, [group])
        self.assertEqual(root.repr(), b"abc|d*e")

    def test_matching(self):
        # The group is b followed by c or d, repeated.
        self.assertEqual(matches(b"a(bc|d)*e", b"abcbde ae abe"), [(1, 6), (8, 2)])


class SimpleAtoms(unittest.TestCase):
    def test_sequence_without_elements_never_matches(self):
        self.assertFalse(rxAnd().match(frame(1, 3, 3), b"abc"))

    def test_single_element_sequence_reports_its_own_identifier(self):
        f = frame(1, 3, 3)
        self.assertTrue(rxAnd([lit(b"ab", 7)], 9).match(f, b"abc"))
        self.assertEqual((f.length, f.count, f.id), (2, 1, 9))

    def test_literal_window_and_case(self):
        self.assertTrue(lit(b"ab").match(frame(2, 2, 3), b"xab"))
        self.assertFalse(lit(b"ab").match(frame(2, 1, 3), b"xab"))
        case_blind = lit(b"ab")
        case_blind.compare_method = 1
        self.assertFalse(case_blind.match(frame(1, 2, 2), b"AB"))

    def test_dot_and_two_character_newline(self):
        dot = rxDot()
        dot.set_newline(b"\r\n")
        cases = [(b"\r\n", 1, False), (b"\r\n", 2, False), (b"\n", 1, True), (b"\r", 1, True),
                 (b"a", 1, True)]
        for subject, pos, expected in cases:
            with self.subTest(subject=subject, pos=pos):
                f = frame(pos, len(subject) - pos + 1, len(subject))
                self.assertEqual(dot.match(f, subject), expected)
        self.assertFalse(rxDot().match(frame(1, 1, 1), b"a"), "no newline: matches nothing")

    def test_line_start(self):
        anchor = rxLineStart()
        self.assertTrue(anchor.match(frame(1, 2, 2), b"ab"))
        anchor.set_match_beg(False)
        self.assertFalse(anchor.match(frame(1, 2, 2), b"ab"))
        f = frame(3, 1, 3)
        self.assertTrue(anchor.match(f, b"\r\na"))
        self.assertEqual((f.length, f.count, f.id), (0, 1, 94))
        self.assertFalse(anchor.match(frame(3, 0, 2), b"\r\n"), "window 0 at the end")

    def test_line_end(self):
        anchor = rxLineEnd()
        self.assertTrue(anchor.match(frame(2, 0, 1), b"a"))
        anchor.set_match_end(False)
        self.assertFalse(anchor.match(frame(2, 0, 1), b"a"))
        self.assertTrue(anchor.match(frame(2, 0, 3), b"a\r\n"), "window ignored inside the text")
        self.assertFalse(anchor.match(frame(2, 1, 2), b"a\n"))

    def test_anchor_newline_rejection(self):
        anchor = rxLineEnd()
        with self.assertRaises(AutomationError) as ctx:
            anchor.newline = b""
        self.assertEqual(ctx.exception.description, "EOL String cannot be empty")
        with self.assertRaises(AutomationError) as ctx:
            lit(b"a").add(lit(b"b"))
        self.assertEqual(ctx.exception.description, "rxLiteral is not an Atom container")

    def test_backtracking_shortens_earlier_element(self):
        f = frame(1, 3, 3)
        self.assertTrue(rxAnd([rxMultStar(lit(b"a")), lit(b"a")]).match(f, b"aaa"))
        self.assertEqual(f.length, 3)
        # A zero-length element is passed over; nothing left to shorten fails.
        self.assertFalse(rxAnd([rxMultStar(lit(b"x")), lit(b"a")]).match(frame(1, 1, 1), b"b"))


class BitSets(unittest.TestCase):
    def test_new_set(self):
        b = rxBitSet()
        self.assertEqual((b.capacity, b.length, b.used_bits, b.used_bytes, b.first, b.is_empty()),
                         (8, 0, 0, 0, -1, True))
        self.assertEqual((b.to_string(), b.to_string_x(), b.to_string_a()), ("", "", b""))

    def test_growth_and_capacity(self):
        b = rxBitSet()
        b.bset(100)
        self.assertEqual((b.capacity, b.length, b.bit(100), b.bit(1000)), (104, 12, True, False))
        self.assertEqual(b.capacity, 104)
        for n, expected in ((256, 264), (7, 8), (-5, 8)):
            c = rxBitSet()
            c.capacity = n
            self.assertEqual(c.capacity, expected)

    def test_set_operations(self):
        a, b = rxBitSet(), rxBitSet()
        for i in (1, 3):
            a.bset(i)
        b.bset(2)
        a.bor(b)
        self.assertEqual((a.members(), a.capacity), ([1, 2, 3], 16))
        big = rxBitSet()
        big.capacity = 128
        big.bset(65)
        small = rxBitSet()
        small.capacity = 70
        small.bset(65)
        self.assertTrue(big.equal(small))
        d = rxBitSet()
        for i in (1, 2, 3):
            d.bset(i)
        e = rxBitSet()
        e.bset(2)
        e.bset(9)
        d.diff(e)
        self.assertEqual(d.members(), [1, 3])

    def test_texts_and_includes(self):
        cases = (([0, 5], "21"), ([4], "10"), (list(range(8)), "ff"), ([8], "100"))
        for members, hex_text in cases:
            b = rxBitSet()
            for i in members:
                b.bset(i)
            self.assertEqual(b.to_string_x(), hex_text)
        b = rxBitSet()
        b.bset(0)
        b.bset(2)
        self.assertEqual(b.to_string(), "101")
        f, g, h = rxBitSet(), rxBitSet(), rxBitSet()
        for i in range(5):
            f.bset(i)
        for i in range(4):
            g.bset(i)
        h.bset(0)
        self.assertTrue(f.includes(g))
        self.assertFalse(f.includes(h))

    def test_full_set_and_negate(self):
        b = rxBitSet()
        b.full_set(9)
        self.assertEqual((b.members(), b.capacity), (list(range(10)), 16))
        n = rxBitSet()
        n.negate()
        self.assertEqual(n.to_string_a(), bytes(range(1, 8)))

    def test_char_set(self):
        cs = rxCharSet()
        cs.add_range(122, 97)
        self.assertFalse(cs.match(frame(1, 0, 1), b"q"))
        f = frame(1, 1, 1)
        self.assertTrue(cs.match(f, b"q"))
        self.assertEqual((f.length, f.id), (1, 113))
        self.assertEqual(rxCharSet(b"CAB").repr(), b"ABC")


class Repetitions(unittest.TestCase):
    def test_star(self):
        f = frame(1, 4, 4)
        self.assertTrue(rxMultStar(lit(b"a")).match(f, b"aaab"))
        self.assertEqual((f.length, f.count), (3, 3))
        f = frame(1, 2, 4)
        rxMultStar(lit(b"a")).match(f, b"aaab")
        self.assertEqual(f.length, 2)
        f = frame(3, 0, 2)
        self.assertTrue(rxMultStar(lit(b"a")).match(f, b"aa"))
        self.assertEqual((f.length, f.count), (0, 0))

    def test_star_stops_after_an_empty_repetition(self):
        f = frame(1, 2, 2)
        self.assertTrue(rxMultStar(rxMultOptn(lit(b"x"))).match(f, b"ab"))
        self.assertEqual((f.length, f.count), (0, 1))

    def test_plus(self):
        self.assertFalse(rxMultPlus(lit(b"a")).match(frame(2, 0, 1), b"a"))
        self.assertFalse(rxMultPlus(lit(b"a")).match(frame(1, 1, 1), b"b"))
        f = frame(1, 2, 2)
        self.assertTrue(rxMultPlus(lit(b"a"), 5).match(f, b"aa"))
        self.assertEqual((f.length, f.count, f.id), (2, 2, 5))

    def test_counted(self):
        cases = [(2, 3, b"abababab", 6), (2, 3, b"ab", None), (2, 0, b"abababab", 8),
                 (0, 0, b"xy", 0)]
        for lo, hi, subject, expected in cases:
            with self.subTest(lo=lo, hi=hi, subject=subject):
                f = frame(1, len(subject), len(subject))
                atom = rxMultNmbr(lit(b"ab"), min_matches=lo, max_matches=hi)
                ok = atom.match(f, subject)
                self.assertEqual(f.length if ok else None, expected)
        self.assertTrue(rxMultNmbr(lit(b"a"), min_matches=0).match(frame(1, 0, 0), b""))
        self.assertFalse(rxMultNmbr(lit(b"a"), min_matches=1).match(frame(1, 0, 0), b""))

    def test_optional(self):
        f = frame(1, 2, 2)
        self.assertTrue(rxMultOptn(lit(b"ab"), 4).match(f, b"ax"))
        self.assertEqual((f.length, f.id), (0, 4))


class CombiningAtoms(unittest.TestCase):
    def test_longest_and_first_alternative(self):
        for order in ((b"a", b"ab"), (b"ab", b"a")):
            f = frame(1, 3, 3)
            self.assertTrue(rxOr([lit(t) for t in order]).match(f, b"abc"))
            self.assertEqual(f.length, 2)
        f = frame(1, 3, 3)
        rxOrFirst([lit(b"a"), lit(b"ab")]).match(f, b"abc")
        self.assertEqual(f.length, 1)
        f = frame(1, 1, 1)
        rxOr([lit(b"a", 1), lit(b"a", 2)]).match(f, b"a")
        self.assertEqual(f.id, 1)
        self.assertFalse(rxOr().match(frame(1, 1, 1), b"a"))
        self.assertFalse(rxOrFirst().match(frame(1, 1, 1), b"a"))

    def test_trailing_context(self):
        f = frame(1, 3, 3)
        self.assertTrue(rxIIF(lit(b"ab"), lit(b"c")).match(f, b"abc"))
        self.assertEqual(f.length, 2)
        self.assertFalse(rxIIF(lit(b"ab"), lit(b"c")).match(frame(1, 3, 3), b"abd"))
        f = frame(1, 3, 3)
        self.assertTrue(rxIIF(rxMultStar(lit(b"a")), lit(b"a")).match(f, b"aaa"))
        self.assertEqual(f.length, 2)
        self.assertFalse(rxIIF(rxMultStar(lit(b"x")), lit(b"a")).match(frame(1, 1, 1), b"b"))

    def test_call_and_reference(self):
        f = frame(1, 1, 1)
        self.assertTrue(rxCall(lit(b"a", 3), 8).match(f, b"a"))
        self.assertEqual(f.id, 8)
        f.id = 0
        self.assertFalse(rxCall(lit(b"b", 3), 8).match(f, b"a"))
        self.assertEqual(f.id, 0)
        ref = rxRef(0)
        ref.link([lit(b"ab")])
        f = frame(3, 2, 4)
        self.assertTrue(ref.match(f, b"xxab"))
        self.assertEqual(f.length, 2)


def tokens(pattern):
    compiler = rxCompiler()
    compiler.scanner.base.scan_input = pattern
    out = []
    while True:
        found, ttype, value = compiler.scanner.get_token()
        if not found:
            return out, compiler.scanner
        out.append((ttype, value))


class Tokenizer(unittest.TestCase):
    def test_token_streams(self):
        cases = [
            (b"", []),
            (b"\\x41", [(261, b"A")]),
            (b"\\101", [(262, b"A")]),
            (b"\\i65", [(260, b"A")]),
            (b"\\1234", [(262, b"S"), (52, b"4")]),
            (b"\\n\\t\\r\\a\\v\\e", [(263, bytes([c])) for c in (10, 9, 13, 8, 11, 22)]),
            (b"\\l", [(275, b"\r\n")]),
            (b'"\\l"', [(34, b'"'), (263, b"\r\n"), (34, b'"')]),
            (b'"a\\"b"', [(34, b'"'), (97, b"a"), (263, b'"'), (98, b"b"), (34, b'"')]),
            (b"[]]", [(91, b"["), (93, b"]"), (93, b"]")]),
            (b"[^]", [(91, b"["), (94, b"^"), (93, b"]")]),
            (b"{12,}", [(123, b"{"), (257, b"12"), (44, b","), (125, b"}")]),
            (b"a b", [(97, b"a")]),
            (b'"\x00a"', [(34, b'"'), (97, b"a"), (34, b'"')]),
            (b"$1$x", [(276, b"$1"), (271, b"$"), (120, b"x")]),
            (b"[:alpha:][$ab$][$a", [(273, b"[:alpha:]"), (274, b"[$ab$]"), (91, b"["),
                                     (36, b"$"), (97, b"a")]),
        ]
        for pattern, expected in cases:
            with self.subTest(pattern=pattern):
                self.assertEqual(tokens(pattern)[0], expected)

    def test_state_after_tokens(self):
        _, scanner = tokens(b"a b")
        self.assertEqual(scanner.base.scan_input, b" b")
        _, scanner = tokens(b'"a"')
        self.assertEqual(scanner.base.current_state_name(), "default")

    def test_invalid_state(self):
        base = rxScannerBase()
        with self.assertRaises(AutomationError) as ctx:
            base.push_state("nowhere")
        self.assertEqual((ctx.exception.number, ctx.exception.description),
                         (0x80040001, "invalid scanner state: nowhere"))
        self.assertEqual(base.current_state_name(), "default")


class Compiler(unittest.TestCase):
    def test_matching_of_compiled_patterns(self):
        cases = [
            (b"ab cd", b"ab cd", [(1, 2)]),
            (b"ab*", b"abbb a", [(1, 4), (6, 1)]),
            (b'"ab"*', b"ababa", [(1, 4), (5, 0), (6, 0)]),
            (b"(ab)*x", b"ababx", [(1, 5)]),
            (b"ab{2}", b"ababab", [(1, 4)]),
            (b"ab|cd", b"ab acd ad", [(1, 2), (4, 3)]),
            (b'("ab"|"cd")', b"abcd", [(1, 2), (3, 2)]),
            (b"a|", b"a", []),
            (b"|b", b"b", []),
            (b"(a)$0", b"aa", [(1, 2)]),
            (b"$0(a)", b"aa", [(1, 2)]),
            (b"[z-a]+", b"az", [(1, 2)]),
            (b"[\\x41-\\x5A]+", b"AZa", [(1, 2)]),
            (b"[a\\-z]+", b"a-zb", [(1, 3)]),
            (b"a{,3}", b"aaaa", [(1, 3), (4, 1)]),
            (b"a{2,}", b"aaaa", [(1, 4)]),
            (b'"abc', b"abc", [(1, 3)]),
            (b"[:newline:]$", b"a\r\n\r\na", [(2, 2)]),
            (b"a)b", b"ab", [(1, 2)]),
            (b"[^a]", b"a\xe9\x00", [(2, 1)]),
            (b"[:graph:]+", b" !~\x7f", [(2, 2)]),
            (b"x*", b"xxay", [(1, 2), (3, 0), (4, 0), (5, 0)]),
        ]
        for pattern, subject, expected in cases:
            with self.subTest(pattern=pattern, subject=subject):
                self.assertEqual(matches(pattern, subject), expected)

    def test_errors(self):
        c = "rxCompiler"
        cases = [
            (b"a**", c, "postfix operator has invalid operand"),
            (b"*a", c, "postfix operator missing operand"),
            (b"()", c, "empty subexpression"),
            (b"/a", c, "empty subexpression"),
            (b"a/", c, "empty subexpression"),
            (b"a/b/c", c, "multiple '/' found in expression"),
            (b"(a", c, "invalid expression"),
            (b"(|b)", c, "missing left operand for '|' operator"),
            (b"x|a|", c, "missing right operand for '|' operator"),
            (b"(a|)", c, "missing right operand for '|' operator"),
            (b"[", c, "syntax error: character class has no data and no closing brace"),
            (b"[-", c, 'missing "]" in expression'),
            (b"[^-a]", c, 'syntax error in character class at or near "-"'),
            (b"[a-", c, "syntax error: character class terminated prematurely"),
            (b"[a-]", c, 'syntax error in character class, found "] when character to complete '
                         'range was expected.'),
            (b"[^]", c, "character class is empty"),
            (b"a{ 2}", c, "unexpected end of file in expression"),
            (b"a{}", c, "found -->}<-- in expression: expected comma or integer."),
            (b"a{1a", c, "unexpected end of file in expression"),
            (b"a{007}", c, "found -->0<-- in expression: expected comma or '}'."),
            (b"a{,,}", c, "found -->,<-- in expression: expected integer."),
            (b"a{1,2,}", c, "found -->,<-- in expression: expected '}'."),
            (b"$1(a)", c, "reference $1 refers to a nonexistent entity"),
            (b"[$name$]", c, "user defined pattern not found: 'name'"),
            (b'""', "rxLiteral", "rxLiteral cannot accept empty strings"),
            (b"(a)$1", "Duvidiv", "Invalid procedure call or argument"),
            (b"$0", "Duvidiv", "Object variable or With block variable not set"),
            (b"\\x100", "Duvidiv", "Invalid procedure call or argument"),
            (b"\\777", "Duvidiv", "Invalid procedure call or argument"),
            (b"\\i40000", "Duvidiv", "Overflow"),
            (b"\\x8000", "Duvidiv", "Overflow"),
            (b"a{32768}", "Duvidiv", "Overflow"),
        ]
        for pattern, source, description in cases:
            with self.subTest(pattern=pattern):
                error = compile_error(pattern)
                self.assertIsNotNone(error)
                self.assertEqual(error[1:], (source, description))
        self.assertIsNone(compile_error(b"a{32767}"))
        self.assertIsNone(compile_error(b"\\xff\\i255\\377"))

    def test_slash_inside_a_group_registers_two_groups(self):
        compiler = rxCompiler()
        root = compiler.compile(b"(a/b)")
        self.assertIsInstance(root, rxIIF)
        self.assertEqual(len(compiler._groups), 2)
        self.assertEqual(compiler._groups[0].literal, b"b")
        self.assertIs(compiler._groups[1], root)


class RegexObject(unittest.TestCase):
    def setUp(self):
        self.rx = rxRegex()

    def test_empty_subject_never_matches(self):
        self.rx.pattern = b"x*"
        self.assertFalse(self.rx.find_first(b""))

    def test_banana(self):
        self.assertEqual(matches(b"a", b"banana"), [(2, 1), (4, 1), (6, 1)])
        rx = self.rx
        rx.pattern = b"a"
        rx.find_first(b"banana")
        rx.find_next()
        rx.find_next()
        self.assertFalse(rx.find_next())
        self.assertEqual((rx.match_offset, rx.match_length), (6, 1), "kept at the end")

    def test_failed_find_next_clears_the_match(self):
        rx = self.rx
        rx.pattern = b"a"
        self.assertTrue(rx.find_first(b"ab"))
        self.assertFalse(rx.find_next())
        self.assertEqual((rx.match_offset, rx.match_length), (0, 0))
        self.assertFalse(rx.substitute(b"X"))

    def test_immediate_and_whole_string(self):
        rx = self.rx
        rx.pattern = b"b"
        self.assertFalse(rx.find_immediate(b"ab"))
        rx.pattern = b"a"
        self.assertFalse(rx.find_string(b"ab"))
        self.assertEqual((rx.match_offset, rx.match_length), (1, 1))

    def test_substitute(self):
        rx = self.rx
        rx.pattern = b"an"
        rx.find_first(b"banana")
        self.assertTrue(rx.substitute(b"X"))
        self.assertEqual((rx.text, rx.match_string), (b"bXana", b"X"))
        self.assertTrue(rx.find_next())
        self.assertEqual(rx.match_offset, 3)
        rx.find_first(b"anb")
        rx.substitute(b"")
        self.assertEqual(rx.text, b"b")
        self.assertFalse(rx.find_next(), "starts one past the substitution point")

    def test_settings(self):
        rx = self.rx
        with self.assertRaises(AutomationError) as ctx:
            rx.newline = b" "
        self.assertEqual(ctx.exception.description, "Newline may only be vbCr,vbLf or VbCrLf")
        self.assertEqual(rx.newline, b"\r\n")
        rx.pattern = b"a$"
        rx.newline = b"\n"
        self.assertFalse(rx.find_first(b"a\nb"), "the pattern keeps its newline")
        rx.pattern = b"a$"
        self.assertTrue(rx.find_first(b"a\nb"))
        self.assertEqual(matches(b"^a", b"ab", bol_matches_beg=False), [])
        self.assertEqual(matches(b"a$", b"a", eol_matches_end=False), [])

    def test_empty_pattern(self):
        self.rx.pattern = b""
        with self.assertRaises(AutomationError) as ctx:
            self.rx.find_first(b"a")
        self.assertEqual((ctx.exception.source, ctx.exception.description),
                         ("rxRegex", "empty regex pattern"))

    def test_text_set(self):
        rx = self.rx
        rx.pattern = b"a"
        rx.text = b"xa"
        self.assertEqual((rx.match_offset, rx.match_length), (1, 0))
        self.assertTrue(rx.find_next())
        self.assertEqual(rx.match_offset, 2)
        rx.text = b""
        self.assertEqual(rx.match_offset, 0)
        with self.assertRaises(AutomationError) as ctx:
            rx.match_offset = 1
        self.assertEqual(ctx.exception.description, "index out of bounds")


class CommandLine(unittest.TestCase):
    @staticmethod
    def run_case(pattern, subject, mode="matches", replace=b"", newline="crlf"):
        opts = {"newline": newline, "bol": True, "eol": True, "codepage": 1252, "mode": mode,
                "replace": replace, "pattern": pattern, "file": None}
        return run(opts, subject)

    def test_outputs(self):
        self.assertEqual(self.run_case(b"a", b"banana"), (b"2 1\n4 1\n6 1\n", b"", 0))
        self.assertEqual(self.run_case(b"q", b"banana"), (b"", b"", 1))
        self.assertEqual(self.run_case(b"an", b"banana", "replace", b"X"), (b"bXXa", b"", 0))
        self.assertEqual(self.run_case(b"q", b"", "replace", b"X"), (b"", b"", 0))
        self.assertEqual(self.run_case(b"a{", b"a"),
                         (b"", b"error 0x80040000 rxCompiler: unexpected end of file in "
                               b"expression\n", 2))
        self.assertEqual(self.run_case(b"", b"a"),
                         (b"", b"error 0x80040000 rxRegex: empty regex pattern\n", 2))
        self.assertEqual(self.run_case(b"a{40000}", b"a")[1],
                         b"error 0x00000006 Duvidiv: Overflow\n")

    def test_replacing_empty_matches_moves_past_the_next_character(self):
        self.assertEqual(self.run_case(b"x*", b"ab", "replace", b"y"), (b"yayby", b"", 0))
        self.assertEqual(self.run_case(b"x*", b"axxb", "replace", b"-"), (b"-a--b-", b"", 0))
        # An empty match replaced by empty text moves on.
        self.assertEqual(self.run_case(b"x*", b"ab", "replace", b""), (b"ab", b"", 0))
        # ^ matches only once at the start, so inserting before it ends.
        self.assertEqual(self.run_case(b"^", b"ab", "replace", b"y"), (b"yab", b"", 0))


if __name__ == "__main__":
    unittest.main()
