"""The Python module duvidiv: rxRegex, rxScanner, rxBitSet and their errors."""
import unittest

import duvidiv
from duvidiv import AutomationError


class RegexTest(unittest.TestCase):
    def test_search_and_substitute(self):
        r = duvidiv.rxRegex()
        r.Pattern = "an"
        self.assertEqual(r.Pattern, "an")
        self.assertTrue(r.FindFirst("banana"))
        self.assertEqual((r.MatchOffset, r.MatchLength, r.MatchString), (2, 2, "an"))
        self.assertTrue(r.Substitute("X"))
        self.assertEqual(r.Text, "bXana")
        self.assertTrue(r.FindNext())
        self.assertEqual(r.MatchOffset, 3)
        self.assertFalse(r.FindNext())

    def test_anchored_searches_and_settings(self):
        r = duvidiv.rxRegex()
        r.Pattern = "[a-z]+"
        self.assertFalse(r.FindImmediate("1ab"))
        self.assertFalse(r.FindString("ab1"))
        self.assertEqual(r.MatchLength, 2)
        self.assertTrue(r.FindString("ab"))
        r.Newline = "\n"
        r.BOLmatchesBeg = False
        r.EOLmatchesEnd = False
        self.assertEqual((r.Newline, r.BOLmatchesBeg, r.EOLmatchesEnd), ("\n", False, False))
        r.Text = "abc"
        r.MatchOffset = 2
        self.assertEqual((r.MatchOffset, r.MatchLength), (2, 0))

    def test_text_beyond_the_basic_plane_survives(self):
        r = duvidiv.rxRegex()
        r.Pattern = "b"
        self.assertTrue(r.FindFirst("\U0001F600b"))
        self.assertEqual(r.MatchOffset, 3)  # the emoji is two 16-bit units
        self.assertEqual(r.Text, "\U0001F600b")

    def test_errors(self):
        r = duvidiv.rxRegex()
        cases = [
            (lambda: r.FindFirst("x"), 0x80040000, "rxRegex", "empty regex pattern"),
            (lambda: setattr(r, "Pattern", "a**"), 0x80040000, "rxCompiler",
             "postfix operator has invalid operand"),
            (lambda: setattr(r, "Newline", " "), 0x80040001, "rxRegex",
             "Newline may only be vbCr,vbLf or VbCrLf"),
        ]
        for action, number, source, description in cases:
            with self.subTest(description):
                with self.assertRaises(AutomationError) as caught:
                    action()
                e = caught.exception
                self.assertEqual((e.number, e.source, e.description), (number, source, description))
                self.assertEqual(str(e), f"error 0x{number:08X} {source}: {description}")
        self.assertEqual(r.Newline, "\r\n")


class ScannerTest(unittest.TestCase):
    def test_tokens_states_and_put_back(self):
        s = duvidiv.rxScanner()
        s.AddState("comment", 1)
        s.AddPattern("[ ]+", 0)
        s.AddPattern("[a-z]+", 1)
        s.AddPattern('"/*"', 2)
        s.AddPattern('"*/"', 3, StateName="comment")
        s.AddPattern("[^*]+", 4, "comment")
        s.ScanInput = "ab /*x*/ cd!"
        tokens = []
        while True:
            found, kind, value = s.GetToken()
            if not found:
                self.assertEqual((kind, value), (0, ""))
                break
            tokens.append((kind, value))
            if kind == 2:
                s.PushState("comment")
                self.assertEqual(s.CurrentState(), "comment")
            elif kind == 3:
                s.PopState()
        self.assertEqual(tokens, [(1, "ab"), (2, "/*"), (4, "x"), (3, "*/"), (1, "cd")])
        self.assertEqual(s.ScanInput, "!")
        s.UnGetToken("zz")
        self.assertEqual(s.GetToken(), (True, 1, "zz"))

    def test_settings(self):
        s = duvidiv.rxScanner()
        s.Newline = "x"
        self.assertEqual(s.Newline, "\r\n")
        s.EOLmatchesEnd = False
        s.BOLmatchesBeg = False
        self.assertEqual((s.EOLmatchesEnd, s.BOLmatchesBeg), (False, False))

    def test_errors(self):
        s = duvidiv.rxScanner()
        s.AddPattern("[a-z]*", 1)
        s.ScanInput = "1"
        cases = [
            (lambda: s.PushState("none"), 0x80040001, "rxScanner", "invalid scanner state: none"),
            (lambda: s.GetToken(), 0x80040001, "rxScanner",
             "token definition resulted in zero length match: default"),
            (lambda: s.AddPattern("a", 1, StateName="none"), 5, "Duvidiv",
             "Invalid procedure call or argument"),
        ]
        for action, number, source, description in cases:
            with self.subTest(description):
                with self.assertRaises(AutomationError) as caught:
                    action()
                e = caught.exception
                self.assertEqual((e.number, e.source, e.description), (number, source, description))


class BitSetTest(unittest.TestCase):
    def test_members(self):
        b = duvidiv.rxBitSet()
        self.assertEqual((b.Capacity, b.Length, b.UsedBits, b.First, b.IsEmpty()), (8, 0, 0, -1, True))
        b.BSet(100)
        self.assertEqual((b.Capacity, b.Length, b.Bit(100), b.Bit(1000)), (104, 12, True, False))
        b.Bits(1, 0xFF)
        self.assertEqual(b.Bits(1), 0xFF)
        other = duvidiv.rxBitSet()
        for i in (65, 66, 67):
            other.BSet(i)
        self.assertEqual(other.ToStringA(), "ABC")
        clone = other.Clone()
        self.assertTrue(clone.Equal(other))
        clone.Diff(other)
        self.assertTrue(clone.IsEmpty())
        b.Capacity = 7
        self.assertEqual(b.Capacity, 8)


if __name__ == "__main__":
    unittest.main()
