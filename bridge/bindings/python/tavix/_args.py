# SPDX-License-Identifier: MIT
"""What each kind of argument takes, checked before the library sees it.

The library writes where C would and keeps what C would: an argument it
writes must be memory Python lets it change, and an argument whose address
comes back must be memory the caller keeps. So writable arguments refuse
bytes and str (immutable, and possibly shared), and no address argument
takes a str (ctypes would pass a temporary copy in the platform's wchar_t).
Each converter returns what the raw ctypes function takes for a c_void_p.
"""
import ctypes
from ctypes import POINTER, c_char, c_uint16

_NARROW = 1  # bytes per unit
_WIDE = 2
_ANY = 0


def _refuse(func, arg, needs, value):
    raise TypeError(f"{func}() argument '{arg}' must be {needs}, not {type(value).__name__}")


def _unit_of(value):
    """Bytes per element of a ctypes array or pointer, else None."""
    if isinstance(value, (ctypes.Array, ctypes._Pointer)):
        return ctypes.sizeof(type(value)._type_)
    return None


def _address_of(value, unit, writable, func, arg, needs):
    """A ctypes object or address for value, or TypeError."""
    if value is None or isinstance(value, ctypes.c_void_p):
        return value
    text_pointer = isinstance(value, (ctypes.c_char_p, ctypes.c_wchar_p))
    if isinstance(value, (bytes, ctypes.c_char_p)) and not writable and unit != _WIDE:
        return value  # bytes hold a 0 after their last byte
    if isinstance(value, (str, bytes, bool)) or text_pointer:
        _refuse(func, arg, needs, value)
    element = _unit_of(value)
    if element is not None and unit in (_ANY, element):
        return value
    if unit == _ANY and element is None:
        if isinstance(value, int):
            return value  # an address
        if isinstance(value, (ctypes._SimpleCData, ctypes.Structure, ctypes.Union)):
            return ctypes.byref(value)
    try:
        view = memoryview(value)
    except TypeError:
        _refuse(func, arg, needs, value)
    if view.readonly or not view.c_contiguous or unit not in (_ANY, view.itemsize):
        _refuse(func, arg, needs, value)
    return (ctypes.c_ubyte * view.nbytes).from_buffer(view)


def narrow_in(value, func, arg):
    return _address_of(value, _NARROW, False, func, arg, "bytes or a buffer of bytes")


def narrow_out(value, func, arg):
    return _address_of(value, _NARROW, True, func, arg,
                       "a writable buffer of bytes (bytearray, ctypes.create_string_buffer())")


def wide_in(value, func, arg):
    return _address_of(value, _WIDE, False, func, arg, "16-bit units (tavix.to_wide(), a c_uint16 array)")


def wide_out(value, func, arg):
    return _address_of(value, _WIDE, True, func, arg, "a writable buffer of 16-bit units (tavix.to_wide())")


def memory_in(value, func, arg):
    return _address_of(value, _ANY, False, func, arg, "bytes, a buffer or an address")


def memory_out(value, func, arg):
    return _address_of(value, _ANY, True, func, arg, "a writable buffer or an address")


def _end_cell(value, pointer, func, arg):
    if value is None:
        return None
    if isinstance(value, pointer):
        return ctypes.byref(value)  # the variable that receives the address
    if isinstance(value, POINTER(pointer)) or isinstance(getattr(value, "_obj", None), pointer):
        return value  # ctypes.pointer() or ctypes.byref() of such a variable
    _refuse(func, arg, f"None or a {pointer.__name__} variable", value)


def end_narrow(value, func, arg):
    return _end_cell(value, POINTER(c_char), func, arg)


def end_wide(value, func, arg):
    return _end_cell(value, POINTER(c_uint16), func, arg)


def kept(result, owner, cell=None):
    """result, with the returned pointer and the end cell's variable made to
    keep owner alive, the argument their address points into."""
    variable = getattr(cell, "_obj", cell)  # the variable itself or its byref()
    for pointer in (result, variable):
        if isinstance(pointer, ctypes._Pointer) and pointer:
            pointer._tavix_owner = owner
    return result
