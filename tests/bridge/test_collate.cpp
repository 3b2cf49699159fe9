// Collation and sort keys: the plain comparisons in "C", the locale's order
// elsewhere, narrow text read in the current code page, key lengths.
#include <gtest/gtest.h>
#include <tavix/tavix.h>

#include <cstring>
#include <string>

#include "guarded_pages.h"

namespace {

// Wine's sort tables lack some tailorings that Windows has (Turkish).
bool under_wine()
{
#ifdef _WIN32
    HMODULE ntdll = GetModuleHandleA("ntdll.dll");
    return ntdll && GetProcAddress(ntdll, "wine_get_version");
#else
    return false;
#endif
}

class Collate : public ::testing::Test {
protected:
    void TearDown() override { Setlocale(TAVIX_LC_ALL, "C"); }
    static void use(const char *name) { ASSERT_NE(Setlocale(TAVIX_LC_ALL, name), nullptr) << name; }
};

std::u16string widen(const char *s)
{
    std::u16string w;
    for (; *s; ++s)
        w += static_cast<char16_t>(static_cast<unsigned char>(*s));
    return w;
}

struct Pair {
    const char *a, *b;
    uint32_t count;
};

const Pair pairs[] = {
    {"a", "B", 9},      {"abc", "ABD", 9}, {"_", "A", 9}, {"ab", "AB", 9}, {"abcX", "abcY", 3},
    {"a", "", 5},       {"", "", 5},       {"\xE0", "\xC0", 9}, {"abc", "abd", 0},
};

TEST_F(Collate, CLocaleIsThePlainComparisons)
{
    use("LC_CTYPE=german");  // the case-blind ones then fold as _Stricmp does
    for (const auto &p : pairs) {
        SCOPED_TRACE(std::string(p.a) + "|" + p.b);
        std::u16string wa = widen(p.a), wb = widen(p.b);
        EXPECT_EQ(Strcoll(p.a, p.b), Strcmp(p.a, p.b));
        EXPECT_EQ(_Stricoll(p.a, p.b), _Stricmp(p.a, p.b));
        EXPECT_EQ(_Strncoll(p.a, p.b, p.count), Strncmp(p.a, p.b, p.count));
        EXPECT_EQ(_Strnicoll(p.a, p.b, p.count), _Strnicmp(p.a, p.b, p.count));
        EXPECT_EQ(Wcscoll(wa.c_str(), wb.c_str()), Wcscmp(wa.c_str(), wb.c_str()));
        EXPECT_EQ(_Wcsicoll(wa.c_str(), wb.c_str()), _Wcsicmp(wa.c_str(), wb.c_str()));
        EXPECT_EQ(_Wcsncoll(wa.c_str(), wb.c_str(), p.count), Wcsncmp(wa.c_str(), wb.c_str(), p.count));
        EXPECT_EQ(_Wcsnicoll(wa.c_str(), wb.c_str(), p.count), _Wcsnicmp(wa.c_str(), wb.c_str(), p.count));
    }
    EXPECT_EQ(Strcoll("a", "B"), 1);
    EXPECT_EQ(_Stricoll("\xC4", "\xE4"), 0);  // German case folding under a "C" collation
}

struct Order {
    const char *locale, *a, *b;  // a, b in the locale's code page
    int exact, blind;            // Strcoll and _Stricoll of a and b
};

TEST_F(Collate, LocaleOrder)
{
    const Order rows[] = {
        {"english", "a", "B", -1, -1},
        {"english", "ABC", "abc", 1, 0},
        {"english", "abc", "abc", 0, 0},
        {"english", "co-op", "coop", -1, -1},  // the hyphen weighs as punctuation
        {"german", "\xE4", "b", -1, -1},      // read as 1252, not as an OEM page
        {"german", "\xC4rger", "arger", 1, 1},
        {"german_germany.850", "\x84", "b", -1, -1},  // the same letter in 850
        {"spanish", "chico", "cuna", 1, 1},   // traditional: ch after c
        {"spanish-modern", "chico", "cuna", -1, -1},
        {"swedish", "\xE4", "z", 1, 1},
        {"turkish", "\xFD", "i", -1, -1},     // dotless i before i
        {"russian", "\xE0", "z", 1, 1},       // Latin first, as in every locale
        {"korean", "\xB0\xA1", "z", 1, 1},    // Hangul after Latin too
        {"chinese_china", "\xD6\xD0", "z", 1, 1},
        {"czech", "ch", "h", 1, 1},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(std::string(r.locale) + " " + r.a + "|" + r.b);
        if (under_wine() && std::string(r.locale) == "turkish")
            continue;
        use(r.locale);
        EXPECT_EQ(Strcoll(r.a, r.b), r.exact);
        EXPECT_EQ(_Stricoll(r.a, r.b), r.blind);
        EXPECT_EQ(Strcoll(r.b, r.a), -r.exact);
    }
}

TEST_F(Collate, WideOrder)
{
    use("german");
    EXPECT_EQ(Wcscoll(u"\u00E4", u"b"), -1);
    EXPECT_EQ(Wcscoll(u"a", u"B"), -1);
    EXPECT_EQ(_Wcsicoll(u"\u00C4", u"\u00E4"), 0);
    EXPECT_EQ(Wcscoll(u"\u00C4", u"\u00E4"), 1);
    EXPECT_EQ(_Wcsncoll(u"abcX", u"abcY", 3), 0);
    EXPECT_EQ(_Wcsncoll(u"abcX", u"abcY", 4), -1);
    EXPECT_EQ(_Wcsnicoll(u"ABCx", u"abcY", 4), -1);
    use("greek");
    EXPECT_EQ(Wcscoll(u"\u03B1", u"z"), 1);  // Latin first, Greek next, in every locale
    EXPECT_EQ(Wcscoll(u"\u03B1", u"\u0436"), -1);
}

TEST_F(Collate, CountedForms)
{
    for (const char *locale : {"C", "english", "japanese"}) {
        SCOPED_TRACE(locale);
        use(locale);
        EXPECT_EQ(_Strncoll("a", "b", 0), 0);
        EXPECT_EQ(_Strnicoll("a", "b", 0), 0);
        EXPECT_EQ(_Wcsncoll(u"a", u"b", 0), 0);
        EXPECT_EQ(_Wcsnicoll(u"a", u"b", 0), 0);
    }
    use("english");
    EXPECT_EQ(_Strncoll("abcX", "abcY", 3), 0);
    EXPECT_EQ(_Strnicoll("ABCX", "abcY", 3), 0);
    EXPECT_EQ(_Strnicoll("ABCX", "abcY", 4), -1);
    use("japanese");
    // Counts are characters: two two-byte characters are compared whole.
    EXPECT_EQ(_Strncoll("\x82\x60\x82\x61X", "\x82\x60\x82\x61Y", 2), 0);
    EXPECT_EQ(_Strncoll("\x82\x60\x82\x61X", "\x82\x60\x82\x61Y", 3), -1);
}

TEST_F(Collate, LongStrings)
{
    use("english");
    std::string a(300, 'x'), b(300, 'x');
    a += "a";
    b += "b";
    EXPECT_EQ(Strcoll(a.c_str(), b.c_str()), -1);
    std::u16string wa(a.begin(), a.end()), wb(b.begin(), b.end());
    EXPECT_EQ(Wcscoll(wb.c_str(), wa.c_str()), 1);
    // Letters outside ASCII among the blocks of ASCII, and past the stack buffer.
    use("german");
    std::string umlaut = std::string(40, 'x') + "\xE4" + std::string(300, 'x');
    std::string plain = std::string(40, 'x') + "b" + std::string(300, 'x');
    EXPECT_EQ(Strcoll(umlaut.c_str(), plain.c_str()), -1);
    EXPECT_EQ(Strcoll(umlaut.substr(0, 100).c_str(), plain.substr(0, 100).c_str()), -1);
}

#ifndef _WIN32
// Text that ends where a page ends, before a page that cannot be read: the
// decoding reads nothing of it, at any length and alignment.
TEST_F(Collate, TextAtTheEndOfAPage)
{
    GuardedPages pages;
    use("german");
    for (int len = 0; len < 70; ++len) {
        char *s = pages.end_bytes() - len - 1;
        for (int i = 0; i < len; ++i)
            s[i] = "abc\xE4"[i % 4];
        s[len] = 0;
        std::string copy(s);
        EXPECT_EQ(Strcoll(s, copy.c_str()), 0) << len;
        EXPECT_EQ(_Strncoll(s, copy.c_str(), 100), 0) << len;
    }
}
#endif

TEST_F(Collate, CSortKeysAreCopies)
{
    char dest[8];
    std::memset(dest, '#', sizeof dest);
    EXPECT_EQ(Strxfrm(dest, "abc", 0), 3u);
    EXPECT_EQ(dest[0], '#');
    EXPECT_EQ(Strxfrm(dest, "abc", 5), 3u);
    EXPECT_EQ(std::string(dest, 6), std::string("abc\0\0#", 6));
    EXPECT_EQ(Strxfrm(dest, "abcdef", 3), 6u);
    EXPECT_EQ(std::string(dest, 4), std::string("abc\0", 4));  // no terminator: the 0 was there before
    char16_t wdest[8];
    std::fill(std::begin(wdest), std::end(wdest), u'#');
    EXPECT_EQ(Wcsxfrm(wdest, u"abc", 5), 3u);
    EXPECT_EQ(std::u16string(wdest, 6), std::u16string(u"abc\0\0#", 6));
    // Only LC_CTYPE set: Strxfrm makes keys, Wcsxfrm still copies.
    use("LC_CTYPE=english");
    EXPECT_GT(Strxfrm(dest, "abc", 0), 4u);
    EXPECT_EQ(Wcsxfrm(wdest, u"xy", 5), 2u);
    EXPECT_EQ(std::u16string(wdest, 3), std::u16string(u"xy\0", 3));
}

TEST_F(Collate, SortKeys)
{
    use("german");
    char dest[256];
    std::memset(dest, '#', sizeof dest);
    uint32_t len = Strxfrm(dest, "\xE4pfel", 0);
    EXPECT_EQ(dest[0], '#');
    ASSERT_GT(len, 1u);
    ASSERT_LT(len, sizeof dest);
    EXPECT_EQ(Strxfrm(dest, "\xE4pfel", len - 1), len);
    EXPECT_EQ(dest[0], '#');
    EXPECT_EQ(Strxfrm(dest, "\xE4pfel", len), len);
    EXPECT_EQ(std::strlen(dest) + 1, len);  // non-zero bytes, one final 0
    EXPECT_EQ(dest[len], '#');

    char16_t wdest[256];
    std::fill(std::begin(wdest), std::end(wdest), u'#');
    EXPECT_EQ(Wcsxfrm(wdest, u"\u00E4pfel", 0), len - 1);
    EXPECT_EQ(Wcsxfrm(wdest, u"\u00E4pfel", len - 1), len - 1);
    EXPECT_EQ(wdest[0], u'#');
    EXPECT_EQ(Wcsxfrm(wdest, u"\u00E4pfel", len), len - 1);
    for (uint32_t i = 0; i < len; ++i)
        EXPECT_EQ(wdest[i], static_cast<unsigned char>(dest[i])) << i;
    EXPECT_EQ(wdest[len], u'#');
}

int key_order(const char *a, const char *b)
{
    char ka[256], kb[256];
    uint32_t la = Strxfrm(ka, a, sizeof ka), lb = Strxfrm(kb, b, sizeof kb);
    EXPECT_LE(la, sizeof ka);
    EXPECT_LE(lb, sizeof kb);
    int r = std::strcmp(ka, kb);
    return r < 0 ? -1 : r > 0 ? 1 : 0;
}

TEST_F(Collate, SortKeysOrderLikeTheDefaultComparison)
{
    use("english");
    const char *words[][2] = {{"a", "B"}, {"apple", "Apple"}, {"b", "\xE4"}, {"ab", "abc"}};
    for (const auto &w : words) {
        SCOPED_TRACE(std::string(w[0]) + "|" + w[1]);
        EXPECT_EQ(key_order(w[0], w[1]), Strcoll(w[0], w[1]));
    }
    // Not string-sort mode: the hyphen is set aside, so the order can differ.
    EXPECT_EQ(Strcoll("co-op", "cooa"), -1);
    EXPECT_EQ(key_order("co-op", "cooa"), 1);
    EXPECT_EQ(key_order("co-op", "coop"), -key_order("coop", "co-op"));
    EXPECT_NE(key_order("co-op", "coop"), 0);
}

}  // namespace
