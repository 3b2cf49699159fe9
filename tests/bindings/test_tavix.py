# SPDX-License-Identifier: MIT
"""The package tavix on the built library: every export called through it, the
arguments it refuses and the forms it takes, its helpers, and its declarations
held to the export table and the public header.

Environment: TAVIX_EXPORT_RECORDS (the preprocessed table), TAVIX_HEADER
(tavix.h), and the library where tavix finds it."""
import array
import ctypes
import inspect
import os
import re
import sys
import threading
import unittest
from ctypes import POINTER, addressof, c_char, c_double, c_int32, c_uint16, c_uint32, c_void_p, cast

import tavix


def read_table():
    """(ordinal, name, result, [argument kinds]) of every export."""
    with open(os.environ["TAVIX_EXPORT_RECORDS"]) as f:
        rows = re.findall(r"tvx_export +(\d+) +(\w+) +(\w+) +\(([A-Z, ]*)\)", f.read())
    return [(int(o), n, r, [k.strip() for k in a.split(",") if k.strip() != "VOID"]) for o, n, r, a in rows]


TABLE = read_table()
NAMES = [name for _, name, _, _ in TABLE]
TWIN = {name: wide for o, name, _, _ in TABLE for p, wide, _, _ in TABLE if p == o + 100}
called = set()


def setUpModule():
    # Every test calls the exports as tavix.<name>, so counting here shows
    # which ones the tests reached.
    for name in NAMES:
        def counting(*args, _f=getattr(tavix, name), _name=name):
            called.add(_name)
            return _f(*args)
        setattr(tavix, name, counting)


def tearDownModule():
    missed = [n for n in NAMES if n not in called]
    if missed and len(sys.argv) == 1:  # a whole run
        raise AssertionError(f"no test called {missed}")


def offset(pointer, buf):
    return cast(pointer, c_void_p).value - addressof(buf)


def narrow_buffer(text, size=None):
    data = text.encode("latin-1")
    return ctypes.create_string_buffer(data, size or len(data) + 1)


class Room:
    """A writable string argument: text in a buffer of size characters."""

    def __init__(self, text, size):
        self.text, self.size = text, size


def argument(value, wide):
    if isinstance(value, Room):
        return tavix.to_wide(value.text, value.size) if wide else narrow_buffer(value.text, value.size)
    if isinstance(value, str):
        return tavix.to_wide(value) if wide else narrow_buffer(value)
    return value


def outcome(result):
    if isinstance(result, (POINTER(c_char), POINTER(c_uint16))):
        text = tavix.text_at(result)
        return text.decode("latin-1") if isinstance(text, bytes) else text
    return result


def sign(n):
    return (n > 0) - (n < 0)


# Narrow export, its arguments (a str is text, in a buffer of its own), and
# what the narrow export and its wide twin give: text at a returned address,
# a number, or ("sign", s) where only the sign is promised.
TWIN_CASES = [
    ("Strlen", ["hello"], 5, 5),
    ("Strchr", ["hello", ord("l")], "llo", "llo"),
    ("Strrchr", ["hello", ord("l")], "lo", "lo"),
    ("Strstr", ["hello", "ll"], "llo", "llo"),
    ("Strpbrk", ["hello", "ol"], "llo", "llo"),
    ("Strspn", ["hello", "leh"], 4, 4),
    ("Strcspn", ["hello", "o"], 4, 4),
    ("Strcmp", ["a", "c"], -1, -1),
    ("_Stricmp", ["ABC", "abd"], -1, -1),
    ("Strncmp", ["a", "c", 5], -1, -2),
    ("_Strnicmp", ["AB", "ad", 2], -1, -2),
    ("Strcoll", ["a", "b"], ("sign", -1), ("sign", -1)),
    ("_Stricoll", ["B", "a"], ("sign", 1), ("sign", 1)),
    ("_Strncoll", ["abX", "abY", 2], 0, 0),
    ("_Strnicoll", ["ABx", "aby", 2], 0, 0),
    ("_Strset", ["abc", ord("x")], "xxx", "xxx"),
    ("_Strnset", ["abcd", ord("x"), 2], "xxcd", "xxcd"),
    ("_Strupr", ["abC"], "ABC", "ABC"),
    ("_Strlwr", ["AbC"], "abc", "abc"),
    ("_Strrev", ["abc"], "cba", "cba"),
    ("Strcpy", [Room("", 8), "abc"], "abc", "abc"),
    ("Strcat", [Room("ab", 8), "cd"], "abcd", "abcd"),
    ("Strncat", [Room("ab", 8), "cdef", 2], "abcd", "abcd"),
    ("Strncpy", [Room("zzzz", 8), "ab", 3], "ab", "ab"),
    ("Strxfrm", [Room("", 8), "abc", 8], 3, 3),  # "C": the length, copied as Strncpy
]


class Calls(unittest.TestCase):
    def tearDown(self):
        tavix.Setlocale(tavix.LC_ALL, b"C")

    def test_narrow_exports_and_their_wide_twins(self):
        for narrow, args, want_narrow, want_wide in TWIN_CASES:
            for name, want in ((narrow, want_narrow), (TWIN[narrow], want_wide)):
                with self.subTest(name):
                    got = outcome(getattr(tavix, name)(*[argument(a, name != narrow) for a in args]))
                    if isinstance(want, tuple):
                        got, want = ("sign", sign(got)), want
                    self.assertEqual(got, want)

    def test_results_point_into_the_callers_buffer(self):
        text = narrow_buffer("a,b")
        self.assertEqual(offset(tavix.Strchr(text, ord(",")), text), 1)
        units = tavix.to_wide("a,b")
        self.assertEqual(offset(tavix.Wcsrchr(units, ord("b")), units), 4)
        self.assertFalse(tavix.Strchr(text, ord("z")))  # NULL
        self.assertIsNone(tavix.text_at(tavix.Wcsstr(units, tavix.to_wide("z"))))
        self.assertEqual(tavix.text_at(tavix.Strcpy(narrow_buffer("", 8), tavix.Strchr(text, ord("b")))), b"b")

    def test_tokens_go_on_in_the_callers_buffer(self):
        narrow = bytearray(b"a,b,,c\0")
        wide = tavix.to_wide("x y")
        tokens = [tavix.text_at(tavix.Strtok(narrow, b","))]
        tokens.append(tavix.text_at(tavix.Wcstok(wide, tavix.to_wide(" "))))
        tokens.append(tavix.text_at(tavix.Strtok(None, b",")))
        tokens.append(tavix.text_at(tavix.Wcstok(None, tavix.to_wide(" "))))
        tokens.append(tavix.text_at(tavix.Strtok(None, b",")))
        self.assertEqual(tokens, [b"a", "x", b"b", "y", b"c"])
        self.assertFalse(tavix.Strtok(None, b","))
        self.assertEqual(narrow, bytearray(b"a\0b\0,c\0"))

    def test_memory(self):
        b = bytearray(b"abcdef")
        self.assertEqual(tavix.Memcpy(offset_of(b, 1), b, 5), offset_of(b, 1))
        self.assertEqual(b, bytearray(b"aaaaaa"))  # one forward pass
        b[:] = b"abcdef"
        tavix.Memmove(offset_of(b, 1), b, 5)
        self.assertEqual(b, bytearray(b"aabcde"))
        self.assertEqual(tavix.Memset(b, ord("z"), 2), offset_of(b, 0))
        self.assertEqual(b, bytearray(b"zzbcde"))
        dest = bytearray(6)
        self.assertEqual(tavix._Memccpy(dest, b"ab-cd", ord("-"), 5), offset_of(dest, 3))
        self.assertEqual(dest, bytearray(b"ab-\0\0\0"))
        self.assertEqual(tavix.Memchr(b"abc", ord("c"), 3) - tavix.Memchr(b"abc", ord("a"), 3), 2)
        self.assertIsNone(tavix.Memchr(b"abc", ord("z"), 3))
        self.assertEqual(tavix.Memcmp(b"\x01", b"\xff", 1), -1)  # unsigned bytes
        self.assertEqual(tavix._Memicmp(b"ABC", b"abd", 3), -1)
        self.assertIsNone(tavix._Swab(b"abcde", dest, 5))
        self.assertEqual(dest, bytearray(b"badc\0\0"))

    def test_numbers_and_end_cells(self):
        end = POINTER(c_char)()
        text = b"ff!"
        self.assertEqual(tavix.Strtol(text, end, 16), 255)
        self.assertEqual(tavix.text_at(end), b"!")
        self.assertEqual(tavix.Strtod(b"1.5d2x", ctypes.byref(end)), 150.0)
        self.assertEqual(tavix.text_at(end), b"x")
        self.assertEqual(tavix.Strtod(b"  .5", None), 0.5)
        wend = POINTER(c_uint16)()
        units = tavix.to_wide("0x1A z")
        self.assertEqual(tavix.Wcstol(units, wend, 0), 26)
        self.assertEqual(offset(wend, units), 8)
        self.assertEqual(tavix.Wcstod(tavix.to_wide("-2.25e1"), None), -22.5)

    def test_error_number_of_the_calling_thread(self):
        seen = []

        def run():  # a fresh thread starts at 0
            seen.append(tavix.seterrno(7))
            seen.append(tavix.geterrno())
            seen.append(tavix.Strtol(b"2147483648", None, 10))
            seen.append(tavix.geterrno())
            seen.append(tavix.text_at(tavix.Strerror(tavix.geterrno())))
            seen.append(tavix.text_at(tavix._Strerror(b"parse")))

        tavix.seterrno(5)
        worker = threading.Thread(target=run)
        worker.start()
        worker.join()
        self.assertEqual(seen, [0, 7, 2147483647, tavix.ERANGE, b"Result too large", b"parse: Result too large\n"])
        self.assertEqual(tavix.seterrno(0), 5)  # untouched by the other thread

    def test_locale_names(self):
        self.assertEqual(tavix.text_at(tavix.Setlocale(tavix.LC_ALL, None)), b"C")
        self.assertEqual(tavix.text_at(tavix.Setlocale(tavix.LC_CTYPE, b"german")), b"German_Germany.1252")
        self.assertEqual(tavix.text_at(tavix._Wsetlocale(tavix.LC_CTYPE, None)), "German_Germany.1252")
        self.assertEqual(tavix.text_at(tavix._Strupr(narrow_buffer("\xe4"))), b"\xc4")  # in code page 1252
        self.assertFalse(tavix.Setlocale(tavix.LC_ALL, b"Klingon"))

    def test_date_and_time(self):
        for name, form in (("_Strdate", rb"\d\d/\d\d/\d\d"), ("_Strtime", rb"\d\d:\d\d:\d\d")):
            for wide in (False, True):
                export = TWIN[name] if wide else name
                buf = (c_uint16 * 9)() if wide else ctypes.create_string_buffer(9)
                text = tavix.text_at(getattr(tavix, export)(buf))
                with self.subTest(export):
                    self.assertRegex(text.encode() if wide else text, form)


def offset_of(buffer, n):
    """The address n bytes into a bytearray."""
    return addressof((ctypes.c_ubyte * len(buffer)).from_buffer(buffer)) + n


class Arguments(unittest.TestCase):
    def test_refusals_name_the_argument(self):
        constant = b"olleh"
        cases = [
            (lambda: tavix._Strrev(constant), "_Strrev", "str"),
            (lambda: tavix.Strtok(b"a,b", b","), "Strtok", "str"),
            (lambda: tavix.Strcpy(b"\0\0\0\0", b"abc"), "Strcpy", "dest"),
            (lambda: tavix.Strcat("ab", b"c"), "Strcat", "dest"),
            (lambda: tavix._Strupr(memoryview(bytearray(b"ab\0")).toreadonly()), "_Strupr", "str"),
            (lambda: tavix.Strlen("abc"), "Strlen", "str"),
            (lambda: tavix.Memset(b"abc", 0, 3), "Memset", "dest"),
            (lambda: tavix.Memset("abc", 0, 3), "Memset", "dest"),
            (lambda: tavix.Memcmp("a", b"b", 1), "Memcmp", "buf1"),
            (lambda: tavix.Memcpy(bytearray(4), "ab", 2), "Memcpy", "src"),
            (lambda: tavix._Swab(b"ab", b"\0\0", 2), "_Swab", "dest"),
            (lambda: tavix.Wcslen("abc"), "Wcslen", "str"),
            (lambda: tavix.Wcscpy(tavix.to_wide("", 8), b"a\0b\0\0\0"), "Wcscpy", "src"),
            (lambda: tavix._Wcsupr(bytearray(b"a\0\0\0")), "_Wcsupr", "str"),
            (lambda: tavix.Strtol(b"1", POINTER(c_uint16)(), 10), "Strtol", "end"),
        ]
        for call, export, arg in cases:
            with self.subTest(f"{export}({arg})"):
                with self.assertRaisesRegex(TypeError, rf"^{export}\(\) argument '{arg}' must be"):
                    call()
        self.assertEqual(constant, b"olleh")

    def test_writable_forms(self):
        forms = [
            bytearray(b"ab\0"),
            ctypes.create_string_buffer(b"ab"),
            memoryview(bytearray(b"xab\0"))[1:],
            cast(ctypes.create_string_buffer(b"ab"), POINTER(c_char)),
        ]
        for form in forms:
            with self.subTest(type(form).__name__):
                self.assertEqual(tavix.text_at(tavix._Strupr(form)), b"AB")
        for form in (tavix.to_wide("ab"), array.array("H", [97, 98, 0]), (c_uint16 * 3)(97, 98, 0)):
            with self.subTest(type(form).__name__):
                self.assertEqual(tavix.text_at(tavix._Wcsupr(form)), "AB")

    def test_memory_forms(self):
        dest = (ctypes.c_ubyte * 4)()
        cell = c_int32(0)
        tavix.Memcpy(cell, b"\x01\x00\x00\x00", 4)  # a ctypes object by its address
        self.assertEqual(cell.value, 1)
        tavix.Memcpy(addressof(dest), memoryview(bytearray(b"wxyz")), 4)  # an int address
        self.assertEqual(bytes(dest), b"wxyz")
        self.assertEqual(tavix.Memcmp(dest, b"wxyz", 4), 0)


class Helpers(unittest.TestCase):
    def test_wide_text_outside_the_basic_plane(self):
        text = "a\U0001F600\u00e9"
        units = tavix.to_wide(text)
        self.assertEqual(len(units), 5)  # a, two surrogates, e acute, 0
        self.assertEqual(tavix.Wcslen(units), 4)
        self.assertEqual(tavix.text_at(tavix.Wcscpy(tavix.to_wide("", 8), units)), text)
        self.assertEqual(len(tavix.to_wide("ab", 9)), 9)
        with self.assertRaises(ValueError):
            tavix.to_wide("abc", 3)

    def test_text_at_refuses_what_is_no_text_address(self):
        for value in (b"abc", 0, c_void_p(1)):
            with self.subTest(type(value).__name__), self.assertRaises(TypeError):
                tavix.text_at(value)


# Kind to the raw ctypes type; a result kind to the type that comes back.
RAW = {"CHAR": c_int32, "COUNT": c_uint32, "INT": c_int32,
       "END": POINTER(POINTER(c_char)), "WEND": POINTER(POINTER(c_uint16))}
RESULT = {"NONE": None, "INT": c_int32, "COUNT": c_uint32, "DOUBLE": c_double, "BUF": c_void_p,
          "STR": POINTER(c_char), "TEXT": POINTER(c_char), "WSTR": POINTER(c_uint16), "WTEXT": POINTER(c_uint16)}


class Declarations(unittest.TestCase):
    def test_every_export_and_nothing_else(self):
        exported = [n for n in tavix.__all__ if callable(getattr(tavix, n))]
        self.assertEqual(sorted(exported), sorted(NAMES + ["text_at", "to_wide"]))
        self.assertTrue(all(hasattr(tavix, n) for n in tavix.__all__))

    def test_exact_types_and_the_headers_names(self):
        with open(os.environ["TAVIX_HEADER"]) as f:
            header = dict(re.findall(r"TAVIX_CALL\s+(\w+)\(([^)]*)\)", f.read()))
        raw = tavix._exports._c
        for _, name, result, kinds in TABLE:
            with self.subTest(name):
                f = getattr(raw, name)
                self.assertEqual(list(f.argtypes), [RAW.get(k, c_void_p) for k in kinds])
                self.assertIs(f.restype, RESULT[result])
                c_names = [p.split()[-1].lstrip("*") for p in header[name].split(",") if p.strip() != "void"]
                self.assertEqual(list(inspect.signature(getattr(tavix._exports, name)).parameters), c_names)


if __name__ == "__main__":
    unittest.main()
