#!/usr/bin/env python3
"""Writes a Visual Basic 6 project of a chosen size for the benchmarks.

The project has every component kind (forms, standard modules, class modules,
user controls, property pages, user documents), documentation blocks with
every tag, declarations of every sort, procedures whose definitions continue
over several lines, designers with nested controls, a few long documentation
blocks and a few lines of several thousand characters. Files have CR LF line
ends and are written in Windows-1252. The same seed gives the same files.

With --worst the project is instead a tiny one whose single module holds one
worst case: a long documentation block followed by plain comment lines, one
very long line, or a very long declarations section.
"""

import argparse
import os
import random
import sys

NOUNS = ["Order", "Customer", "Invoice", "Item", "Account", "Report", "Document",
         "Window", "Printer", "Record", "Field", "Table", "Query", "Setting", "Option",
         "Font", "Colour", "Size", "Total", "Count", "Index", "Name", "Path", "File",
         "Line", "Page", "Value", "Status", "Message", "Buffer", "Cache", "Timer",
         "Address", "Price", "Tax", "Discount", "Stock", "Supplier", "Batch", "Range"]
VERBS = ["Load", "Save", "Print", "Update", "Refresh", "Compute", "Check", "Find",
         "Add", "Remove", "Clear", "Open", "Close", "Draw", "Parse", "Format",
         "Validate", "Apply", "Reset", "Export", "Import", "Merge", "Sort", "Show"]
TYPES = [("s", "String"), ("n", "Long"), ("i", "Integer"), ("d", "Double"),
         ("b", "Boolean"), ("c", "Currency"), ("dt", "Date"), ("v", "Variant"),
         ("sng", "Single"), ("by", "Byte")]
OBJECT_TYPES = ["Collection", "Object", "CDocument", "COrderList", "Recordset", "StdFont"]
# Words for comment prose and strings.
WORDS = ["the", "a", "of", "to", "and", "is", "for", "when", "every", "open", "list",
         "value", "current", "user", "window", "before", "after", "each", "new", "old",
         "empty", "first", "last", "given", "selected", "printed", "saved", "changed",
         "order", "line", "page", "report", "total", "customer", "file", "name"]
# Words with letters above 127 in Windows-1252, mixed in now and then.
ACCENTED = ["Größe", "café", "Müller", "naïve", "señor", "façade", "Zürich", "déjà"]
AUTHORS = ["Jürgen Müller", "Ann Smith", "R. Ferrán", "Tools group", "M. Dubois",
           "K. O'Brien"]
LIBS = [("kernel32", "GetTickCount", "Function", "", "() As Long"),
        ("kernel32", "Sleep", "Sub", "", "(ByVal dwMilliseconds As Long)"),
        ("user32", "SendMessage", "Function", "SendMessageA",
         "(ByVal hWnd As Long, ByVal wMsg As Long, ByVal wParam As Long, lParam As Any) As Long"),
        ("kernel32", "GetPrivateProfileString", "Function", "GetPrivateProfileStringA",
         "(ByVal lpApplicationName As String, ByVal lpKeyName As Any, ByVal lpDefault As String, "
         "ByVal lpReturnedString As String, ByVal nSize As Long, ByVal lpFileName As String) As Long"),
        ("user32", "GetWindowText", "Function", "GetWindowTextA",
         "(ByVal hWnd As Long, ByVal lpString As String, ByVal cch As Long) As Long"),
        ("gdi32", "DeleteObject", "Function", "", "(ByVal hObject As Long) As Long"),
        ("shell32", "ShellExecute", "Function", "ShellExecuteA",
         "(ByVal hWnd As Long, ByVal lpOperation As String, ByVal lpFile As String, "
         "ByVal lpParameters As String, ByVal lpDirectory As String, ByVal nShowCmd As Long) As Long"),
        ("kernel32", "CopyMemory", "Sub", "RtlMoveMemory",
         "(pDest As Any, pSource As Any, ByVal ByteLen As Long)")]

# Component kinds: project file key, file extension, designer class, name prefix.
KINDS = {
    "Form": ("Form", ".frm", "VB.Form", "frm"),
    "Module": ("Module", ".bas", None, "mod"),
    "Class": ("Class", ".cls", None, "C"),
    "UserControl": ("UserControl", ".ctl", "VB.UserControl", "ctl"),
    "PropertyPage": ("PropertyPage", ".pag", "VB.PropertyPage", "ppg"),
    "UserDocument": ("UserDocument", ".dob", "VB.UserDocument", "doc"),
}
KIND_WEIGHTS = [("Class", 35), ("Module", 25), ("Form", 25), ("UserControl", 7),
                ("PropertyPage", 4), ("UserDocument", 4)]


class Writer:
    """Collects the lines of one file."""

    def __init__(self):
        self.lines = []

    def add(self, line=""):
        self.lines.append(line)

    def extend(self, lines):
        self.lines.extend(lines)

    def __len__(self):
        return len(self.lines)


class Generator:
    def __init__(self, rng, long_block_every, long_line_every):
        self.r = rng
        self.long_block_every = long_block_every
        self.long_line_every = long_line_every
        self.lines_since_block = 0
        self.lines_since_long_line = 0
        self.interfaces = []

    # ---- small pieces ---------------------------------------------------
    def noun(self):
        return self.r.choice(NOUNS)

    def word(self):
        return self.r.choice(ACCENTED if self.r.random() < 0.02 else WORDS)

    def prose(self, lo, hi):
        words = [self.word() for _ in range(self.r.randint(lo, hi))]
        return " ".join(words)

    def sentence(self, lo=4, hi=10):
        text = self.prose(lo, hi)
        return text[0].upper() + text[1:] + "."

    def var(self, prefix=""):
        tp, tname = self.r.choice(TYPES)
        return prefix + tp + self.noun() + self.r.choice(["", self.noun()]), tname

    def expr(self):
        pick = self.r.randint(0, 7)
        n1, n2 = self.noun(), self.noun()
        if pick == 0:
            return str(self.r.randint(0, 5000))
        if pick == 1:
            return '"' + self.r.choice(WORDS) + " " + n1.lower() + '"'
        if pick == 2:
            return "n%s + %d" % (n1, self.r.randint(1, 99))
        if pick == 3:
            return "Trim$(s%s) & \" \" & s%s" % (n1, n2)
        if pick == 4:
            return "m%s.%s(%d)" % (n1, n2, self.r.randint(1, 9))
        if pick == 5:
            return "CLng(txt%s.Text) * %d" % (n1, self.r.randint(2, 12))
        if pick == 6:
            return "Format$(dt%s, \"yyyy-mm-dd\")" % n1
        return "(n%s - n%s) \\ 2" % (n1, n2)

    def cond(self):
        n = self.noun()
        return self.r.choice([
            "n%s > %d" % (n, self.r.randint(0, 100)),
            "Len(s%s) = 0" % n,
            "b%s And Not b%s" % (n, self.noun()),
            "m%s Is Nothing" % n,
            "IsNumeric(txt%s.Text)" % n,
        ])

    def long_line(self, indent):
        """One line of several thousand characters of ordinary tokens."""
        target = self.r.randint(2000, 8000)
        parts = [indent + "s%s = \"SELECT %s\"" % (self.noun(), self.noun())]
        size = len(parts[0])
        while size < target:
            piece = self.r.choice([
                " & \", %s\"" % self.noun(),
                " & s%s" % self.noun(),
                " & \" WHERE %s = \" & CStr(n%s)" % (self.noun(), self.noun()),
                " & \" AND %s LIKE '%s%%'\"" % (self.noun(), self.r.choice(WORDS)),
            ])
            parts.append(piece)
            size += len(piece)
        self.lines_since_long_line = 0
        return "".join(parts)

    def long_const(self):
        """A string constant of several thousand characters made of concatenated pieces."""
        target = self.r.randint(2000, 8000)
        line = "Private Const %s_TEXT As String = \"%s\"" % (self.noun().upper(), self.noun())
        while len(line) < target:
            line += " & \"%s %s, \"" % (self.r.choice(WORDS), self.noun())
        self.lines_since_long_line = 0
        return line

    # ---- documentation blocks -------------------------------------------
    def header_block(self, name, long_block=False):
        """A component header carrying every header tag and an escaped at-sign."""
        w = []
        star = self.r.random() < 0.3
        if star:
            w.append("'" + "*" * 70)
        w.append("'** %s: %s" % (name, self.sentence()))
        w.append("'*")
        w.append("'* @describe %s" % self.sentence(8, 14))
        for _ in range(self.r.randint(1, 3) + (120 if long_block else 0)):
            w.append("'*           %s" % self.prose(6, 12))
        w.append("'*           Write to support@@example.com for help.")
        for author in self.r.sample(AUTHORS, self.r.randint(1, 3)):
            w.append("'* @author %s" % author)
        for k in range(self.r.randint(1, 3)):
            w.append("'* @revised 200%d-%02d-%02d %s" % (k, self.r.randint(1, 12),
                                                    self.r.randint(1, 28), self.prose(2, 6)))
        w.append("'* @note %s" % self.sentence())
        w.append("'* @copyright (c) 2001 Acme Software – all rights reserved")
        w.append("'" + "*" * 70 if star else "'*")
        return w

    def proc_block(self, summary, params, returns):
        long_block = self.lines_since_block >= self.long_block_every
        w = ["'** %s" % summary]
        if self.r.random() < 0.4 or long_block:
            w.append("'* @describe %s" % self.sentence(6, 14))
            extra = self.r.randint(200, 400) if long_block else self.r.randint(0, 2)
            for _ in range(extra):
                w.append("'*  %s" % self.prose(6, 12))
            if long_block:
                self.lines_since_block = 0
        for p in params:
            w.append("'* @param %s %s" % (p, self.prose(3, 8)))
        if returns:
            w.append("'* @returns %s" % self.prose(3, 8))
        w.append("'*")
        return w

    # ---- declarations -----------------------------------------------------
    def declarations(self, kind, name, lines_wanted):
        r = self.r
        w = ["Option Explicit"]
        if r.random() < 0.85:
            w.extend(self.header_block(name, long_block=r.random() < 0.02))
        w.append("")
        standard = kind == "Module"
        if kind == "Class" and self.interfaces and r.random() < 0.6:
            for iface in r.sample(self.interfaces, min(len(self.interfaces), r.randint(1, 2))):
                w.append("Implements %s" % iface)
            w.append("")
        # Constants.
        for _ in range(r.randint(2, 10)):
            cname = ("%s_%s" % (self.noun(), self.noun())).upper()
            scope = r.choice(["Public ", "Global ", "Private ", ""] if standard else ["Private ", ""])
            value = r.choice(['%d' % r.randint(0, 9999), '"%s"' % self.prose(1, 3),
                              "&H%X" % r.randint(0, 0xFFFFFF), '"The ""%s"" page"' % self.noun()])
            astype = r.choice(["", " As Long"]) if value[0] != '"' else r.choice(["", " As String"])
            comment = r.choice(["", "", "  ' %s" % self.prose(2, 5)])
            w.append("%sConst %s%s = %s%s" % (scope, cname, astype, value, comment))
        if r.random() < 0.3:
            w.append("Private Const %s = 1, %s = 2" % ((self.noun() + "_A").upper(),
                                                        (self.noun() + "_B").upper()))
        w.append("")
        # Types and enums.
        if kind in ("Module", "Class") and r.random() < 0.5:
            scope = "Public" if standard else "Private"
            w.append("%s Type t%s" % (scope, self.noun()))
            for _ in range(r.randint(2, 6)):
                v, t = self.var()
                w.append("    %s As %s" % (v, t))
            w.append("End Type")
            w.append("")
            w.append("Public Enum e%sState" % self.noun())
            for k in range(r.randint(2, 6)):
                w.append("    es%s = %d" % (self.noun(), k))
            w.append("End Enum")
            w.append("")
        # External routines, some documented, one continued.
        for lib, fn, sub, alias, args in r.sample(LIBS, r.randint(0, 3)):
            if r.random() < 0.5:
                w.extend(self.proc_block("Calls %s of %s." % (fn, lib),
                                         ["x"] if "ByVal" in args else [], sub == "Function"))
            scope = r.choice(["Public ", "Private ", ""]) if standard else "Private "
            alias_text = ' Alias "%s"' % alias if alias else ""
            head = '%sDeclare %s %s Lib "%s"%s' % (scope, sub, fn, lib, alias_text)
            if len(args) > 60 and r.random() < 0.5:
                cut = args.index(", ", 30) + 1
                w.append("%s %s _" % (head, args[:cut]))
                w.append("    %s" % args[cut + 1:])
            else:
                w.append("%s %s" % (head, args))
        w.append("")
        # Variables: single, several per statement, arrays, WithEvents, New.
        for _ in range(r.randint(3, 12)):
            scope = r.choice(["Public", "Global", "Private", "Dim"] if standard
                             else ["Public", "Private", "Dim"])
            pick = r.random()
            if pick < 0.5:
                v, t = self.var("g" if standard else "m")
                w.append("%s %s As %s" % (scope, v, t))
            elif pick < 0.7:
                parts = []
                for _ in range(r.randint(2, 4)):
                    v, t = self.var("m")
                    parts.append(r.choice(["%s As %s" % (v, t), v]))
                w.append("%s %s" % (scope, ", ".join(parts)))
            elif pick < 0.8:
                v, t = self.var("m")
                w.append("%s %s(1 To %d) As %s" % (scope, v, r.randint(2, 64), t))
            elif pick < 0.9 and not standard:
                w.append("Private WithEvents m%s As %s" % (self.noun(),
                                                          r.choice(["CDocument", "Timer", "TextBox"])))
            else:
                w.append("%s m%s As New %s  ' %s" % (scope, self.noun(), r.choice(OBJECT_TYPES[:3]),
                                                   self.prose(2, 4)))
        if standard and self.lines_since_long_line >= self.long_line_every:
            w.append(self.long_const())
        if kind in ("Class", "UserControl"):
            w.append("")
            for _ in range(r.randint(1, 3)):
                w.append("Public Event %sChanged(ByVal Index As Long)" % self.noun())
        w.append("")
        return w

    # ---- procedures ---------------------------------------------------------
    def body(self, lines_wanted, indent="    "):
        r = self.r
        w = []
        if r.random() < 0.5:
            v, t = self.var()
            w.append(indent + "Dim %s As %s" % (v, t))
        if r.random() < 0.3:
            parts = ["%s As %s" % self.var() for _ in range(r.randint(2, 3))]
            w.append(indent + "Dim " + ", ".join(parts))
        if r.random() < 0.3:
            w.append(indent + "On Error GoTo ErrHandler")
        while len(w) < lines_wanted:
            if self.lines_since_long_line >= self.long_line_every:
                w.append(self.long_line(indent))
                continue
            pick = r.randint(0, 11)
            if pick <= 2:
                w.append(indent + "%s = %s" % (self.var()[0], self.expr()))
            elif pick == 3:
                w.append(indent + "If %s Then" % self.cond())
                w.append(indent + "    %s = %s" % (self.var()[0], self.expr()))
                if r.random() < 0.5:
                    w.append(indent + "Else")
                    w.append(indent + "    Call %s%s(%s)" % (r.choice(VERBS), self.noun(), self.expr()))
                w.append(indent + "End If")
            elif pick == 4:
                w.append(indent + "For i = 1 To m%s.Count" % self.noun())
                w.append(indent + "    s%s = s%s & m%s(i)" % (self.noun(), self.noun(), self.noun()))
                w.append(indent + "Next i")
            elif pick == 5:
                w.append(indent + "' " + self.sentence(3, 9))
            elif pick == 6:
                obj = "m" + self.noun()
                w.append(indent + "With %s" % obj)
                w.append(indent + "    .%s = %s" % (self.noun(), self.expr()))
                w.append(indent + "    .%s %s" % (r.choice(VERBS), self.expr()))
                w.append(indent + "End With")
            elif pick == 7:
                w.append(indent + "Select Case n%s" % self.noun())
                for k in range(r.randint(1, 3)):
                    w.append(indent + "Case %d" % k)
                    w.append(indent + "    s%s = %s" % (self.noun(), self.expr()))
                w.append(indent + "Case Else")
                w.append(indent + "    Debug.Print \"unexpected %s\"" % self.noun().lower())
                w.append(indent + "End Select")
            elif pick == 8:
                w.append(indent + "s%s = \"SELECT * FROM %s \" & _" % (self.noun(), self.noun()))
                w.append(indent + "    \"WHERE %s = \" & CStr(n%s)" % (self.noun(), self.noun()))
            elif pick == 9:
                w.append(indent + "Set m%s = New Collection" % self.noun())
            elif pick == 10:
                w.append(indent + "n%s = n%s + 1  ' %s" % (self.noun(), self.noun(), self.prose(2, 5)))
            else:
                w.append(indent + "Do While %s" % self.cond())
                w.append(indent + "    DoEvents")
                w.append(indent + "Loop")
        return w

    def params(self):
        out = []
        for _ in range(self.r.randint(0, 4)):
            v, t = self.var()
            mode = self.r.choice(["ByVal ", "ByRef ", "", "Optional ByVal "])
            default = ' = "%s"' % self.noun() if mode.startswith("Optional") and t == "String" else \
                (" = 0" if mode.startswith("Optional") and t in ("Long", "Integer") else "")
            if mode.startswith("Optional") and not default:
                mode = "ByVal "
            out.append((v, "%s%s As %s%s" % (mode, v, t, default)))
        return out

    def definition(self, head, params, tail):
        """A definition line, continued with " _" when it has several parameters."""
        texts = [p[1] for p in params]
        if len(texts) >= 3 and self.r.random() < 0.5:
            pad = " " * (len(head) + 1)
            lines = ["%s(%s, _" % (head, texts[0])]
            for t in texts[1:-1]:
                lines.append("%s%s, _" % (pad, t))
            lines.append("%s%s)%s" % (pad, texts[-1], tail))
            return lines
        return ["%s(%s)%s" % (head, ", ".join(texts), tail)]

    def procedure(self, kind, name_used, lines_wanted, forced=None):
        r = self.r
        scope = r.choice(["Public ", "Private ", "Private ", "", "Friend "] if kind == "Class"
                         else ["Public ", "Private ", "Private ", ""])
        choice = forced or r.choices(["Sub", "Function", "Property"],
                                     [45, 35, 20 if kind != "Module" else 3])[0]
        name = r.choice(VERBS) + self.noun() + self.noun()
        while name in name_used:
            name += str(r.randint(0, 9))
        name_used.add(name)
        params = self.params()
        w = []
        if choice == "Property":
            v, t = self.var()
            prop = self.noun() + self.noun()
            while prop in name_used:
                prop += str(r.randint(0, 9))
            name_used.add(prop)
            is_object = r.random() < 0.2
            t = r.choice(OBJECT_TYPES) if is_object else t
            if r.random() < 0.6:
                w.extend(self.proc_block("The %s of the %s." % (prop.lower(), self.noun().lower()),
                                         [], True))
            w.append("%sProperty Get %s() As %s" % (scope, prop, t))
            w.append("    %s%s = m%s" % ("Set " if is_object else "", prop, prop))
            w.append("End Property")
            w.append("")
            letset = "Set" if is_object else "Let"
            w.append("%sProperty %s %s(ByVal NewValue As %s)" % (scope, letset, prop, t))
            w.extend(self.body(max(1, lines_wanted - 8)))
            w.append("    %sm%s = NewValue" % ("Set " if is_object else "", prop))
            w.append("End Property")
            return w
        returns = choice == "Function"
        if r.random() < 0.6:
            w.extend(self.proc_block("%s the %s of the %s." % (name, self.noun().lower(),
                                                              self.noun().lower()),
                                     [p[0] for p in params], returns))
        tail = " As %s" % self.var()[1] if returns else ""
        w.extend(self.definition("%s%s %s" % (scope, choice, name), params, tail))
        body = self.body(max(1, lines_wanted - len(w) - 4))
        w.extend(body)
        if any(line.strip() == "On Error GoTo ErrHandler" for line in body):
            w.append("    Exit %s" % choice)
            w.append("ErrHandler:")
            w.append("    MsgBox Err.Description, vbExclamation, \"%s\"" % name)
        w.append("End %s" % choice)
        return w

    def event_handler(self, control, event, indexed):
        w = ["Private Sub %s_%s(%s)" % (control, event, "Index As Integer" if indexed else "")]
        w.extend(self.body(self.r.randint(2, 12)))
        w.append("End Sub")
        return w

    # ---- designers --------------------------------------------------------
    def control_lines(self, cls, name, depth, index=None, children=()):
        ind = "   " * depth
        r = self.r
        w = ["%sBegin %s %s " % (ind, cls, name)]
        if cls in ("VB.CommandButton", "VB.Label", "VB.Frame", "VB.OptionButton", "VB.CheckBox"):
            w.append('%s   Caption         =   "%s"' % (ind, self.r.choice(["&" + self.noun(), self.noun() + " …", "Größe"])))
        if cls in ("VB.Label", "VB.TextBox") and r.random() < 0.4:
            w.append("%s   BeginProperty Font " % ind)
            w.append('%s      Name            =   "MS Sans Serif"' % ind)
            w.append("%s      Size            =   8.25" % ind)
            w.append("%s      Weight          =   700" % ind)
            w.append("%s   EndProperty" % ind)
        for prop in ("Height", "Left"):
            w.append("%s   %-16s=   %d" % (ind, prop, r.randint(100, 4000)))
        if index is not None:
            w.append("%s   Index           =   %d" % (ind, index))
        if cls != "VB.Timer":
            w.append("%s   TabIndex        =   %d" % (ind, r.randint(0, 40)))
        for prop in ("Top", "Width"):
            w.append("%s   %-16s=   %d" % (ind, prop, r.randint(100, 4000)))
        for child in children:
            w.extend(child)
        w.append("%sEnd" % ind)
        return w

    def designer(self, kind, name, handlers):
        r = self.r
        dclass = KINDS[kind][2]
        w = ["VERSION 5.00", "Begin %s %s " % (dclass, name)]
        if kind in ("Form", "PropertyPage"):
            w.append('   Caption         =   "%s %s"' % (self.noun(), self.noun()))
        for prop, value in (("ClientHeight", r.randint(2000, 9000)), ("ClientLeft", 60),
                            ("ClientTop", 345), ("ClientWidth", r.randint(3000, 12000)),
                            ("ScaleHeight", 3195), ("ScaleWidth", 4680)):
            w.append("   %-16s=   %d" % (prop, value))
        if kind == "Form":
            w.append("   StartUpPosition =   3  'Windows Default")
        used = set()

        def cname(prefix):
            n = prefix + self.noun()
            while n in used:
                n += str(r.randint(0, 9))
            used.add(n)
            return n

        for _ in range(r.randint(1, 3)):
            # A frame with an option button array and a picture box inside it.
            opt = cname("opt")
            options = [self.control_lines("VB.OptionButton", opt, 2, index=k)
                       for k in range(r.randint(2, 4))]
            handlers.append((opt, "Click", True))
            inner = [self.control_lines("VB.Label", cname("lbl"), 3),
                     self.control_lines("VB.TextBox", cname("txt"), 3)]
            pic = self.control_lines("VB.PictureBox", cname("pic"), 2, children=inner)
            w.extend(self.control_lines("VB.Frame", cname("fra"), 1, children=options + [pic]))
        for _ in range(r.randint(1, 6)):
            cls, prefix, event = r.choice([("VB.CommandButton", "cmd", "Click"),
                                           ("VB.TextBox", "txt", "Change"),
                                           ("VB.ListBox", "lst", "DblClick"),
                                           ("VB.ComboBox", "cbo", "Click"),
                                           ("VB.CheckBox", "chk", "Click"),
                                           ("VB.Timer", "tmr", "Timer")])
            control = cname(prefix)
            w.extend(self.control_lines(cls, control, 1))
            handlers.append((control, event, False))
        w.append("End")
        return w

    # ---- whole components ---------------------------------------------------
    def component(self, kind, name, lines_wanted):
        r = self.r
        handlers = []
        if KINDS[kind][2]:
            w = self.designer(kind, name, handlers)
        elif kind == "Class":
            w = ["VERSION 1.0 CLASS", "BEGIN", "  MultiUse = -1  'True",
                 "  Persistable = 0  'NotPersistable", "  DataBindingBehavior = 0  'vbNone",
                 "  DataSourceBehavior  = 0  'vbNone", "  MTSTransactionMode  = 0  'NotAnMTSObject",
                 "END"]
        else:
            w = []
        w.append('Attribute VB_Name = "%s"' % name)
        if kind != "Module":
            w.extend(["Attribute VB_GlobalNameSpace = False", "Attribute VB_Creatable = True",
                      "Attribute VB_PredeclaredId = %s" % ("True" if kind == "Form" else "False"),
                      "Attribute VB_Exposed = %s" % ("False" if kind == "Form" else "True")])
        w.extend(self.declarations(kind, name, lines_wanted))
        names = set()
        if kind == "Form":
            handlers.insert(0, ("Form", "Load", False))
        elif kind == "UserControl":
            handlers.insert(0, ("UserControl", "Resize", False))
        elif kind == "Class":
            handlers.insert(0, ("Class", "Initialize", False))
        for control, event, indexed in handlers:
            w.extend(self.event_handler(control, event, indexed))
            w.append("")
        if kind == "Module" and name == self.startup_module:
            w.extend(["Public Sub Main()", "    Set gApplication = New CDocument", "End Sub", ""])
        while len(w) < lines_wanted:
            before = len(w)
            w.extend(self.procedure(kind, names, r.randint(6, 60)))
            w.append("")
            grown = len(w) - before
            self.lines_since_block += grown
            self.lines_since_long_line += grown
        return w

    def interface_class(self, name):
        """A class module that only declares an interface: empty procedures."""
        w = ["VERSION 1.0 CLASS", "BEGIN", "  MultiUse = -1  'True", "END",
             'Attribute VB_Name = "%s"' % name, "Attribute VB_GlobalNameSpace = False",
             "Attribute VB_Creatable = False", "Attribute VB_PredeclaredId = False",
             "Attribute VB_Exposed = True", "Option Explicit"]
        w.extend(self.header_block(name))
        for _ in range(self.r.randint(2, 5)):
            name_ = self.r.choice(VERBS) + self.noun()
            w.extend(["", "Public Sub %s(ByVal Index As Long)" % name_, "End Sub"])
        return w


def write_file(path, lines):
    data = "\r\n".join(lines) + "\r\n"
    with open(path, "wb") as f:
        f.write(data.encode("cp1252"))


def write_project(out, project_name, components, startup):
    lines = ["Type=OleExe",
             "Reference=*\\G{00020430-0000-0000-C000-000000000046}#2.0#0#"
             "..\\..\\Windows\\system32\\stdole2.tlb#OLE Automation"]
    for kind, name, filename in components:
        key = KINDS[kind][0]
        if kind in ("Module", "Class"):
            lines.append("%s=%s; %s" % (key, name, filename))
        else:
            lines.append("%s=%s" % (key, filename))
    lines += ['Startup="%s"' % startup, 'ExeName32="%s.exe"' % project_name,
              'Name="%s"' % project_name, 'Description="Generated benchmark project"',
              "StartMode=1", "MajorVer=1", "MinorVer=0", "RevisionVer=0",
              "CompilationType=0", "OptimizationType=0", "Unattended=0", "Retained=0"]
    write_file(os.path.join(out, project_name + ".vbp"), lines)


def generate(lines_total, out, seed, project_name):
    rng = random.Random(seed)
    # About one long documentation block per 25 000 lines and one long line
    # per 10 000 lines, at least one of each.
    gen = Generator(rng, long_block_every=min(25000, lines_total // 2),
                    long_line_every=min(10000, lines_total // 3))
    gen.startup_module = "modMain"
    components = []
    written = 0
    used = set()
    order = ["Form", "Module", "Class", "UserControl", "PropertyPage", "UserDocument"]
    # Two interfaces that later classes implement.
    for iface in ("I" + rng.choice(NOUNS) + "Source", "I" + rng.choice(NOUNS) + "Sink"):
        lines = gen.interface_class(iface)
        write_file(os.path.join(out, iface + ".cls"), lines)
        components.append(("Class", iface, iface + ".cls"))
        gen.interfaces.append(iface)
        used.add(iface)
        written += len(lines) + 1
    while written < lines_total:
        if order:
            kind = order.pop(0)
        else:
            kind = rng.choices([k for k, _ in KIND_WEIGHTS], [w for _, w in KIND_WEIGHTS])[0]
        if kind == "Module" and "modMain" not in used:
            name = "modMain"
        else:
            name = KINDS[kind][3] + rng.choice(NOUNS) + rng.choice(NOUNS)
            while name in used:
                name += str(rng.randint(0, 9))
        used.add(name)
        wanted = min(max(150, lines_total - written), rng.randint(200, 2000))
        lines = gen.component(kind, name, wanted)
        filename = name + KINDS[kind][1]
        write_file(os.path.join(out, filename), lines)
        components.append((kind, name, filename))
        written += len(lines) + 1
    write_project(out, project_name, components, "Sub Main")
    return written, len(components)


def worst_case(kind, out, project_name, size):
    """A tiny project whose one module holds a single worst case."""
    lines = ['Attribute VB_Name = "modWorst"', "Option Explicit"]
    if kind == "comment-block":
        block = size or 5000
        lines.append("'** A documentation block of %d lines." % block)
        for k in range(1, block - 1):
            lines.append("'*  @note line %d of a very long block, with some words in it" % k)
        lines.append("'*")
        for k in range(1000):
            lines.append("' plain comment line %d after the block, with some words" % k)
        # A declaration after the comments keeps them in the declarations section.
        lines.append("Private mCount As Long")
    elif kind == "long-line":
        chars = size or 100000
        line = 'Private Const LONG_TEXT As String = "SELECT"'
        k = 0
        while len(line) < chars:
            line += ' & "column%d, " & sName%d' % (k, k)
            k += 1
        lines.append(line[:chars])
    elif kind == "declarations":
        count = size or 50000
        k = 0
        while len(lines) < count:
            lines.extend([
                "Private Const MAX_%d As Long = %d  ' upper bound" % (k, k),
                'Public Const NAME_%d = "Doc %d"' % (k, k),
                "Dim a%d As Long, b%d As String, c%d" % (k, k, k),
                "Private WithEvents w%d As CDocument" % k,
                "' plain comment line %d with some words in it" % k,
                "'** Sleeps %d." % k,
                "'* @param ms how long",
                'Private Declare Sub Sleep%d Lib "kernel32" Alias "Sleep" (ByVal ms As Long)' % k,
                "Private Type Rec%d" % k,
                "    x As Long",
                "End Type",
                "",
            ])
            k += 1
        del lines[count:]
    else:
        raise ValueError(kind)
    lines += ["", "Public Sub Main()", "    Debug.Print \"done\"", "End Sub"]
    write_file(os.path.join(out, "modWorst.bas"), lines)
    write_project(out, project_name, [("Module", "modWorst", "modWorst.bas")], "Sub Main")
    return len(lines), 1


def main(argv):
    parser = argparse.ArgumentParser(
        description="Writes a Visual Basic 6 project of about LINES lines for the benchmarks.")
    parser.add_argument("--lines", type=int, default=10000,
                        help="total lines of the component files (default 10000)")
    parser.add_argument("--out", required=True, help="folder to write the project into")
    parser.add_argument("--seed", type=int, default=1, help="random seed (default 1)")
    parser.add_argument("--name", default=None, help="project name (default Bench<LINES>)")
    parser.add_argument("--worst", choices=["comment-block", "long-line", "declarations"],
                        help="write a tiny project holding one worst case instead")
    parser.add_argument("--size", type=int, default=0,
                        help="size of the worst case: block lines, line characters or "
                             "declaration lines (default 5000, 100000, 50000)")
    args = parser.parse_args(argv)
    if args.lines < 100:
        parser.error("--lines must be at least 100")
    os.makedirs(args.out, exist_ok=True)
    if any(n.lower().endswith((".vbp", ".frm", ".bas", ".cls", ".ctl", ".pag", ".dob"))
           for n in os.listdir(args.out)):
        parser.error("%s already holds project files; give an empty folder" % args.out)
    if args.worst:
        name = args.name or "Worst" + "".join(p.title() for p in args.worst.split("-"))
        written, count = worst_case(args.worst, args.out, name, args.size)
    else:
        name = args.name or "Bench%d" % args.lines
        written, count = generate(args.lines, args.out, args.seed, name)
    print("%s: %d components, %d lines" % (os.path.join(args.out, name + ".vbp"), count, written))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
