# SPDX-License-Identifier: MIT
"""The Tavix bridge library from Python, through ctypes.

Every export is a function of its name taking the C arguments in order:

- narrow strings are bytes, in the code page of the library's LC_CTYPE; an
  argument the library writes takes a writable buffer (bytearray,
  ctypes.create_string_buffer()), never bytes or str;
- wide strings are arrays of 16-bit UTF-16 units ended by a 0 unit, such as
  to_wide("text") makes;
- memory arguments take bytes (when only read), writable buffers, ctypes
  objects or int addresses, never str;
- characters, counts and integers are ints; an end cell is None or a
  POINTER(c_char) (POINTER(c_uint16)) variable that receives an address;
- addresses come back as POINTER(c_char) or POINTER(c_uint16), NULL for 0,
  and for memory as an int or None; text_at() reads the text at one.

A returned address points into the caller's buffer, or into text the library
owns. A returned pointer, and the variable of an end cell, keep the buffer
they point into alive; an int address of memory does not, nor do Strtok's and
Wcstok's kept positions: keep such a buffer, and its size, while it is used.

The library is opened on import, from TAVIX_LIBRARY if that is set; see
tavix._load for where it is looked for otherwise.
"""
from ._exports import *  # noqa: F401,F403 (the exports, categories and error numbers)
from ._exports import __all__ as _exported
from ._exports import __version__  # noqa: F401
from ._text import text_at, to_wide

__all__ = _exported + ["text_at", "to_wide"]
