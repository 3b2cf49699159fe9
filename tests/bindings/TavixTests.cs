// SPDX-License-Identifier: MIT
// Tavix.cs under Mono against the built library: its declarations held to the
// export table, every export called (this file names each one), wide text
// outside the basic plane, the tokenisers going on across a garbage
// collection, end cells, a Windows-style locale name and the error number.
//   mono tavix_tests.exe <preprocessed export table> <this file>
using System;
using System.Collections.Generic;
using System.IO;
using System.Linq;
using System.Reflection;
using System.Runtime.InteropServices;
using System.Text;
using System.Text.RegularExpressions;
using System.Threading;

static class TavixTests
{
    static int passed, failed;
    static readonly Encoding Latin1 = Encoding.GetEncoding(28591);

    static void Check(bool ok, string what)
    {
        if (ok) {
            passed++;
        } else {
            failed++;
            Console.WriteLine("FAIL " + what);
        }
    }

    static void Equal<T>(T want, T got, string what)
    {
        Check(EqualityComparer<T>.Default.Equals(want, got), what + ": want " + want + ", got " + got);
    }

    static byte[] A(string text)
    {
        return Tavix.Narrow(text, Latin1);
    }

    static string N(IntPtr address)
    {
        byte[] text = Tavix.TextAt(address);
        return text == null ? null : Latin1.GetString(text);
    }

    static string W(IntPtr address)
    {
        return Tavix.WideTextAt(address);
    }

    // A narrow or wide export that works in place, on text in a buffer with
    // room to spare: it returns the buffer, which then holds want.
    static void Narrow(string text, Func<IntPtr, IntPtr> export, string want, string what)
    {
        using (var buffer = Tavix.Buffer.Narrow(Latin1.GetBytes(text), 8)) {
            Equal(buffer.Address, export(buffer), what + " returns its first argument");
            Equal(want, N(buffer), what);
        }
    }

    static void Wide(string text, Func<IntPtr, IntPtr> export, string want, string what)
    {
        using (var buffer = Tavix.Buffer.Wide(text, 8)) {
            Equal(buffer.Address, export(buffer), what + " returns its first argument");
            Equal(want, W(buffer), what);
        }
    }

    struct Export
    {
        public string Name, Result;
        public string[] Kinds;
    }

    static List<Export> ReadTable(string path)
    {
        var rows = new List<Export>();
        foreach (Match m in Regex.Matches(File.ReadAllText(path), @"tvx_export +\d+ +(\w+) +(\w+) +\(([A-Z, ]*)\)")) {
            var kinds = m.Groups[3].Value.Split(',').Select(k => k.Trim()).Where(k => k != "VOID").ToArray();
            rows.Add(new Export { Name = m.Groups[1].Value, Result = m.Groups[2].Value, Kinds = kinds });
        }
        return rows;
    }

    // The exact types of numbers, which calls on x86-64 would not show, and
    // the address an argument the library points back into crosses as.
    static void Declarations(List<Export> table)
    {
        var declared = typeof(Tavix).GetMethods(BindingFlags.Public | BindingFlags.Static)
                           .Where(m => (m.Attributes & MethodAttributes.PinvokeImpl) != 0)
                           .ToDictionary(m => m.Name);
        Equal(table.Count, declared.Count, "declared exports");
        var numbers = new Dictionary<string, Type> {
            {"CHAR", typeof(int)}, {"INT", typeof(int)}, {"COUNT", typeof(uint)}, {"END", typeof(IntPtr).MakeByRefType()},
            {"WEND", typeof(IntPtr).MakeByRefType()}};
        var results = new Dictionary<string, Type> {
            {"INT", typeof(int)}, {"COUNT", typeof(uint)}, {"DOUBLE", typeof(double)}, {"NONE", typeof(void)}};
        foreach (var e in table) {
            MethodInfo m;
            if (!declared.TryGetValue(e.Name, out m)) {
                Check(false, e.Name + " is declared");
                continue;
            }
            var import = (DllImportAttribute)m.GetCustomAttributes(typeof(DllImportAttribute), false).Single();
            Check(import.Value == "Tavix" && import.EntryPoint == e.Name && import.ExactSpelling &&
                      import.CallingConvention == CallingConvention.StdCall,
                  e.Name + ": DllImport(\"Tavix\"), its own name, stdcall");
            Type result;
            Equal(results.TryGetValue(e.Result, out result) ? result : typeof(IntPtr), m.ReturnType, e.Name + " result");
            var p = m.GetParameters();
            Equal(e.Kinds.Length, p.Length, e.Name + " arguments");
            bool into = !results.ContainsKey(e.Result) && !e.Result.EndsWith("TEXT") || e.Kinds.Any(k => k.EndsWith("END"));
            for (int i = 0; i < Math.Min(p.Length, e.Kinds.Length); i++) {
                Type want;
                if (numbers.TryGetValue(e.Kinds[i], out want))
                    Equal(want, p[i].ParameterType, e.Name + " argument " + p[i].Name);
                else if (i == 0 && into)
                    Equal(typeof(IntPtr), p[i].ParameterType, e.Name + " argument " + p[i].Name + ", pointed into");
            }
        }
    }

    static void CalledHere(List<Export> table, string source)
    {
        foreach (var e in table)
            Check(source.Contains("Tavix." + e.Name + "("), e.Name + " is called by a test");
    }

    static void Memory()
    {
        using (var b = Tavix.Buffer.Narrow(A("abcdef")))
        using (var dest = new Tavix.Buffer(8)) {
            IntPtr second = IntPtr.Add(b, 1);
            Equal(second, Tavix.Memcpy(second, b, 5), "Memcpy returns dest");
            Equal("aaaaaa", N(b), "Memcpy copies front to back");
            Marshal.Copy(A("abcdef"), 0, b, 7);
            Tavix.Memmove(second, b, 5);
            Equal("aabcde", N(b), "Memmove");
            Tavix.Memset(b, 'z', 2);
            Equal("zzbcde", N(b), "Memset");
            Equal(3L, dest.OffsetOf(Tavix._Memccpy(dest, b, 'b', 6)), "_Memccpy stops after the byte");
            Equal(4L, b.OffsetOf(Tavix.Memchr(b, 'd', 6)), "Memchr");
            Equal(IntPtr.Zero, Tavix.Memchr(b, 'q', 6), "Memchr finds nothing");
            Equal(1, Tavix.Memcmp(b, dest, 6), "Memcmp");
            Tavix._Swab(b, dest, 4);
            Equal("zzcb", N(dest), "_Swab");
            using (var upper = Tavix.Buffer.Narrow(A("ZZCB")))
                Equal(0, Tavix._Memicmp(dest, upper, 4), "_Memicmp");
        }
    }

    static void NarrowStrings()
    {
        Equal(5u, Tavix.Strlen(A("hello")), "Strlen");
        Equal(-1, Tavix.Strcmp(A("a"), A("c")), "Strcmp");
        Equal(-1, Tavix._Stricmp(A("ABC"), A("abd")), "_Stricmp");
        Equal(-1, Tavix.Strncmp(A("a"), A("c"), 5), "Strncmp");
        Equal(0, Tavix._Strnicmp(A("ABx"), A("aby"), 2), "_Strnicmp");
        Check(Tavix.Strcoll(A("a"), A("b")) < 0, "Strcoll");
        Check(Tavix._Stricoll(A("B"), A("a")) > 0, "_Stricoll");
        Equal(0, Tavix._Strncoll(A("abX"), A("abY"), 2), "_Strncoll");
        Equal(0, Tavix._Strnicoll(A("ABx"), A("aby"), 2), "_Strnicoll");
        Equal(4u, Tavix.Strspn(A("hello"), A("leh")), "Strspn");
        Equal(4u, Tavix.Strcspn(A("hello"), A("o")), "Strcspn");
        var key = new byte[8];
        Equal(3u, Tavix.Strxfrm(key, A("abc"), (uint)key.Length), "Strxfrm");
        Equal("abc", Latin1.GetString(key, 0, 3), "Strxfrm's key in the C locale");

        Narrow("abc", s => Tavix._Strset(s, 'x'), "xxx", "_Strset");
        Narrow("abcd", s => Tavix._Strnset(s, 'x', 2), "xxcd", "_Strnset");
        Narrow("abC", s => Tavix._Strupr(s), "ABC", "_Strupr");
        Narrow("AbC", s => Tavix._Strlwr(s), "abc", "_Strlwr");
        Narrow("abc", s => Tavix._Strrev(s), "cba", "_Strrev");
        Narrow("", s => Tavix.Strcpy(s, A("xyz")), "xyz", "Strcpy");
        Narrow("ab", s => Tavix.Strcat(s, A("cd")), "abcd", "Strcat");
        Narrow("ab", s => Tavix.Strncat(s, A("cdef"), 2), "abcd", "Strncat");
        Narrow("zzzz", s => Tavix.Strncpy(s, A("ab"), 3), "ab", "Strncpy");

        using (var s = Tavix.Buffer.Narrow(A("hello"))) {
            Equal("llo", N(Tavix.Strchr(s, 'l')), "Strchr");
            Equal("lo", N(Tavix.Strrchr(s, 'l')), "Strrchr");
            Equal("llo", N(Tavix.Strstr(s, A("ll"))), "Strstr");
            Equal("llo", N(Tavix.Strpbrk(s, A("ol"))), "Strpbrk");
            Equal(IntPtr.Zero, Tavix.Strstr(s, A("z")), "Strstr finds nothing");
            Equal(5L, s.OffsetOf(Tavix.Strchr(s, 0)), "Strchr finds the terminator");
        }
    }

    static void WideStrings()
    {
        const string face = "\U0001F600";  // two units
        Equal(3u, Tavix.Wcslen("a" + face), "Wcslen counts units");
        Equal(-1, Tavix.Wcscmp("a", "c"), "Wcscmp");
        Equal(-2, Tavix.Wcsncmp("a", "c", 5), "Wcsncmp gives the difference");
        Equal(-1, Tavix._Wcsicmp("ABC", "abd"), "_Wcsicmp");
        Equal(0, Tavix._Wcsnicmp("ABx", "aby", 2), "_Wcsnicmp");
        Check(Tavix.Wcscoll("a", "b") < 0, "Wcscoll");
        Check(Tavix._Wcsicoll("B", "a") > 0, "_Wcsicoll");
        Equal(0, Tavix._Wcsncoll("abX", "abY", 2), "_Wcsncoll");
        Equal(0, Tavix._Wcsnicoll("ABx", "aby", 2), "_Wcsnicoll");
        Equal(1u, Tavix.Wcsspn(face + "a", "a\uD83D"), "Wcsspn takes units");
        Equal(2u, Tavix.Wcscspn("ab" + face, face), "Wcscspn");
        var key = new char[8];
        Equal(3u, Tavix.Wcsxfrm(key, "abc", (uint)key.Length), "Wcsxfrm");
        Equal("abc", new string(key, 0, 3), "Wcsxfrm's key in the C locale");

        Wide("ab" + "\u00e9", s => Tavix._Wcsset(s, 'x'), "xxx", "_Wcsset");
        Wide("ab" + face, s => Tavix._Wcsnset(s, 'x', 2), "xx" + face, "_Wcsnset");
        // The "C" locale gives case to the 26 ASCII letters alone.
        Wide(face + "\u00e9a", s => Tavix._Wcsupr(s), face + "\u00e9A", "_Wcsupr");
        Wide("\u00c9A", s => Tavix._Wcslwr(s), "\u00c9a", "_Wcslwr");
        Wide("abc", s => Tavix._Wcsrev(s), "cba", "_Wcsrev");
        Wide("", s => Tavix.Wcscpy(s, "a" + face), "a" + face, "Wcscpy");
        Wide("ab", s => Tavix.Wcscat(s, face), "ab" + face, "Wcscat");
        Wide("ab", s => Tavix.Wcsncat(s, "cdef", 2), "abcd", "Wcsncat");
        Wide("zzzz", s => Tavix.Wcsncpy(s, "ab", 3), "ab", "Wcsncpy");

        using (var s = Tavix.Buffer.Wide("h" + face + "llo")) {
            Equal(2L, s.OffsetOf(Tavix.Wcschr(s, 0xD83D)), "Wcschr finds a surrogate");
            Equal("lo", W(Tavix.Wcsrchr(s, 'l')), "Wcsrchr");
            Equal("llo", W(Tavix.Wcsstr(s, "ll")), "Wcsstr");
            Equal(face + "llo", W(Tavix.Wcspbrk(s, "l" + face)), "Wcspbrk");
        }
    }

    // Fills the memory the collector frees and reuses with new arrays: a
    // managed array it moved would now read as "XXX...".
    static void Churn()
    {
        var arrays = new List<byte[]>();
        for (int i = 0; i < 2000; i++)
            arrays.Add(Enumerable.Repeat((byte)'X', 100).ToArray());
    }

    // The library keeps an address into the buffer between the calls; the
    // collection in between would move a managed array.
    static void Tokens()
    {
        using (var narrow = Tavix.Buffer.Narrow(A("a,b,,c")))
        using (var wide = Tavix.Buffer.Wide("x \U0001F600 y")) {
            Equal("a", N(Tavix.Strtok(narrow, A(","))), "Strtok");
            Equal("x", W(Tavix.Wcstok(wide, " ")), "Wcstok");
            GC.Collect();
            GC.WaitForPendingFinalizers();
            Churn();
            Equal("b", N(Tavix.Strtok(IntPtr.Zero, A(","))), "Strtok goes on");
            Equal("\U0001F600", W(Tavix.Wcstok(IntPtr.Zero, " ")), "Wcstok goes on");
            Equal("c", N(Tavix.Strtok(IntPtr.Zero, A(","))), "Strtok's last token");
            Equal("y", W(Tavix.Wcstok(IntPtr.Zero, " ")), "Wcstok's last token");
            Equal(IntPtr.Zero, Tavix.Strtok(IntPtr.Zero, A(",")), "Strtok at the end");
        }
    }

    static void Numbers()
    {
        IntPtr end;
        using (var text = Tavix.Buffer.Narrow(A("ff!")))
        using (var real = Tavix.Buffer.Narrow(A("1.5d2x")))
        using (var wide = Tavix.Buffer.Wide("0x1A z"))
        using (var wreal = Tavix.Buffer.Wide("-2.25e1"))
        using (var big = Tavix.Buffer.Narrow(A("2147483648"))) {
            Equal(255, Tavix.Strtol(text, out end, 16), "Strtol");
            Equal(2L, text.OffsetOf(end), "Strtol's end cell");
            Equal(150.0, Tavix.Strtod(real, out end), "Strtod");
            Equal("x", N(end), "Strtod's end cell");
            Equal(26, Tavix.Wcstol(wide, out end, 0), "Wcstol");
            Equal(8L, wide.OffsetOf(end), "Wcstol's end cell");
            Equal(-22.5, Tavix.Wcstod(wreal, out end), "Wcstod");
            Tavix.seterrno(0);
            Equal(2147483647, Tavix.Strtol(big, out end, 10), "Strtol clamps");
            Equal(Tavix.ERANGE, Tavix.geterrno(), "Strtol's error number");
        }
    }

    static void ErrorNumbers()
    {
        Tavix.seterrno(5);
        Equal(5, Tavix.seterrno(7), "seterrno returns the one before");
        int other = -1;
        var thread = new Thread(() => other = Tavix.geterrno());
        thread.Start();
        thread.Join();
        Equal(0, other, "another thread's error number");
        Equal(7, Tavix.geterrno(), "geterrno");
        Equal("Result too large", N(Tavix.Strerror(Tavix.ERANGE)), "Strerror");
        Tavix.seterrno(Tavix.ERANGE);
        Equal("parse: Result too large\n", N(Tavix._Strerror(A("parse"))), "_Strerror");
    }

    static void Locales()
    {
        Equal("C", N(Tavix.Setlocale(Tavix.LC_ALL, null)), "Setlocale asked");
        Equal("German_Germany.1252", N(Tavix.Setlocale(Tavix.LC_ALL, A("German_Germany.1252"))), "Setlocale");
        Narrow("\u00e4", s => Tavix._Strupr(s), "\u00c4", "_Strupr in code page 1252");
        Equal("English_United States.1252", W(Tavix._Wsetlocale(Tavix.LC_CTYPE, "english_usa")), "_Wsetlocale");
        Equal(IntPtr.Zero, Tavix.Setlocale(Tavix.LC_ALL, A("Klingon")), "an unknown name");
        Tavix.Setlocale(Tavix.LC_ALL, A("C"));
    }

    static void DateAndTime()
    {
        using (var narrow = new Tavix.Buffer(9))
        using (var wide = new Tavix.Buffer(18)) {
            Check(Regex.IsMatch(N(Tavix._Strdate(narrow)), @"^\d\d/\d\d/\d\d$"), "_Strdate");
            Check(Regex.IsMatch(N(Tavix._Strtime(narrow)), @"^\d\d:\d\d:\d\d$"), "_Strtime");
            Check(Regex.IsMatch(W(Tavix._WStrdate(wide)), @"^\d\d/\d\d/\d\d$"), "_WStrdate");
            Check(Regex.IsMatch(W(Tavix._WStrtime(wide)), @"^\d\d:\d\d:\d\d$"), "_WStrtime");
        }
    }

    static int Main(string[] args)
    {
        var table = ReadTable(args[0]);
        Check(table.Count > 0, "the export table is read");
        Declarations(table);
        CalledHere(table, File.ReadAllText(args[1]));
        Memory();
        NarrowStrings();
        WideStrings();
        Tokens();
        Numbers();
        ErrorNumbers();
        Locales();
        DateAndTime();
        Console.WriteLine(passed + " passed, " + failed + " failed");
        return failed == 0 ? 0 : 1;
    }
}
