"""The Python module zavedurud: scopes, variables, aliases, traces, values and errors."""
import datetime
import unittest

import zavedurud
from zavedurud import AutomationError


class VarStackTest(unittest.TestCase):
    def test_scopes_hide_and_reveal(self):
        s = zavedurud.VarStack()
        s.Value("x", 1)
        self.assertEqual(s.Push().Count, 0)
        s.LocalValue("x", 2)
        self.assertEqual((s.Count, s.Value("X")), (1, 2))
        self.assertEqual(s.GetValue("x", LocalOnly=True), (True, 2))
        scope = s.Pop()
        self.assertEqual(scope.Value("x"), 2)
        self.assertEqual(s.Value("x"), 1)
        self.assertIs(s.Peek(0), s.Peek())

    def test_optional_arguments_and_by_reference_results(self):
        s = zavedurud.VarStack()
        self.assertTrue(s.SetValue("k", 5, ReadOnly=True))
        self.assertFalse(s.SetValue("k", 6))
        s.Value("k", 7)  # a read-only variable keeps its value silently
        self.assertEqual(s.Value("k"), 5)
        vars_ = zavedurud.Variables()
        self.assertIs(s.Push(Vars=vars_), vars_)
        found, var = s.Search("k")
        self.assertTrue(found)
        self.assertEqual((var.Name, var.ReadOnly, var.Value), ("k", True, 5))
        self.assertEqual(s.Search("k", LocalOnly=True), (False, None))
        self.assertEqual(s.SearchLocal("k"), (False, None))
        self.assertEqual(s.SearchScope("k")[0], True)
        self.assertEqual(s.GetValue("nothing"), (False, None))

    def test_alias_writes_through(self):
        s = zavedurud.VarStack()
        s.Value("x", 1)
        s.Push()
        self.assertTrue(s.AliasValue("y", "x"))
        self.assertFalse(s.AliasValue("z", "unknown"))
        s.Value("y", 9)
        s.Pop()
        self.assertEqual(s.Value("x"), 9)

    def test_errors(self):
        s = zavedurud.VarStack()
        s.Push()
        s.Peek(0).Value("g", 1)
        cases = [
            (lambda: s.Value("nothing"), 0x80040001, "VarStack", "nothingis unknown"),
            (lambda: s.LocalValue("g"), 0x80040001, "VarStack", "unknown value 'g'"),
            (lambda: s.Peek(5), 9, "Zavedurud", "Subscript out of range"),
            (lambda: s.Push(Vars="text"), 13, "Zavedurud", "Type mismatch"),
        ]
        for action, number, source, description in cases:
            with self.subTest(description):
                with self.assertRaises(AutomationError) as caught:
                    action()
                e = caught.exception
                self.assertEqual((e.number, e.source, e.description), (number, source, description))

    def test_library_objects_cannot_be_made_directly(self):
        with self.assertRaises(TypeError):
            zavedurud.Variable()
        with self.assertRaises(TypeError):
            zavedurud.VarTrace()


class VariablesTest(unittest.TestCase):
    def test_collection_members(self):
        v = zavedurud.Variables()
        for name in ("a", "b", "c"):
            self.assertTrue(v.SetValue(name, name.upper()))
        self.assertEqual((v.Count, len(v)), (3, 3))
        self.assertEqual([var.Name for var in v], ["a", "b", "c"])
        self.assertEqual(v.Item(2).Name, "b")
        self.assertEqual(v.Item("C").Value, "C")
        found, var = v.GetVariable("A")
        self.assertTrue(found)
        self.assertIs(v.Item(1), var)
        self.assertEqual(v.GetValue("b"), (True, "B"))
        v.Remove("b")
        self.assertEqual([var.Name for var in v.Storage], ["a", "c"])
        self.assertEqual(v.Storage.Item("c").Value, "C")
        with self.assertRaises(AutomationError) as caught:
            v.Item(9)
        self.assertEqual(caught.exception.number, 5)
        with self.assertRaises(AutomationError) as caught:
            v.Value("zz")
        self.assertEqual(caught.exception.description, "unknown value 'zz'")

    def test_variable_members(self):
        v = zavedurud.Variables()
        v.SetValue("x", 1, ReadOnly=True)
        x = v.Item("x")
        self.assertEqual(x.SetValue(2), (False, 2))
        with self.assertRaises(AutomationError) as caught:
            x.Value = 3
        e = caught.exception
        self.assertEqual((e.number, e.source, e.description), (0x80040000, "Variable", "x is ReadOnly"))
        x.ReadOnly = False
        x.Value = 4
        self.assertEqual(x.GetValue(), 4)


class ValueTest(unittest.TestCase):
    def test_values_round_trip(self):
        s = zavedurud.VarStack()
        moment = datetime.datetime(2024, 2, 29, 12, 30)
        holder = {"any": "object"}
        values = [None, True, False, 0, -7, 2**31 - 1, 1.5, "text", "\U0001F600", moment,
                  zavedurud.ErrorCode(53), zavedurud.Missing, holder, s]
        for value in values:
            with self.subTest(value=value):
                s.Value("v", value)
                back = s.Value("v")
                self.assertEqual(back, value)
                self.assertIs(type(back), type(value))
        s.Value("v", holder)
        self.assertIs(s.Value("v"), holder)
        s.Value("v", zavedurud.Missing)
        self.assertIs(s.Value("v"), zavedurud.Missing)
        s.Value("big", 2**40)
        self.assertEqual(s.Value("big"), float(2**40))
        s.Value("day", datetime.date(2000, 1, 1))
        self.assertEqual(s.Value("day"), datetime.datetime(2000, 1, 1))

    def test_a_variable_as_a_value_is_an_alias(self):
        s = zavedurud.VarStack()
        s.Value("target", 1)
        _, target = s.Search("target")
        s.Value("alias", target)
        self.assertEqual(s.Value("alias"), 1)
        s.Value("alias", 2)
        self.assertEqual(target.Value, 2)


class TraceTest(unittest.TestCase):
    def test_events_reach_python_and_can_change_values(self):
        v = zavedurud.Variables()
        v.Value("count", 1)
        trace = v.SetTrace("count")
        self.assertEqual(trace.Key, "T1")
        self.assertIs(trace.TracedVariable, v.Item("count"))
        seen = []

        def on_write(event):
            seen.append(("write", event.OldValue, event.NewValue))
            event.NewValue = event.NewValue * 10

        def on_read(event):
            seen.append(("read", event.Value))

        cookie = trace.Advise(TraceRead=on_read, TraceWrite=on_write,
                              TraceDestroy=lambda e: seen.append(("destroy", e.Value)))
        self.assertNotEqual(cookie, 0)
        v.Value("count", 2)
        self.assertEqual(v.Value("count"), 20)
        v.Clear()
        self.assertEqual(seen, [("write", 1, 2), ("read", 20), ("destroy", 20)])
        self.assertIsNone(trace.TracedVariable)
        trace.Quit()

    def test_an_event_outlives_its_arguments_and_handler_errors_stay_inside(self):
        v = zavedurud.Variables()
        v.Value("x", 1)
        trace = v.SetTrace("x")
        kept = []
        trace.Advise(TraceRead=kept.append)
        trace.Advise(TraceWrite=lambda e: 1 / 0)
        self.assertEqual(v.Value("x"), 1)
        with self.assertRaises(AttributeError):
            kept[0].Value
        with self.assertRaises(AttributeError):
            kept[0].NewValue = 3
        unraisable = []
        old_hook = __import__("sys").unraisablehook
        __import__("sys").unraisablehook = unraisable.append
        try:
            v.Value("x", 2)
        finally:
            __import__("sys").unraisablehook = old_hook
        self.assertEqual(v.Value("x"), 2)
        self.assertEqual([type(u.exc_value) for u in unraisable], [ZeroDivisionError])
        trace.Quit()
        self.assertIsNone(v.SetTrace("missing"))


if __name__ == "__main__":
    unittest.main()
