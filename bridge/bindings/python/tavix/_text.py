# SPDX-License-Identifier: MIT
"""Text into and out of the library: a str as 16-bit units, and the text at an
address read the way the library measures and copies its own text."""
import ctypes
from ctypes import POINTER, c_char, c_uint16

from ._exports import _c


def to_wide(text, size=None):
    """text as a writable array of UTF-16 units ended by a 0 unit, of size units
    (at least the text's and its terminator's) for exports that write more."""
    units = text.encode("utf-16-le", "surrogatepass")
    n = len(units) // 2 + 1
    if size is not None and size < n:
        raise ValueError(f"to_wide(): {n} units do not fit in size {size}")
    buf = (c_uint16 * (n if size is None else size))()
    ctypes.memmove(buf, units, len(units))
    return buf


def text_at(address):
    """The text at an address the library returned: bytes for a POINTER(c_char),
    str for a POINTER(c_uint16), None for a NULL one."""
    if isinstance(address, POINTER(c_uint16)):
        if not address:
            return None
        n = _c.Wcslen(address)
        buf = (c_uint16 * (n + 1))()
        _c.Wcscpy(buf, address)
        return bytes(buf)[: 2 * n].decode("utf-16-le", "surrogatepass")
    if isinstance(address, POINTER(c_char)):
        if not address:
            return None
        n = _c.Strlen(address)
        buf = ctypes.create_string_buffer(n + 1)
        _c.Strcpy(buf, address)
        return buf.raw[:n]
    raise TypeError(f"text_at() takes a POINTER(c_char) or POINTER(c_uint16), not {type(address).__name__}")
