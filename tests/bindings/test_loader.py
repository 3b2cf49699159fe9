# SPDX-License-Identifier: MIT
"""Where the package tavix looks for the library, on Linux and on Windows, with
the file system real (a temporary folder laid out as the Windows zip) and the
opening simulated: no Windows CPython runs here. The path of tavix/_load.py is
the first argument."""
import importlib.util
import os
import struct
import sys
import tempfile
import unittest

spec = importlib.util.spec_from_file_location("tavix_load", sys.argv.pop(1))
load = importlib.util.module_from_spec(spec)
spec.loader.exec_module(load)

MACHINE = {32: 0x014C, 64: 0x8664}


def write_dll(path, bits):
    """A file with the headers that tell a DLL's machine, as the linker writes them."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    head = bytearray(0x40)
    head[:2] = b"MZ"
    struct.pack_into("<I", head, 0x3C, 0x80)
    with open(path, "wb") as f:
        f.write(bytes(head) + bytes(0x40) + b"PE\0\0" + struct.pack("<H", MACHINE[bits]) + bytes(16))


class Opener:
    """Records what it is asked to open; refuses what is in refuse."""

    def __init__(self, refuse=()):
        self.opened, self.added, self.refuse = [], [], set(refuse)

    def __call__(self, name):
        self.opened.append(name)
        if name in self.refuse:
            raise OSError(f"[WinError 126] cannot open {name}")
        return ("library", name)

    def add(self, folder):
        self.added.append(folder)
        return folder


class WindowsZip(unittest.TestCase):
    """The zip's layout: tavix\\ beside x86\\ and x64\\."""

    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.root = self.tmp.name
        self.package = os.path.join(self.root, "tavix")
        os.makedirs(self.package)

    def tearDown(self):
        self.tmp.cleanup()

    def dll(self, *parts):
        return os.path.join(self.root, *parts, "Tavix.dll")

    def open(self, bits, environ=None, refuse=("Tavix.dll",)):
        opener = Opener(refuse)
        result = load.open_library("libTavix.so.1", environ=environ or {}, platform="win32", bits=bits,
                                   package_dir=self.package, opener=opener, add_dll_directory=opener.add)
        return result, opener

    def test_the_dll_of_the_interpreters_bitness(self):
        write_dll(self.dll("x86"), 32)
        write_dll(self.dll("x64"), 64)
        for bits, arch in ((32, "x86"), (64, "x64")):
            with self.subTest(bits=bits):
                result, opener = self.open(bits)
                self.assertEqual(result, ("library", self.dll(arch)))
                self.assertEqual(opener.added, [os.path.join(self.root, arch)])

    def test_beside_the_package_when_no_folder_of_its_bitness(self):
        write_dll(self.dll("x86"), 32)
        write_dll(self.dll(), 64)
        result, _ = self.open(64)
        self.assertEqual(result, ("library", self.dll()))

    def test_passes_over_the_other_bitness_to_the_default_search(self):
        write_dll(self.dll("x64"), 64)
        write_dll(self.dll(), 64)
        result, opener = self.open(32, refuse=())
        self.assertEqual(result, ("library", "Tavix.dll"))
        self.assertEqual(opener.opened, ["Tavix.dll"])  # neither 64-bit DLL was tried
        self.assertEqual(opener.added, [])

    def test_one_message_says_what_is_needed_and_where_it_looked(self):
        write_dll(self.dll("x64"), 32)  # a 32-bit DLL put in the wrong folder
        with open(self.dll(), "wb") as f:
            f.write(b"not a DLL")
        with self.assertRaises(OSError) as caught:
            self.open(64)
        message = str(caught.exception)
        self.assertIn("needs Tavix.dll for 64-bit programs", message)
        self.assertIn(f"{self.dll('x64')}: for 32-bit programs", message)
        self.assertIn(f"{self.dll()}: not a Windows DLL", message)
        self.assertIn("the default DLL search: [WinError 126]", message)
        self.assertIn("TAVIX_LIBRARY", message)

    def test_nothing_there(self):
        with self.assertRaises(OSError) as caught:
            self.open(32)
        self.assertIn(f"{self.dll('x86')}: none", str(caught.exception))
        self.assertIn(f"{self.dll()}: none", str(caught.exception))

    def test_the_environment_names_the_file(self):
        write_dll(self.dll("x64"), 64)
        result, opener = self.open(64, environ={"TAVIX_LIBRARY": r"D:\lib\Tavix.dll"})
        self.assertEqual(result, ("library", r"D:\lib\Tavix.dll"))
        self.assertEqual(opener.opened, [r"D:\lib\Tavix.dll"])


class Linux(unittest.TestCase):
    def open(self, environ, refuse=()):
        opener = Opener(refuse)
        return load.open_library("libTavix.so.1", environ=environ, platform="linux", bits=64,
                                 package_dir="/usr/lib/python3/dist-packages/tavix", opener=opener), opener

    def test_the_soname_on_the_loaders_path(self):
        result, opener = self.open({})
        self.assertEqual(result, ("library", "libTavix.so.1"))

    def test_the_environment_first(self):
        result, _ = self.open({"TAVIX_LIBRARY": "/opt/t/libTavix.so.1"})
        self.assertEqual(result, ("library", "/opt/t/libTavix.so.1"))

    def test_failures_say_what_to_do(self):
        with self.assertRaisesRegex(OSError, r"libTavix\.so\.1 is not on the loader's path .*libtavix1.*TAVIX_LIBRARY"):
            self.open({}, refuse=["libTavix.so.1"])
        with self.assertRaisesRegex(OSError, r"^TAVIX_LIBRARY=/x/y\.so cannot be loaded"):
            self.open({"TAVIX_LIBRARY": "/x/y.so"}, refuse=["/x/y.so"])


if __name__ == "__main__":
    unittest.main()
