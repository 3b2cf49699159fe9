# SPDX-License-Identifier: MIT
"""Finds and opens the library.

TAVIX_LIBRARY, when set, names the file. Otherwise Linux finds the library by
its soname on the loader's path. Windows searches no script folder or PATH
for a bare DLL name since Python 3.8, so the DLL is looked for where the
Windows zip puts it, beside this package: in x86\\ or x64\\ there for the
interpreter's bitness, then there directly, then through the default DLL
search (the interpreter's own folder, the system folders). A DLL of the other
bitness is passed over, and when nothing fits, one message says which file
is needed and every place looked at.
"""
import os
import struct
import sys

ENVIRONMENT = "TAVIX_LIBRARY"
_PE_MACHINES = {0x014C: 32, 0x8664: 64}  # i386, x86-64


def pe_bits(path):
    """32 or 64 for a Windows DLL of x86 or x86-64, None for anything else."""
    try:
        with open(path, "rb") as f:
            head = f.read(0x40)
            if len(head) < 0x40 or head[:2] != b"MZ":
                return None
            f.seek(struct.unpack_from("<I", head, 0x3C)[0])
            pe = f.read(6)
    except OSError:
        return None
    if len(pe) < 6 or pe[:4] != b"PE\0\0":
        return None
    return _PE_MACHINES.get(struct.unpack_from("<H", pe, 4)[0])


def windows_candidates(package_dir, bits):
    """The files to try, in order."""
    beside = os.path.dirname(os.path.abspath(package_dir))
    arch = "x64" if bits == 64 else "x86"
    return [os.path.join(beside, arch, "Tavix.dll"), os.path.join(beside, "Tavix.dll")]


def open_library(soname, environ=os.environ, platform=sys.platform, bits=struct.calcsize("P") * 8,
                 package_dir=os.path.dirname(__file__), opener=None, add_dll_directory=None):
    """The library, opened with the calling convention of its platform."""
    windows = platform == "win32"
    if opener is None:
        import ctypes
        opener = ctypes.WinDLL if windows else ctypes.CDLL  # stdcall on 32-bit Windows
    if add_dll_directory is None:
        add_dll_directory = getattr(os, "add_dll_directory", None)
    named = environ.get(ENVIRONMENT)
    if named:
        try:
            return opener(named)
        except OSError as e:
            raise OSError(f"{ENVIRONMENT}={named} cannot be loaded: {e}") from None
    if not windows:
        try:
            return opener(soname)
        except OSError as e:
            raise OSError(f"{soname} is not on the loader's path ({e}); install libtavix1, "
                          f"or set {ENVIRONMENT} to the library's file") from None
    need = f"Tavix.dll for {bits}-bit programs"
    looked = []
    for path in windows_candidates(package_dir, bits):
        found = pe_bits(path)
        if found is None:
            looked.append(f"{path}: {'not a Windows DLL' if os.path.exists(path) else 'none'}")
            continue
        if found != bits:
            looked.append(f"{path}: for {found}-bit programs")
            continue
        folder = os.path.dirname(path)
        if add_dll_directory is not None:
            _added.append(add_dll_directory(folder))  # the handle keeps it added
        return opener(path)
    try:
        return opener("Tavix.dll")
    except OSError as e:
        looked.append(f"the default DLL search: {e}")
    raise OSError(f"this Python needs {need}, or {ENVIRONMENT} naming one; looked at\n  "
                  + "\n  ".join(looked))


_added = []
