#!/usr/bin/env python3
"""Reference model of the Duvidiv pattern engine, written for differential testing.

The model follows the engine's algorithms literally: atoms keep their match state in
themselves, sequences backtrack by shortening one element's window one character at a
time, repetitions are greedy and possessive, and the pattern tokenizer is itself built
out of atoms.  Text is handled as bytes: every byte is one character whose code is the
byte value, which is what a single-byte code page gives for every byte.

Used as a module by the differential harness, and as a command-line tool with the same
interface as the `duvidiv` front end:

    reference.py [--newline crlf|lf|cr] [--bol-beg on|off] [--eol-end on|off]
                 [--codepage N] (--matches | --replace TEXT) PATTERN [FILE]
"""

import os
import sys

ERR_PATTERN = 0x80040000
ERR_SCANNER = 0x80040001

VB_ERRORS = {
    5: "Invalid procedure call or argument",
    6: "Overflow",
    9: "Subscript out of range",
    53: "File not found",
    91: "Object variable or With block variable not set",
    457: "This key is already associated with an element of this collection",
}

CRLF = b"\r\n"

# A tree nested deeper than this is refused at compile time; the engine's own limit
# is its choice, so only trees far below it are meant to be compared.
MAX_NESTING = 1000


class AutomationError(Exception):
    def __init__(self, number, source, description):
        super().__init__(description)
        self.number = number
        self.source = source
        self.description = description

    def line(self):
        return "error 0x%08X %s: %s" % (self.number & 0xFFFFFFFF, self.source, self.description)


def raise_vb(number):
    raise AutomationError(number, "Duvidiv", VB_ERRORS[number])


def compiler_error(description):
    return AutomationError(ERR_PATTERN, "rxCompiler", description)


class BudgetExceeded(Exception):
    """Raised when a match takes more steps than the caller allowed."""


class _Budget:
    limit = None
    steps = 0

    @classmethod
    def tick(cls):
        cls.steps += 1
        if cls.limit is not None and cls.steps > cls.limit:
            raise BudgetExceeded()


def set_step_limit(limit):
    _Budget.limit = limit
    _Budget.steps = 0


def steps_used():
    return _Budget.steps


def _take(s, pos, n):
    """S[pos, n]: up to n characters of s from the 1-based position pos (pos >= 1)."""
    if n <= 0:
        return b""
    return s[pos - 1:pos - 1 + n]


def _right(s, n):
    if n <= 0:
        return s[0:0]
    return s[-n:] if n < len(s) else s


def _cint(digits, base):
    """A 16-bit signed conversion: values above 32767 overflow."""
    value = int(digits, base)
    if value > 32767:
        raise_vb(6)
    return value


def _chr(code):
    if code < 0 or code > 255:
        raise_vb(5)
    return bytes([code])


# ----------------------------------------------------------------------------------
# Frame and atoms


class Frame:
    __slots__ = ("count", "maxlen", "offset", "length", "id", "total")

    def __init__(self):
        self.count = 0
        self.maxlen = 0
        self.offset = 0
        self.length = 0
        self.id = 0
        self.total = 0

    def __repr__(self):
        return "Frame(count=%d, maxlen=%d, offset=%d, length=%d, id=%d, total=%d)" % (
            self.count, self.maxlen, self.offset, self.length, self.id, self.total)


class Atom:
    is_ctrl = False

    def __init__(self):
        self._id = 0

    @property
    def id(self):
        return self._id

    @id.setter
    def id(self, value):
        self._id = value

    def match(self, f, s):
        raise NotImplementedError

    def match_direct(self, f, s):
        """Anchored match of the whole of s; returns (result, frame)."""
        if f is None:
            f = Frame()
        f.maxlen = len(s)
        f.offset = 1
        f.total = f.maxlen
        return self.match(f, s), f

    def add(self, atom):
        name = type(self).__name__
        raise AutomationError(ERR_PATTERN, name, "%s is not an Atom container" % name)

    def link(self, cll):
        pass

    def children(self):
        return []

    def repr(self):
        raise NotImplementedError

    def clone(self):
        raise NotImplementedError


class rxLiteral(Atom):
    def __init__(self, text=None, ident=0):
        super().__init__()
        self._literal = b""
        self._n = 0
        self._compare = False
        if text is not None:
            self.literal = text
        self._id = ident

    @property
    def literal(self):
        return self._literal

    @literal.setter
    def literal(self, text):
        if not text:
            raise AutomationError(ERR_PATTERN, "rxLiteral", "rxLiteral cannot accept empty strings")
        self._literal = bytes(text)
        self._n = len(text)

    @property
    def compare_method(self):
        return self._compare

    @compare_method.setter
    def compare_method(self, value):
        self._compare = value != 0

    def match(self, f, s):
        f.count = 0
        f.length = 0
        n = self._n
        if f.maxlen < n:
            return False
        part = _take(s, f.offset, n)
        if not part or part != self._literal:
            return False
        f.count = 1
        f.length = n
        f.id = self._id
        return True

    def repr(self):
        return self._literal

    def clone(self):
        c = rxLiteral()
        if self._literal:
            c.literal = self._literal
        return c


class rxDot(Atom):
    def __init__(self):
        super().__init__()
        self._newline = b""

    @property
    def id(self):
        return 46

    @id.setter
    def id(self, value):
        pass

    def set_newline(self, text):
        self._newline = bytes(text)

    def match(self, f, s):
        f.count = 0
        f.length = 0
        nl = self._newline
        k = len(nl)
        pos = f.offset
        if f.maxlen > 0 and _take(s, pos, k) != nl:
            if k == 2 and pos > 1 and _take(s, pos - 1, 2) == nl:
                return False
            f.count = 1
            f.length = 1
        return f.count == 1

    def repr(self):
        return b"."

    def clone(self):
        c = rxDot()
        c.set_newline(self._newline)
        return c


class _LineAnchor(Atom):
    is_ctrl = True
    code = 0

    def __init__(self):
        super().__init__()
        self._newline = CRLF
        self._at_edge = True

    @property
    def id(self):
        return self.code

    @id.setter
    def id(self, value):
        pass

    @property
    def newline(self):
        return self._newline

    @newline.setter
    def newline(self, text):
        self._newline = bytes(text)
        if not text:
            name = type(self).__name__
            raise AutomationError(ERR_PATTERN, name, "EOL String cannot be empty")

    def repr(self):
        return bytes([self.code])

    def clone(self):
        c = type(self)()
        c._newline = self._newline
        c._at_edge = self._at_edge
        return c


class rxLineStart(_LineAnchor):
    code = 94

    def set_match_beg(self, value):
        self._at_edge = bool(value)

    def match(self, f, s):
        pos = f.offset
        nl = self._newline
        k = len(nl)
        if pos == 1:
            ok = self._at_edge
        elif f.maxlen == 0 or pos < k + 1:
            ok = False
        else:
            ok = _take(s, pos - k, k) == nl
        if ok:
            f.length = 0
            f.count = 1
            f.id = 94
        return ok


class rxLineEnd(_LineAnchor):
    code = 36

    def set_match_end(self, value):
        self._at_edge = bool(value)

    def match(self, f, s):
        pos = f.offset
        if f.total >= pos:
            ok = _take(s, pos, len(self._newline)) == self._newline
        else:
            ok = self._at_edge
        if ok:
            f.length = 0
            f.count = 1
            f.id = 0
        return ok


class rxAnd(Atom):
    def __init__(self, elements=(), ident=0):
        super().__init__()
        self._elems = [None]
        self._frames = [None]
        self._index = 0
        for e in elements:
            self.add(e)
        self._id = ident

    def add(self, atom):
        if atom is None:
            return
        self._elems.append(atom)
        self._frames.append(Frame())

    def children(self):
        return self._elems[1:]

    def link(self, cll):
        for e in self._elems[1:]:
            e.link(cll)

    def _prepare(self, k):
        frames = self._frames
        caller = frames[0]
        f = frames[k]
        prev = frames[k - 1]
        f.offset = prev.offset + prev.length
        f.count = 0
        f.length = 0
        f.maxlen = (caller.offset + caller.maxlen) - f.offset
        f.id = 0
        f.total = caller.total

    def match(self, p, s):
        frames = self._frames
        elems = self._elems
        frames[0] = p
        p.length = 0
        p.count = 0
        n = len(elems) - 1
        if n == 0:
            return False
        self._index = 1
        self._prepare(1)
        while True:
            _Budget.tick()
            i = self._index
            if elems[i].match(frames[i], s):
                if i == n:
                    break
                self._index = i + 1
                self._prepare(i + 1)
            else:
                while True:
                    i -= 1
                    if i <= 0:
                        self._index = i
                        return False
                    if frames[i].length > 0:
                        break
                self._index = i
                f = frames[i]
                f.count = 0
                f.maxlen = f.length - 1
                f.length = 0
        p.count = 1
        p.length = sum(frames[k].length for k in range(1, n + 1))
        p.id = self._id
        return True

    def repr(self):
        return b"".join(e.repr() for e in self._elems[1:])

    def clone(self):
        c = rxAnd()
        c._id = self._id
        for e in self._elems[1:]:
            c.add(e.clone())
        return c


# ----------------------------------------------------------------------------------
# Bit sets and character sets


class rxBitSet:
    def __init__(self):
        self._b = bytearray(1)

    def _grow(self, u):
        if u > len(self._b) - 1:
            self._b.extend(bytes(u - (len(self._b) - 1)))

    def set_bits(self, index, value):
        if index <= 0:
            return
        self._grow(index)
        self._b[index] = value & 0xFF

    def get_bits(self, index):
        if index < 0 or index > len(self._b) - 1:
            return 0
        return self._b[index]

    def bit(self, index):
        byte = index // 8
        if byte > len(self._b) - 1:
            return False
        return bool(self._b[byte] & (1 << (index % 8)))

    @property
    def capacity(self):
        return len(self._b) * 8

    @capacity.setter
    def capacity(self, n):
        if n < 0:
            n = 0
        u = n // 8
        if u + 1 < len(self._b):
            del self._b[u + 1:]
        else:
            self._grow(u)

    def bset(self, index):
        self._grow(index // 8)
        self._b[index // 8] |= 1 << (index % 8)

    def bclr(self, index):
        self._grow(index // 8)
        self._b[index // 8] &= ~(1 << (index % 8)) & 0xFF

    def band(self, other):
        if other is self:
            return
        for i in range(len(self._b)):
            self._b[i] &= other.get_bits(i)

    def _combine(self, other, op):
        self.capacity = max(self.capacity, other.capacity)
        for i in range(len(self._b)):
            self._b[i] = op(self._b[i], other.get_bits(i))

    def bor(self, other):
        self._combine(other, lambda a, b: a | b)

    def bxor(self, other):
        self._combine(other, lambda a, b: a ^ b)

    def equal(self, other):
        return other is self or self.to_string_x() == other.to_string_x()

    @property
    def length(self):
        return len(self._b) - 1

    def clone(self):
        c = rxBitSet()
        c.bor(self)
        return c

    def _highest(self):
        for i in range(self.capacity - 1, -1, -1):
            if self.bit(i):
                return i
        return -1

    def to_string(self):
        h = self._highest()
        return "".join("1" if self.bit(i) else "0" for i in range(h, -1, -1))

    def to_string_x(self):
        h = self._highest()
        if h < 0:
            return ""
        digits = ""
        value = 0
        weight = 1
        for i in range(h + 1):
            if self.bit(i):
                value += weight
            weight *= 2
            if weight == 16:
                digits = "0123456789abcdef"[value] + digits
                value = 0
                weight = 1
        if weight != 1 and value != 0:
            digits = "0123456789abcdef"[value] + digits
        return digits

    def to_string_a(self):
        return bytes(c for c in range(1, self.capacity + 1) if self.bit(c) and c <= 255)

    def is_empty(self):
        return self.to_string_x() == ""

    def is_different(self, other):
        return self.to_string_x() != other.to_string_x()

    def includes(self, other):
        return self.to_string_x().endswith(other.to_string_x())

    def full_set(self, nbits):
        self.capacity = nbits
        for i in range(nbits + 1):
            self.bset(i)

    @property
    def used_bits(self):
        return self._highest() + 1

    @property
    def used_bytes(self):
        for i in range(len(self._b) - 1, -1, -1):
            if self._b[i]:
                return i + 1
        return 0

    @property
    def first(self):
        for i in range(self.capacity):
            if self.bit(i):
                return i
        return -1

    def diff(self, other):
        for i in range(self.used_bits + 1):
            if other.bit(i):
                self.bclr(i)

    def negate(self):
        for i in range(len(self._b)):
            self._b[i] ^= 0xFF

    def members(self):
        return [i for i in range(self.capacity) if self.bit(i)]


class rxCharSet(Atom):
    def __init__(self, chars=b""):
        super().__init__()
        self._bits = rxBitSet()
        self.add_string(chars)

    @property
    def bits(self):
        return self._bits

    def add(self, atom):
        raise AutomationError(ERR_PATTERN, "rxCharSet", "rxCharset is not an Atom container")

    def add_char(self, c):
        self._bits.bset(c)

    def add_string(self, text):
        for c in bytes(text):
            self._bits.bset(c)

    def add_range(self, c1, c2):
        for c in range(min(c1, c2), max(c1, c2) + 1):
            self._bits.bset(c)

    def equal(self, cs):
        return cs._bits.equal(self._bits)

    def includes(self, cs):
        return cs._bits.includes(self._bits)

    def match(self, f, s):
        if f.maxlen <= 0:
            return False
        f.count = 0
        f.length = 0
        pos = f.offset
        if pos < 1 or pos > len(s):
            return False
        code = s[pos - 1]
        if not self._bits.bit(code):
            return False
        f.count = 1
        f.length = 1
        f.id = code
        return True

    def repr(self):
        return self._bits.to_string_a()

    def clone(self):
        c = rxCharSet()
        c._bits = self._bits.clone()
        return c


# ----------------------------------------------------------------------------------
# Repetitions


class _Repeat(Atom):
    is_ctrl = True
    suffix = b""

    def __init__(self, child=None, ident=0):
        super().__init__()
        self._child = None
        self._f = Frame()
        if child is not None:
            self.add(child)
        self._id = ident

    def add(self, atom):
        self._child = atom

    def children(self):
        return [self._child] if self._child is not None else []

    def link(self, cll):
        self._child.link(cll)

    def repr(self):
        return (self._child.repr() if self._child is not None else b"") + self.suffix

    def clone(self):
        c = type(self)()
        c._id = self._id
        if self._child is not None:
            c.add(self._child.clone())
        return c


class rxMultStar(_Repeat):
    suffix = b"*"

    def match(self, p, s):
        f = self._f
        child = self._child
        p.count = 0
        p.length = 0
        f.maxlen = p.maxlen
        f.total = p.total
        while True:
            _Budget.tick()
            if f.maxlen <= 0:
                break
            f.maxlen = p.maxlen - p.length
            f.offset = p.offset + p.length
            f.length = 0
            f.count = 0
            if not child.match(f, s):
                break
            p.count += 1
            p.length += f.length
            if f.length == f.maxlen or f.length == 0:
                break
        p.id = self._id
        return True


class rxMultPlus(_Repeat):
    suffix = b"+"

    def match(self, p, s):
        f = self._f
        child = self._child
        p.count = 0
        p.length = 0
        f.total = p.total
        while True:
            _Budget.tick()
            if p.maxlen <= 0:
                break
            f.maxlen = p.maxlen - p.length
            f.offset = p.offset + p.length
            f.length = 0
            f.count = 0
            if not child.match(f, s):
                break
            p.count += 1
            p.length += f.length
            if f.length == f.maxlen or f.length == 0:
                break
        if p.count == 0:
            return False
        p.id = self._id
        return True

    def clone(self):
        c = rxMultPlus()
        if self._child is not None:
            c.add(self._child.clone())
        return c


class rxMultOptn(_Repeat):
    suffix = b"?"

    @property
    def is_ctrl(self):
        return self._child.is_ctrl

    def match(self, p, s):
        self._child.match(p, s)
        p.id = self._id
        return True

    def clone(self):
        c = rxMultOptn()
        if self._child is not None:
            c.add(self._child.clone())
        return c


class rxMultNmbr(_Repeat):
    def __init__(self, child=None, ident=0, min_matches=0, max_matches=0):
        super().__init__(child, ident)
        self.min_matches = min_matches
        self.max_matches = max_matches

    def match(self, p, s):
        f = self._f
        child = self._child
        p.count = 0
        p.length = 0
        f.count = 0
        f.length = 0
        f.maxlen = p.maxlen
        f.offset = p.offset
        f.total = p.total
        i = 0
        total = 0
        while True:
            _Budget.tick()
            if total >= p.maxlen:
                break
            f.maxlen -= f.length
            f.offset += f.length
            f.count = 0
            f.length = 0
            if not child.match(f, s):
                break
            i += 1
            total += f.length
            if f.length == 0 or i == self.max_matches:
                break
        if i < self.min_matches:
            return False
        p.id = self._id
        p.count = i
        p.length = total
        return True

    def repr(self):
        text = "{%d" % self.min_matches
        if self.max_matches != 0:
            text += ",%d" % self.max_matches
        return (text + "}").encode()

    def clone(self):
        c = rxMultNmbr(min_matches=self.min_matches, max_matches=self.max_matches)
        if self._child is not None:
            c.add(self._child.clone())
        return c


# ----------------------------------------------------------------------------------
# Alternation, trailing context, named-pattern wrapper and reference


class rxOr(Atom):
    def __init__(self, alternatives=(), ident=0):
        super().__init__()
        self._alts = [None]
        self._frames = [None]
        for a in alternatives:
            self.add(a)
        self._id = ident

    def add(self, atom):
        if atom is None:
            return
        self._alts.append(atom)
        self._frames.append(Frame())

    def children(self):
        return self._alts[1:]

    def link(self, cll):
        for a in self._alts[1:]:
            a.link(cll)

    def match(self, p, s):
        self._frames[0] = p
        p.length = 0
        p.count = 0
        n = len(self._alts) - 1
        if n == 0:
            return False
        best = -1
        winner = None
        for i in range(1, n + 1):
            f = self._frames[i]
            f.count = 0
            f.id = 0
            f.length = 0
            f.maxlen = p.maxlen
            f.offset = p.offset
            f.total = p.total
            if self._alts[i].match(f, s):
                if f.length > best:
                    best = f.length
                    winner = f
                if best == p.maxlen:
                    break
        if winner is None:
            return False
        p.id = winner.id
        p.length = winner.length
        p.count = winner.count
        return True

    def repr(self):
        if len(self._alts) == 1:
            return b"|"
        return b"|".join(a.repr() for a in self._alts[1:])

    def clone(self):
        c = type(self)()
        c._id = self._id
        for a in self._alts[1:]:
            c.add(a.clone())
        return c


class rxOrFirst(rxOr):
    def __init__(self, alternatives=(), ident=0):
        super().__init__(alternatives, ident)
        self._f = Frame()

    def add(self, atom):
        if atom is None:
            return
        self._alts.append(atom)

    def match(self, p, s):
        p.length = 0
        p.count = 0
        f = self._f
        for alt in self._alts[1:]:
            f.count = 0
            f.id = 0
            f.length = 0
            f.maxlen = p.maxlen
            f.offset = p.offset
            f.total = p.total
            if alt.match(f, s):
                p.id = f.id
                p.count = f.count
                p.length = f.length
                return True
        return False


class rxIIF(Atom):
    is_ctrl = True

    def __init__(self, main=None, context=None, ident=0):
        super().__init__()
        self._main = None
        self._context = None
        self._has_main = False
        self._m = None
        self._c = None
        if main is not None:
            self.add(main)
        if context is not None:
            self.add(context)
        self._id = ident

    def add(self, atom):
        if not self._has_main:
            self._main = atom
            self._has_main = True
        else:
            self._context = atom

    def children(self):
        return [a for a in (self._main, self._context) if a is not None]

    def link(self, cll):
        # A part that was never given is an unset object reference.
        for part in (self._main, self._context):
            if part is None:
                raise_vb(91)
            part.link(cll)

    def match(self, p, s):
        if self._m is None:
            self._m = Frame()
            self._c = Frame()
        m = self._m
        c = self._c
        m.count = 0
        m.length = 0
        m.offset = p.offset
        m.maxlen = p.maxlen
        m.total = p.total
        c.total = p.total
        while True:
            _Budget.tick()
            if not self._main.match(m, s):
                return False
            c.count = 0
            c.length = 0
            c.offset = m.offset + m.length
            c.maxlen = p.maxlen - m.length
            if self._context.match(c, s):
                break
            if m.length <= 0 or m.count <= 0:
                return False
            m.count = 0
            m.maxlen = m.length - 1
            m.length = 0
        p.count = m.count
        p.id = m.id
        p.length = m.length
        return True

    def repr(self):
        if self._main is None or self._context is None:
            return b"/"
        return self._main.repr() + b"/" + self._context.repr()

    def clone(self):
        c = rxIIF()
        c._id = self._id
        if self._main is not None:
            c.add(self._main.clone())
        if self._context is not None:
            c.add(self._context.clone())
        return c


class rxCall(Atom):
    def __init__(self, child=None, ident=0):
        super().__init__()
        self._child = child
        self._id = ident

    @property
    def is_ctrl(self):
        return self._child.is_ctrl if self._child is not None else False

    def add(self, atom):
        self._child = atom

    def children(self):
        return [self._child] if self._child is not None else []

    def link(self, cll):
        self._child.link(cll)

    def match(self, p, s):
        if not self._child.match(p, s):
            return False
        p.id = self._id
        return True

    def repr(self):
        return self._child.repr() if self._child is not None else b""

    def clone(self):
        return rxCall(self._child.clone() if self._child is not None else None, self._id)


def _reachable(start):
    """Every atom that matching start may call: children, and references' targets."""
    seen = {id(start): start}
    todo = [start]
    while todo:
        atom = todo.pop()
        following = [atom.target()] if isinstance(atom, rxRef) else atom.children()
        for n in following:
            if n is not None and id(n) not in seen:
                seen[id(n)] = n
                todo.append(n)
    return seen


def mark_self_reaching(root):
    """A reference whose group leads back to it would re-enter a group that is still
    matching; such a reference never matches."""
    for atom in list(_reachable(root).values()):
        if isinstance(atom, rxRef) and atom.target() is not None:
            atom.self_reaching = id(atom) in _reachable(atom.target())


class rxRef(Atom):
    def __init__(self, reference=0):
        super().__init__()
        self.reference = reference
        self._target = None
        self.self_reaching = False

    @property
    def id(self):
        return 0

    @id.setter
    def id(self, value):
        pass

    def add(self, atom):
        self._target = atom

    def target(self):
        return self._target

    def link(self, cll):
        if cll is None:
            raise_vb(91)
        index = self.reference + 1
        if index < 1 or index > len(cll):
            raise_vb(5)
        self._target = cll[index - 1]

    def match(self, p, s):
        if self._target is None:
            raise_vb(91)
        return not self.self_reaching and self._target.match(p, s)

    def match_direct(self, f, s):
        if self._target is None:
            raise_vb(91)
        if self.self_reaching:
            return Atom.match_direct(self, f, s)
        return self._target.match_direct(f, s)

    def repr(self):
        return b"$%d" % self.reference

    def clone(self):
        return rxRef(self.reference)


def tree_depth(root):
    """Nesting depth of a tree, following children but not references."""
    depth = 0
    stack = [(root, 1)]
    while stack:
        atom, d = stack.pop()
        depth = max(depth, d)
        if not isinstance(atom, rxRef):
            stack.extend((c, d + 1) for c in atom.children())
    return depth


def has_cycle(root):
    """True when matching could re-enter an atom: a reference leads back into a group
    that is still being matched."""
    state = {}
    stack = [(root, False)]
    while stack:
        atom, done = stack.pop()
        key = id(atom)
        if done:
            state[key] = 2
            continue
        if state.get(key) == 2:
            continue
        if state.get(key) == 1:
            continue
        state[key] = 1
        stack.append((atom, True))
        nexts = list(atom.children())
        if isinstance(atom, rxRef) and atom.target() is not None:
            nexts.append(atom.target())
        for n in nexts:
            s = state.get(id(n))
            if s == 1:
                return True
            if s is None:
                stack.append((n, False))
    return False


# ----------------------------------------------------------------------------------
# Pattern tokenizer


class rxScannerBase:
    def __init__(self):
        self.items = {}
        self.scan_input = b""
        self._frame = None
        default = self.add_state("default", 0)
        self._states = [default]
        self._names = ["default"]

    def add_state(self, name, number):
        state = rxOrFirst()
        state.id = number
        key = name.lower()
        if key in self.items:
            raise_vb(457)
        self.items[key] = state
        return state

    def get_state(self, name):
        try:
            return self.items[name.lower()]
        except KeyError:
            raise_vb(5)

    def push_state(self, name):
        state = self.items.get(name.lower())
        if state is None:
            raise AutomationError(ERR_SCANNER, "rxScanner", "invalid scanner state: " + name)
        self._states.append(state)
        self._names.append(name)

    def pop_state(self):
        if len(self._states) <= 1:
            raise_vb(9)
        self._states.pop()
        self._names.pop()

    def current_state(self):
        return self._states[-1]

    def current_state_name(self):
        return self._names[-1]

    def get_token(self):
        """Returns (found, type, value)."""
        while True:
            ok, self._frame = self.current_state().match_direct(self._frame, self.scan_input)
            if not ok:
                return False, 0, b""
            f = self._frame
            if f.id != 0:
                value = self.scan_input[:f.length]
                self.scan_input = self.scan_input[f.length:]
                return True, f.id, value
            if f.length <= 0:
                raise AutomationError(ERR_SCANNER, "rxScanner",
                                      "whitespace definition resulted in zero length match: "
                                      + self.current_state_name())
            self.scan_input = self.scan_input[f.length:]

    def unget_token(self, token):
        self.scan_input = token + self.scan_input


class rxRegexScanner:
    ESCAPES = {ord("n"): b"\n", ord("t"): b"\t", ord("r"): b"\r", ord("a"): b"\x08",
               ord("v"): b"\x0b", ord("e"): b"\x16"}

    def __init__(self):
        self.base = rxScannerBase()
        self.newline = CRLF
        self.range_count = 0

    def get_token(self):
        found, ttype, value = self.base.get_token()
        if not found:
            return False, 0, b""
        if ttype == 262:
            value = _chr(int(value[1:], 8))
        elif ttype == 261:
            value = _chr(_cint(value[2:], 16))
        elif ttype == 260:
            value = _chr(_cint(value[2:], 10))
        elif ttype == 263:
            c = value[-1]
            if c == ord("l"):
                value = self.newline
                if self.base.current_state_name() == "default":
                    ttype = 275
            else:
                value = self.ESCAPES.get(c, bytes([c]))
        state = self.base.current_state().id
        if state == 0:
            if ttype == 34:
                self.base.push_state("qstring")
            elif ttype == 123:
                self.base.push_state("repeat")
            elif ttype == 91:
                self.base.push_state("range")
                self.range_count = 0
        elif state == 1:
            if ttype == 34:
                self.base.pop_state()
        elif state == 3:
            if ttype == 125:
                self.base.pop_state()
        elif state == 2:
            self.range_count += 1
            if ttype == 93 and self.range_count > 1:
                self.base.pop_state()
        return True, ttype, value


# ----------------------------------------------------------------------------------
# Pattern compiler

PUNCTUATION = b"`~|@#$%^&*()-_=+[]{}\\|;:'\"/?,.<>"
CLASS_NAMES = [b"alnum", b"alpha", b"blank", b"cntrl", b"digit", b"graph", b"lower",
               b"print", b"punct", b"space", b"upper", b"xdigit", b"newline"]


def _range_set(*ranges, chars=b""):
    cs = rxCharSet(chars)
    for lo, hi in ranges:
        cs.add_range(ord(lo) if isinstance(lo, str) else lo, ord(hi) if isinstance(hi, str) else hi)
    return cs


def named_class_set(name):
    """The members of a named class other than newline."""
    if name == b"alnum":
        return _range_set(("a", "z"), ("A", "Z"), ("0", "9"))
    if name == b"alpha":
        return _range_set(("a", "z"), ("A", "Z"))
    if name == b"blank":
        return rxCharSet(b" \t")
    if name == b"cntrl":
        return _range_set((1, 31), (127, 159))
    if name == b"digit":
        return _range_set(("0", "9"))
    if name == b"graph":
        return _range_set((33, 126))
    if name == b"lower":
        return _range_set(("a", "z"))
    if name == b"print":
        return _range_set(("a", "z"), ("A", "Z"), ("0", "9"), chars=PUNCTUATION)
    if name == b"punct":
        return rxCharSet(PUNCTUATION)
    if name == b"space":
        return rxCharSet(b" \t\r\n")
    if name == b"upper":
        return _range_set(("A", "Z"))
    if name == b"xdigit":
        return _range_set(("0", "9"), ("a", "f"), ("A", "F"))
    return None


class Record:
    __slots__ = ("kind", "value")

    def __init__(self, kind, value):
        self.kind = kind
        self.value = value

    def __repr__(self):
        return "Record(%d)" % self.kind


BOTTOM = Record(0, None)


def _lit(text, ident):
    return rxLiteral(text, ident)


class rxCompiler:
    def __init__(self):
        self.newline = CRLF
        self.bol_match_beg = True
        self.eol_match_end = True
        self.named_patterns = None
        self.scanner = rxRegexScanner()
        self._main = [BOTTOM]
        self._hold = [BOTTOM]
        self._pending = b""
        self._groups = None
        self._slash = False
        self._build_rules()

    def _build_rules(self):
        sc = self.scanner.base
        qstring = sc.add_state("qstring", 1)
        rng = sc.add_state("range", 2)
        repeat = sc.add_state("repeat", 3)
        default = sc.get_state("default")

        name_char = _range_set(("A", "Z"), ("a", "z"), chars=b"_")
        decimal = _range_set(("0", "9"))
        nonzero = _range_set(("1", "9"))
        hexdigit = rxCharSet(b"0123456789ABCDEFabcdef")
        octal = _range_set(("0", "7"))
        member = rxCharSet()
        member.bits.capacity = 127
        member.add_string(b'"\n\r')
        member.bits.negate()
        ordinary = _range_set(("a", "z"), ("A", "Z"), ("0", "9"), chars=b"-!@#%&_=:;'<>,")

        integer = rxCall(rxOr([_lit(b"0", 48), rxAnd([nonzero, rxMultStar(decimal)])]), 257)
        octal_esc = rxAnd([_lit(b"\\", 92), rxMultNmbr(octal, min_matches=1, max_matches=3)], 262)
        hex_esc = rxAnd([_lit(b"\\", 92), rxCharSet(b"xX"),
                         rxMultNmbr(hexdigit, min_matches=1, max_matches=4)], 261)
        dec_esc = rxAnd([_lit(b"\\", 92), rxCharSet(b"iI"),
                         rxMultNmbr(decimal, min_matches=1, max_matches=5)], 260)
        escaped = rxCall(rxOr([rxAnd([_lit(b"\\", 92), member]), rxAnd([_lit(b'\\"', 0)])]), 263)
        backref = rxAnd([_lit(b"$", 0), decimal], 276)
        named_class = rxAnd([_lit(b"[:", 0), rxOr([_lit(n, 270) for n in CLASS_NAMES]),
                             _lit(b":]", 0)], 273)
        named_pattern = rxAnd([_lit(b"[$", 0), rxMultPlus(name_char), _lit(b"$]", 0)], 274)
        operator = rxCall(rxCharSet(b"^$*+?/|."), 271)

        for rule in (octal_esc, hex_esc, dec_esc, escaped, backref, named_class, named_pattern,
                     operator, ordinary, _lit(b"(", 40), _lit(b")", 41), rxCharSet(b'[{"')):
            default.add(rule)
        for rule in (octal_esc, hex_esc, dec_esc, escaped, member, _lit(b'"', 34)):
            qstring.add(rule)
        for rule in (octal_esc, hex_esc, dec_esc, escaped, member, rxCharSet(b']"')):
            rng.add(rule)
        for rule in (integer, _lit(b",", 44), _lit(b"}", 125)):
            repeat.add(rule)

    # -- stacks

    def _push(self, kind, value):
        self._main.append(Record(kind, value))

    def _move(self):
        self._hold.append(self._main.pop())

    def _move_back(self):
        while len(self._hold) > 1:
            self._main.append(self._hold.pop())

    def _above(self):
        return len(self._main) - 1

    # -- pending text

    def _complete(self):
        if self._pending:
            self._push(270, rxLiteral(self._pending, 270))
            self._pending = b""

    def _complete_split(self):
        text = self._pending
        if text:
            if len(text) >= 2:
                self._push(270, rxLiteral(text[:-1], 270))
            self._push(270, rxLiteral(text[-1:], 270))
            self._pending = b""

    # -- compile

    def compile(self, pattern):
        self._main = [BOTTOM]
        self._hold = [BOTTOM]
        self.scanner.base.scan_input = bytes(pattern)
        self.scanner.newline = self.newline
        self._pending = b""
        while True:
            _, ttype, value = self.scanner.get_token()
            if ttype == 0:
                return self._finish()
            self._token(ttype, value)

    def _finish(self):
        self._complete()
        if self._slash_in_group():
            self._reduce(True, False)
        self._reduce(False, False)
        if self._above() > 1:
            raise compiler_error("invalid expression")
        root = self._main[1].value
        if tree_depth(root) > MAX_NESTING:
            raise compiler_error("expression nested too deeply")
        root.link(self._groups)
        mark_self_reaching(root)
        return root

    def _token(self, ttype, value):
        if ttype == 34:
            self._complete()
            text = b""
            while True:
                _, t, v = self.scanner.get_token()
                if t in (34, 0):
                    break
                text += v
            self._push(270, rxLiteral(text, 0) if text else self._empty_literal())
        elif ttype == 40:
            self._complete()
            self._push(40, "(")
        elif ttype == 41:
            self._complete()
            if self._slash_in_group():
                self._reduce(True, True)
            self._push(41, ")")
            self._reduce(False, True)
        elif ttype == 91:
            self._complete()
            self._bracket()
        elif ttype == 123:
            self._complete()
            self._counted()
        elif ttype == 271:
            self._operator(value)
        elif ttype == 273:
            self._complete()
            self._named_class(value)
        elif ttype == 274:
            self._complete()
            name = value[2:-2]
            atom = None
            if self.named_patterns is not None:
                atom = self.named_patterns.get(name.lower())
            if atom is None:
                raise compiler_error("user defined pattern not found: '%s'"
                                     % name.decode("latin-1"))
            self._push(274, atom)
        elif ttype == 275:
            self._complete()
            self._pending = value
            self._complete()
        elif ttype == 276:
            self._complete()
            self._push(276, self.compile_back_reference(value))
        else:
            self._pending += value

    @staticmethod
    def _empty_literal():
        lit = rxLiteral()
        lit.literal = b""
        return lit

    def _operator(self, value):
        op = value[:1]
        if op in (b"+", b"*", b"?"):
            self._complete_split()
            kind, atom = {b"+": (43, rxMultPlus), b"*": (42, rxMultStar),
                          b"?": (63, rxMultOptn)}[op]
            self._push(kind, atom())
        elif op == b"|":
            self._complete_split()
            self._push(124, rxOr())
        elif op == b"/":
            if self._slash:
                raise compiler_error("multiple '/' found in expression")
            self._slash = True
            self._complete()
            self._reduce(False, False)
            self._push(47, rxIIF())
        elif op == b".":
            self._complete()
            dot = rxDot()
            dot.set_newline(self.newline)
            self._push(46, dot)
        elif op == b"^":
            self._complete()
            anchor = rxLineStart()
            anchor.newline = self.newline
            anchor.set_match_beg(self.bol_match_beg)
            self._push(94, anchor)
        elif op == b"$":
            self._complete()
            anchor = rxLineEnd()
            anchor.set_match_end(self.eol_match_end)
            anchor.newline = self.newline
            self._push(36, anchor)
        else:
            raise compiler_error("unknown operator: " + value.decode("latin-1"))

    def _slash_in_group(self):
        for rec in reversed(self._main[1:]):
            if rec.kind == 47:
                return True
            if rec.kind == 40:
                return False
        return False

    def _bracket(self):
        cs = rxCharSet()
        negated = False
        last = b""
        _, ttype, value = self.scanner.get_token()
        if ttype == 0:
            raise compiler_error("syntax error: character class has no data and no closing brace")
        if ttype == 94:
            negated = True
            # A negated class covers the whole single-byte range.
            cs.bits.capacity = 255
        else:
            cs.add_char(value[0])
            last = value
        while True:
            _, ttype, value = self.scanner.get_token()
            if ttype == 45:
                if not last:
                    raise compiler_error('syntax error in character class at or near "-"')
                _, ttype, value = self.scanner.get_token()
                if ttype == 0:
                    raise compiler_error("syntax error: character class terminated prematurely")
                if ttype in (45, 93):
                    raise compiler_error('syntax error in character class, found "'
                                         + value.decode("latin-1")
                                         + " when character to complete range was expected.")
                cs.add_range(last[0], value[0])
                last = b""
            elif ttype == 0:
                raise compiler_error('missing "]" in expression')
            elif ttype == 93:
                break
            else:
                last = value
                cs.add_string(value)
        if cs.bits.used_bits == 0:
            raise compiler_error("character class is empty")
        if negated:
            cs.bits.negate()
            cs.bits.bclr(0)
        self._push(267, cs)

    def _counted(self):
        atom = rxMultNmbr()

        def token():
            _, t, v = self.scanner.get_token()
            if t == 0:
                raise compiler_error("unexpected end of file in expression")
            return t, v

        def wrong(value, expected):
            return compiler_error("found -->" + value.decode("latin-1") + "<-- in expression: "
                                  + expected)

        t, v = token()
        if t == 257:
            atom.min_matches = atom.max_matches = _cint(v, 10)
            t, v = token()
            if t == 125:
                self._push(269, atom)
                return
            if t != 44:
                raise wrong(v, "expected comma or '}'.")
            atom.max_matches = 0
        elif t == 44:
            atom.min_matches = 1
        else:
            raise wrong(v, "expected comma or integer.")
        t, v = token()
        if t == 257:
            atom.max_matches = _cint(v, 10)
            t, v = token()
            if t != 125:
                raise wrong(v, "expected '}'.")
        elif t != 125:
            raise wrong(v, "expected integer.")
        self._push(269, atom)

    def _named_class(self, value):
        name = value[2:-2]
        if name == b"newline":
            self._pending = self.newline
            self._complete()
            return
        cs = named_class_set(name)
        if cs is None:
            raise compiler_error("unknown meta sequence found -->" + value.decode("latin-1")
                                 + "<-- in expression: ")
        self._push(267, cs)

    def compile_back_reference(self, text):
        n = text[-1] - ord("0")
        closed = len(self._groups) if self._groups is not None else 0
        if n > closed:
            raise compiler_error("reference " + text.decode("latin-1")
                                 + " refers to a nonexistent entity")
        return rxRef(n)

    # -- reduction

    def _reduce(self, trailing, closing):
        self._postfix_pass()
        self._alternation_pass()
        self._sequence_pass(closing)
        if trailing:
            self._trailing_pass()

    def _postfix_pass(self):
        main = self._main
        while self._above() > 0:
            r = main[-1]
            if r.kind == 0:
                raise compiler_error("found NULL in expression")
            if r.kind == 40:
                break
            if r.kind in (42, 43, 63, 269):
                main.pop()
                o = main[-1]
                if o.kind in (0, 40):
                    raise compiler_error("postfix operator missing operand")
                if o.kind in (42, 43, 47, 63, 269):
                    raise compiler_error("postfix operator has invalid operand")
                r.value.add(o.value)
                self._hold.append(Record(1256, r.value))
                main.pop()
            else:
                self._move()
        self._move_back()

    def _alternation_pass(self):
        main = self._main
        if self._above() >= 3:
            while True:
                r = main[-1]
                if r.kind in (40, 47):
                    break
                if r.kind == 124:
                    a = self._hold[-1]
                    # A close bracket right after the bar counts as a missing operand.
                    if a.kind in (0, 40, 41):
                        raise compiler_error("missing right operand for '|' operator")
                    main.pop()
                    b = main[-1]
                    if b.kind in (0, 40):
                        raise compiler_error("missing left operand for '|' operator")
                    alt = rxOr()
                    alt.add(b.value)
                    alt.add(a.value)
                    main.pop()
                    self._hold.pop()
                    self._hold.append(Record(1256, alt))
                else:
                    self._move()
                if self._above() < 2:
                    break
        self._move_back()

    def _sequence_pass(self, closing):
        main = self._main
        while self._above() > 0:
            r = main[-1]
            if r.kind == 47:
                break
            if r.kind == 40:
                if closing:
                    main.pop()
                break
            if r.kind == 41:
                main.pop()
            else:
                self._move()
        held = len(self._hold) - 1
        if held == 0:
            raise compiler_error("empty subexpression")
        if held == 1:
            self._move_back()
        else:
            seq = rxAnd()
            for rec in reversed(self._hold[1:]):
                seq.add(rec.value)
            self._hold = [BOTTOM]
            self._push(272, seq)
        if closing:
            if self._groups is None:
                self._groups = []
            self._groups.append(main[-1].value)

    def _trailing_pass(self):
        main = self._main
        if self._above() >= 3:
            while True:
                r = main[-1]
                if r.kind == 47:
                    a = self._hold[-1]
                    if a.kind in (0, 40):
                        raise compiler_error("missing right operand for '/' operator")
                    main.pop()
                    b = main[-1]
                    if b.kind in (0, 40):
                        raise compiler_error("missing left operand for '/' operator")
                    iif = rxIIF()
                    iif.add(b.value)
                    iif.add(a.value)
                    main.pop()
                    self._hold.pop()
                    self._hold.append(Record(1256, iif))
                elif r.kind == 40:
                    break
                else:
                    self._move()
                if self._above() < 2:
                    break
        self._move_back()


# ----------------------------------------------------------------------------------
# Regex object

NEWLINES = {"crlf": b"\r\n", "lf": b"\n", "cr": b"\r"}


class rxRegex:
    def __init__(self):
        self._pattern = b""
        self._root = None
        self._text = b""
        self._recorded = 0
        self._f = Frame()
        self._newline = CRLF
        self.bol_matches_beg = True
        self.eol_matches_end = True

    def _reset(self):
        f = self._f
        f.count = 0
        f.length = 0
        f.offset = 0
        f.id = 0
        f.maxlen = len(self._text)

    # -- properties

    @property
    def pattern(self):
        return self._pattern

    @pattern.setter
    def pattern(self, expression):
        self._reset()
        self._pattern = b""
        if not expression:
            return
        compiler = rxCompiler()
        compiler.newline = self._newline
        compiler.bol_match_beg = self.bol_matches_beg
        compiler.eol_match_end = self.eol_matches_end
        compiler.named_patterns = None
        self._root = compiler.compile(expression)
        self._pattern = bytes(expression)

    @property
    def root(self):
        return self._root if self._pattern else None

    @property
    def match_offset(self):
        return self._f.offset

    @match_offset.setter
    def match_offset(self, offset):
        if offset > self._recorded or offset <= 0:
            raise AutomationError(ERR_SCANNER, "rxRegex", "index out of bounds")
        f = self._f
        f.offset = offset
        f.maxlen = self._recorded - offset + 1
        f.length = 0
        f.count = 0
        f.id = 0

    @property
    def recorded_length(self):
        return self._recorded

    @property
    def match_length(self):
        return self._f.length

    @property
    def match_string(self):
        f = self._f
        if f.offset > 0 and f.length > 0:
            return self._text[f.offset - 1:f.offset - 1 + f.length]
        return b""

    @property
    def newline(self):
        return self._newline

    @newline.setter
    def newline(self, text):
        if text not in (b"\r", b"\n", b"\r\n"):
            raise AutomationError(ERR_SCANNER, "rxRegex", "Newline may only be vbCr,vbLf or VbCrLf")
        self._newline = bytes(text)

    @property
    def text(self):
        return self._text

    @text.setter
    def text(self, t):
        self._text = bytes(t)
        self._recorded = len(self._text)
        self._reset()
        if self._text:
            self.match_offset = 1

    # -- searching

    def _empty_pattern(self):
        return AutomationError(ERR_PATTERN, "rxRegex", "empty regex pattern")

    def _try_from(self, start):
        f = self._f
        n = self._recorded
        for i in range(start, n + 2):
            f.offset = i
            f.maxlen = n - i + 1
            f.count = 0
            f.length = 0
            f.id = 0
            f.total = n
            if self._root.match(f, self._text):
                return True
        return False

    def find_first(self, s):
        self._reset()
        self._text = bytes(s)
        if not self._pattern:
            raise self._empty_pattern()
        if not self._text:
            self._recorded = 0
            return False
        self._recorded = len(self._text)
        if self._try_from(1):
            return True
        self._f.offset = 0
        return False

    def find_next(self):
        f = self._f
        if f.offset == 0:
            return False
        if self._recorded < f.offset + f.length:
            return False
        start = f.offset + f.length if f.length > 0 else f.offset + 1
        f.length = 0
        f.count = 0
        f.id = 0
        f.total = self._recorded
        if self._try_from(start):
            return True
        f.offset = 0
        f.length = 0
        return False

    def find_immediate(self, s):
        self._reset()
        if not self._pattern:
            raise self._empty_pattern()
        self._text = bytes(s)
        if not self._text:
            self._recorded = 0
            return False
        n = self._recorded = len(self._text)
        f = self._f
        f.maxlen = n
        f.offset = 1
        f.count = 0
        f.length = 0
        f.id = 0
        f.total = n
        if self._root.match(f, self._text):
            return True
        f.offset = 0
        return False

    def find_string(self, s):
        return self.find_immediate(s) and self._f.length == self._recorded

    def substitute(self, sub_text):
        f = self._f
        if f.offset == 0:
            return False
        sub_text = bytes(sub_text)
        tail = _right(self._text, self._recorded - f.offset - f.length + 1)
        self._text = self._text[:max(0, f.offset - 1)] + sub_text + tail
        self._recorded = self._recorded + len(sub_text) - f.length
        f.total = self._recorded
        f.length = len(sub_text)
        return True


# ----------------------------------------------------------------------------------
# Command-line front end

USAGE = """usage: duvidiv [--newline crlf|lf|cr] [--bol-beg on|off] [--eol-end on|off]
               [--codepage N] (--matches | --replace TEXT) PATTERN [FILE]

Searches FILE (or standard input) with PATTERN.
  --matches       print "OFFSET LENGTH" (1-based offset) for every match;
                  exit 0 when there was a match, 1 when there was none
  --replace TEXT  replace every match with TEXT and print the resulting text
  --newline       newline used by . ^ $ and \\l (default crlf)
  --bol-beg       whether ^ matches at the start of the subject (default on)
  --eol-end       whether $ matches at the end of the subject (default on)
  --codepage N    single-byte code page of pattern, text and subject (default 1252)
Errors print one line "error 0xNUMBER SOURCE: DESCRIPTION" and exit 2.
"""


class UsageError(Exception):
    pass


def parse_args(args):
    """args: list of bytes.  Returns a dict of options."""
    opts = {"newline": "crlf", "bol": True, "eol": True, "codepage": 1252,
            "mode": None, "replace": b"", "pattern": None, "file": None}
    positional = []
    i = 0
    only_positional = False

    def value():
        nonlocal i
        i += 1
        if i >= len(args):
            raise UsageError("missing value for " + args[i - 1].decode("latin-1"))
        return args[i]

    def on_off(v):
        if v == b"on":
            return True
        if v == b"off":
            return False
        raise UsageError("expected on or off, got " + v.decode("latin-1"))

    while i < len(args):
        a = args[i]
        if only_positional or not a.startswith(b"--"):
            positional.append(a)
        elif a == b"--":
            only_positional = True
        elif a == b"--newline":
            v = value().decode("latin-1")
            if v not in NEWLINES:
                raise UsageError("--newline must be crlf, lf or cr")
            opts["newline"] = v
        elif a == b"--bol-beg":
            opts["bol"] = on_off(value())
        elif a == b"--eol-end":
            opts["eol"] = on_off(value())
        elif a == b"--codepage":
            try:
                opts["codepage"] = int(value())
            except ValueError:
                raise UsageError("--codepage needs a number")
        elif a == b"--matches":
            opts["mode"] = "matches"
        elif a == b"--replace":
            opts["mode"] = "replace"
            opts["replace"] = value()
        else:
            raise UsageError("unknown option " + a.decode("latin-1"))
        i += 1
    if opts["mode"] is None:
        raise UsageError("one of --matches or --replace is required")
    if not positional or len(positional) > 2:
        raise UsageError("expected PATTERN [FILE]")
    opts["pattern"] = positional[0]
    if len(positional) == 2:
        opts["file"] = positional[1]
    return opts


def run(opts, subject):
    """Runs one search.  Returns (stdout bytes, stderr bytes, exit status)."""
    rx = rxRegex()
    try:
        rx.newline = NEWLINES[opts["newline"]]
        rx.bol_matches_beg = opts["bol"]
        rx.eol_matches_end = opts["eol"]
        rx.pattern = opts["pattern"]
        if opts["mode"] == "matches":
            lines = []
            found = rx.find_first(subject)
            while found:
                lines.append(b"%d %d\n" % (rx.match_offset, rx.match_length))
                found = rx.find_next()
            return b"".join(lines), b"", 0 if lines else 1
        found = rx.find_first(subject)
        while found:
            empty = rx.match_length == 0
            rx.substitute(opts["replace"])
            if empty:
                # After an empty match the search goes on one character further, past
                # the character that followed it; otherwise the same empty match would
                # be found again right after every insertion.
                following = rx.match_offset + rx.match_length
                if following > rx.recorded_length:
                    break
                rx.match_offset = following
            found = rx.find_next()
        return rx.text, b"", 0
    except AutomationError as e:
        return b"", (e.line() + "\n").encode("latin-1"), 2
    except RecursionError:
        e = compiler_error("expression nested too deeply")
        return b"", (e.line() + "\n").encode("latin-1"), 2


def main(argv=None):
    if argv is None:
        argv = [os.fsencode(a) for a in sys.argv[1:]]
    if b"--help" in argv:
        sys.stdout.write(USAGE)
        return 0
    try:
        opts = parse_args(argv)
    except UsageError as e:
        sys.stderr.write("duvidiv: %s\n%s" % (e, USAGE))
        return 2
    if opts["file"] is not None:
        try:
            with open(opts["file"], "rb") as fh:
                subject = fh.read()
        except OSError:
            sys.stderr.write(AutomationError(53, "Duvidiv", VB_ERRORS[53]).line() + "\n")
            return 2
    else:
        subject = sys.stdin.buffer.read()
    out, err, status = run(opts, subject)
    sys.stdout.buffer.write(out)
    sys.stdout.buffer.flush()
    sys.stderr.buffer.write(err)
    return status


sys.setrecursionlimit(max(sys.getrecursionlimit(), 20000))

if __name__ == "__main__":
    sys.exit(main())
