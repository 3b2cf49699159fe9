# SPDX-License-Identifier: MIT
"""tavix.py on the built library: one call of every kind of argument and
result, with the results the library's own tests expect."""
import ctypes
import threading
import unittest
from ctypes import POINTER, byref, c_char, c_uint16, c_void_p, cast

import tavix


def address(p):
    return cast(p, c_void_p).value


def wide(text, size=32):
    units = text.encode("utf-16-le")
    buf = (c_uint16 * size)()
    ctypes.memmove(buf, units, len(units))
    return buf


def unwide(p):
    n = tavix.Wcslen(p)
    return ctypes.string_at(address(p), 2 * n).decode("utf-16-le")


class Declarations(unittest.TestCase):
    def test_every_export_is_declared(self):
        functions = {name: f for name, f in vars(tavix).items() if isinstance(f, ctypes._CFuncPtr)}
        self.assertEqual(len(functions), 74)
        for name, f in functions.items():
            self.assertIsNotNone(f.argtypes, name)
        self.assertEqual([n for n, f in functions.items() if f.restype is None], ["_Swab"])


class Calls(unittest.TestCase):
    def test_narrow_strings_in_and_out(self):
        dest = ctypes.create_string_buffer(16)
        self.assertEqual(address(tavix.Strcpy(dest, b"abc")), ctypes.addressof(dest))
        tavix.Strcat(dest, b"de")
        self.assertEqual(dest.value, b"abcde")
        self.assertEqual(tavix.Strlen(dest), 5)
        found = tavix.Strchr(dest, ord("d"))
        self.assertEqual(address(found) - ctypes.addressof(dest), 3)
        self.assertFalse(tavix.Strchr(dest, ord("z")))  # a NULL pointer
        self.assertEqual(tavix.Strncmp(b"a", b"c", 5), -1)
        self.assertEqual(tavix.Memcmp(b"\x01", b"\xff", 1), -1)
        self.assertEqual(ctypes.string_at(address(tavix.Strerror(34))), b"Result too large")
        self.assertEqual(ctypes.string_at(address(tavix.Setlocale(tavix.LC_ALL, None))), b"C")

    def test_end_cells_and_doubles(self):
        end = POINTER(c_char)()
        text = ctypes.create_string_buffer(b"ff!")
        self.assertEqual(tavix.Strtol(text, byref(end), 16), 255)
        self.assertEqual(address(end) - ctypes.addressof(text), 2)
        number = ctypes.create_string_buffer(b"1.5d2")
        self.assertEqual(tavix.Strtod(number, byref(end)), 150.0)
        self.assertEqual(address(end) - ctypes.addressof(number), 5)
        self.assertEqual(tavix.Strtod(b"  .5", None), 0.5)

        wend = POINTER(c_uint16)()
        units = wide("0x1A z")
        self.assertEqual(tavix.Wcstol(units, byref(wend), 0), 26)
        self.assertEqual((address(wend) - ctypes.addressof(units)) // 2, 4)
        self.assertEqual(tavix.Wcstod(wide("-2.25e1"), None), -22.5)

    def test_wide_strings(self):
        text = wide("abC")
        self.assertEqual(address(tavix._Wcsupr(text)), ctypes.addressof(text))
        self.assertEqual(unwide(text), "ABC")
        self.assertEqual(tavix.Wcsncmp(wide("a"), wide("c"), 5), -2)
        self.assertEqual(tavix.Wcscmp(wide("a"), wide("c")), -1)
        self.assertEqual(unwide(tavix._Wsetlocale(tavix.LC_ALL, None)), "C")

    def test_error_number_of_the_calling_thread(self):
        seen = []

        def run():  # a fresh thread starts at 0
            seen.append(tavix.seterrno(7))
            seen.append(tavix.geterrno())
            seen.append(tavix.Strtol(b"2147483648", None, 10))
            seen.append(tavix.geterrno())
            seen.append(tavix.Strtol(b"-2147483649", None, 10))

        tavix.seterrno(5)
        worker = threading.Thread(target=run)
        worker.start()
        worker.join()
        self.assertEqual(seen, [0, 7, 2147483647, tavix.ERANGE, -2147483648])
        self.assertEqual(tavix.seterrno(0), 5)  # untouched by the other thread

    def test_memory_and_no_result(self):
        src = ctypes.create_string_buffer(b"abcd")
        dest = ctypes.create_string_buffer(4)
        self.assertIsNone(tavix._Swab(src, dest, 4))
        self.assertEqual(dest.raw, b"badc")
        self.assertEqual(address(tavix.Memchr(src, ord("c"), 4)) - ctypes.addressof(src), 2)


if __name__ == "__main__":
    unittest.main()
