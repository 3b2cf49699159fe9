// SPDX-License-Identifier: MIT
// Collation and sort keys: the plain comparisons in "C", the locale's order
// elsewhere, narrow text read in the current code page, key lengths.
#include <gtest/gtest.h>
#include <tavix/tavix.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "every_locale.h"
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
    // Past the stack buffer narrow text reads as its wide form: equal keys.
    std::string mixed;
    for (int i = 0; i < 400; ++i)
        mixed += "abcdefghij\xE4klmnop"[i % 17];
    std::u16string wmixed;
    for (char c : mixed)
        wmixed += static_cast<char16_t>(static_cast<unsigned char>(c));
    std::vector<char> key(4096);
    std::vector<char16_t> wkey(4096);
    uint32_t n = Strxfrm(key.data(), mixed.c_str(), 4096), wn = Wcsxfrm(wkey.data(), wmixed.c_str(), 4096);
    ASSERT_GT(wn, 400u);
    ASSERT_LT(n, 4096u);
    for (uint32_t i = 0; i < wn; ++i)
        ASSERT_EQ(static_cast<unsigned char>(key[i]), wkey[i]) << i;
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

// The counted forms with a count past the object, the text ending right
// before an unreadable page: nothing past the terminator is read, at every
// length and alignment, and the result is that of the same texts elsewhere.
TEST_F(Collate, CountedFormsReadNothingPastTheTerminator)
{
    GuardedPages pages;
    const uint32_t counts[] = {16, 4096, 0xFFFFFFFF};
    // Letters of each locale's code page: ASCII, 1252's accented, 932's kana.
    const struct {
        const char *locale;
        std::vector<std::string> chars;
    } rows[] = {
        {"C", {"a", "B", "\xE4", "-"}},
        {"english", {"a", "B", "-", " "}},
        {"german", {"a", "\xC4", "\xE4", "s"}},
        {"japanese", {"a", "\x82\xA0", "\x83\x41", "\xB1"}},
    };
    for (const auto &r : rows) {
        use(r.locale);
        for (int len = 0; len < 70; ++len) {
            std::string text;
            std::u16string wide;
            for (int i = 0; i < len; ++i) {
                text += r.chars[(i * 7 + len) % r.chars.size()];
                wide += static_cast<char16_t>(u"aB\u00E4\u3042"[(i * 5 + len) % 4]);
            }
            // The same text, and one that differs at its end.
            for (bool differ : {false, true}) {
                std::string other = text + (differ ? "z" : "");
                std::u16string wother = wide + (differ ? u"z" : u"");
                SCOPED_TRACE(testing::Message() << r.locale << " len " << len << (differ ? " differing" : ""));
                char *s = pages.end_bytes() - text.size() - 1;
                std::memcpy(s, text.c_str(), text.size() + 1);
                for (uint32_t count : counts) {
                    EXPECT_EQ(_Strncoll(s, other.c_str(), count), _Strncoll(text.c_str(), other.c_str(), count));
                    EXPECT_EQ(_Strncoll(other.c_str(), s, count), _Strncoll(other.c_str(), text.c_str(), count));
                    EXPECT_EQ(_Strnicoll(s, other.c_str(), count), _Strnicoll(text.c_str(), other.c_str(), count));
                }
                // Counted text need not be terminated: count units up to the page's end.
                char *cut = pages.end_bytes() - text.size();
                std::memcpy(cut, text.data(), text.size());
                auto n = static_cast<uint32_t>(len);
                EXPECT_EQ(_Strncoll(cut, other.c_str(), n), _Strncoll(text.c_str(), other.c_str(), n));
                EXPECT_EQ(_Strnicoll(other.c_str(), cut, n), _Strnicoll(other.c_str(), text.c_str(), n));
                char *wcut = pages.end_bytes() - 2 * wide.size();
                std::memcpy(wcut, wide.data(), 2 * wide.size());
                auto *wc = reinterpret_cast<const char16_t *>(wcut);
                EXPECT_EQ(_Wcsncoll(wc, wother.c_str(), n), _Wcsncoll(wide.c_str(), wother.c_str(), n));
                EXPECT_EQ(_Wcsnicoll(wother.c_str(), wc, n), _Wcsnicoll(wother.c_str(), wide.c_str(), n));
                for (std::size_t odd : {0, 1}) {  // a wide string may start at any byte
                    char *w = pages.end_bytes() - 2 * (wide.size() + 1) - odd;
                    std::memcpy(w, wide.c_str(), 2 * (wide.size() + 1));
                    auto *ws = reinterpret_cast<const char16_t *>(w);
                    const char16_t *wa = wide.c_str(), *wb = wother.c_str();
                    for (uint32_t count : counts) {
                        EXPECT_EQ(_Wcsncoll(ws, wb, count), _Wcsncoll(wa, wb, count)) << odd << " " << count;
                        EXPECT_EQ(_Wcsncoll(wb, ws, count), _Wcsncoll(wb, wa, count)) << odd << " " << count;
                        EXPECT_EQ(_Wcsnicoll(ws, wb, count), _Wcsnicoll(wa, wb, count)) << odd << " " << count;
                    }
                }
            }
        }
    }
}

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

// Letters of a code page beyond ASCII: narrow as byte sequences, wide as units.
struct Letters {
    std::vector<std::string> narrow;
    std::u16string wide;
};

Letters letters_of(int code_page)
{
    Letters l;
    auto range = [&l](char16_t from, char16_t to) {
        for (char16_t u = from; u <= to; ++u)
            l.wide += u;
    };
    auto pairs = [&l](int lead, int from, int to) {
        for (int t = from; t <= to; ++t)
            l.narrow.push_back({static_cast<char>(lead), static_cast<char>(t)});
    };
    switch (code_page) {
    case 932:
        pairs(0x82, 0x9F, 0xF1);  // hiragana
        pairs(0x83, 0x40, 0x7E);  // katakana
        range(u'\u3041', u'\u3093');
        range(u'\u30A1', u'\u30F3');
        break;
    case 936:
    case 949:
        pairs(0xB0, 0xA1, 0xFE);  // ideographs, Hangul syllables
        range(code_page == 936 ? u'\u4E00' : u'\uAC00', code_page == 936 ? u'\u4E80' : u'\uAC80');
        break;
    case 950:
        pairs(0xA4, 0x40, 0x7E);
        range(u'\u4E00', u'\u4E80');
        break;
    default:  // the letters of the upper half of each single-byte page
        for (int b = 0xC0; b <= 0xFF; ++b)
            l.narrow.push_back(std::string(1, static_cast<char>(b)));
        range(code_page == 1251 ? u'\u0410' : code_page == 1253 ? u'\u0391' : u'\u00C0',
              code_page == 1251 ? u'\u044F' : code_page == 1253 ? u'\u03C9' : u'\u00FF');
        if (code_page == 1250 || code_page == 1254)
            range(u'\u0100', u'\u017F');
    }
    return l;
}

int sign(long v) { return v < 0 ? -1 : v > 0 ? 1 : 0; }

int code_page_of(const std::string &name) { return std::stoi(name.substr(name.rfind('.') + 1)); }

// Random text of letters (ASCII and the page's own), digits, blank and
// punctuation, but never a hyphen or an apostrophe.
class RandomText {
public:
    explicit RandomText(const Letters &l) : letters_(l) {}
    std::string narrow()
    {
        std::string s;
        for (int n = pick(9); n > 0; --n) {
            int kind = pick(10);
            if (kind < 4)
                s += letters_.narrow[pick(letters_.narrow.size())];
            else
                s += ascii(kind);
        }
        return s;
    }
    std::u16string wide()
    {
        std::u16string s;
        for (int n = pick(9); n > 0; --n) {
            int kind = pick(10);
            s += kind < 4 ? letters_.wide[pick(letters_.wide.size())] : static_cast<char16_t>(ascii(kind));
        }
        return s;
    }

private:
    int pick(std::size_t n) { return static_cast<int>(rng_() % n); }
    char ascii(int kind)
    {
        static const char others[] = "0123456789 .,!;?()";
        if (kind < 8)
            return static_cast<char>((kind == 4 ? 'A' : 'a') + pick(26));
        return others[pick(sizeof others - 1)];
    }
    const Letters &letters_;
    std::mt19937 rng_{12345};
};

std::string narrow_key(const std::string &s)
{
    char key[1024];
    uint32_t n = Strxfrm(key, s.c_str(), sizeof key);
    EXPECT_LE(n, sizeof key) << s;
    return n <= sizeof key ? std::string(key, n) : std::string();
}

std::u16string wide_key(const std::u16string &s)
{
    char16_t key[1024];
    uint32_t n = Wcsxfrm(key, s.c_str(), std::size(key));
    EXPECT_LT(n, std::size(key));
    return n < std::size(key) ? std::u16string(key, n) : std::u16string();
}

// Keys order every pair as the collation does when neither holds a hyphen or
// an apostrophe: blanks and the other punctuation weigh in both alike.
TEST_F(Collate, SortKeysOrderAsTheCollationInEveryLocale)
{
    constexpr int kStrings = 90;
    for (const LocaleKeys &locale : kEveryLocale) {
        use(locale.language);
        std::string name = Setlocale(TAVIX_LC_ALL, nullptr);
        SCOPED_TRACE(name);
        Letters letters = letters_of(code_page_of(name));
        RandomText text(letters);
        std::vector<std::string> narrow, nkeys;
        std::vector<std::u16string> wide, wkeys;
        for (int i = 0; i < kStrings; ++i) {
            narrow.push_back(text.narrow());
            nkeys.push_back(narrow_key(narrow.back()));
            wide.push_back(text.wide());
            wkeys.push_back(wide_key(wide.back()));
        }
        int disagree = 0;
        for (int i = 0; i < kStrings; ++i) {
            for (int j = i + 1; j < kStrings; ++j) {
                int nc = Strcoll(narrow[i].c_str(), narrow[j].c_str());
                int wc = Wcscoll(wide[i].c_str(), wide[j].c_str());
                bool ok_n = sign(nkeys[i].compare(nkeys[j])) == nc;
                bool ok_w = sign(wkeys[i].compare(wkeys[j])) == wc;
                EXPECT_TRUE(ok_n) << '"' << narrow[i] << "\" \"" << narrow[j] << "\" " << nc;
                EXPECT_TRUE(ok_w) << "wide pair " << i << " " << j << " " << wc;
                disagree += !ok_n + !ok_w;
            }
        }
        if (disagree > 0)
            break;  // one locale's list is enough to read
    }
}

struct MarkRow {
    const char *a, *b;       // narrow, in code page 1252
    const char16_t *wa, *wb;
    int coll, key;           // Strcoll and the keys' order
};

// Hyphens and apostrophes weigh like punctuation in the collation, and
// almost nothing in keys: there they decide only when all else is equal.
TEST_F(Collate, SortKeysPassOverHyphensAndApostrophes)
{
    use("english");
    const MarkRow rows[] = {
        {"co-op", "coop", u"co-op", u"coop", -1, 1},
        {"it's", "its", u"it's", u"its", -1, 1},
        {"a-b", "ab", u"a-b", u"ab", -1, 1},
        {"a-z", "ab", u"a-z", u"ab", -1, 1},    // the letters decide first
        {"co-op", "cooq", u"co-op", u"cooq", -1, -1},
        {"Co-op", "Coop", u"Co-op", u"Coop", -1, 1},
        {"can't", "cant", u"can\u2019t", u"cant", -1, 1},
        {"a\x96z", "ab", u"a\u2010z", u"ab", -1, 1},  // en dash; Unicode hyphen
        {"it\x92s", "its", u"it\u2019s", u"its", -1, 1},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(std::string(r.a) + "|" + r.b);
        bool typographic = std::strchr(r.a, '\x92') || std::u16string(r.wa).find(u'\u2019') != std::u16string::npos;
        if (under_wine() && typographic)
            continue;  // Wine's word sort weighs the right single quote as punctuation
        EXPECT_EQ(Strcoll(r.a, r.b), r.coll);
        EXPECT_EQ(Wcscoll(r.wa, r.wb), r.coll);
        EXPECT_EQ(sign(narrow_key(r.a).compare(narrow_key(r.b))), r.key);
        EXPECT_EQ(sign(wide_key(r.wa).compare(wide_key(r.wb))), r.key);
    }
}

// Hiragana and katakana differ, in the case-blind comparisons too: kana type
// is not case. Each platform has its own order of the two.
TEST_F(Collate, KanaTypeIsNotCase)
{
    use("japanese");
    const char *ka = "\x82\xA9", *kata_ka = "\x83\x4A";  // Shift-JIS
    int order = Wcscoll(u"\u304B", u"\u30AB");
    EXPECT_NE(order, 0);
    EXPECT_EQ(Strcoll(ka, kata_ka), order);
    EXPECT_EQ(_Stricoll(ka, kata_ka), order);
    EXPECT_EQ(_Wcsicoll(u"\u304B", u"\u30AB"), order);
    EXPECT_EQ(_Wcsnicoll(u"\u304Bx", u"\u30ABy", 1), order);
    EXPECT_EQ(_Wcsicoll(u"\u304BA", u"\u30ABa"), order);  // the kana decide, not the case
    EXPECT_EQ(_Wcsicoll(u"\u30ABa", u"\u30ABA"), 0);
    EXPECT_EQ(_Wcsicoll(u"\u30AB", u"\u30AC"), Wcscoll(u"\u30AB", u"\u30AC"));  // the voiced mark
    EXPECT_EQ(sign(wide_key(u"\u304B").compare(wide_key(u"\u30AB"))), order);
    use("english");  // the kana differ in every locale
    EXPECT_NE(_Wcsicoll(u"\u304B", u"\u30AB"), 0);
    EXPECT_EQ(_Wcsicoll(u"\u304B", u"\u30AB"), Wcscoll(u"\u304B", u"\u30AB"));
    // and in the other code pages that have them, as narrow text too
    for (const auto &[locale, ka, kata_ka] : {std::array<const char *, 3>{"chinese_china", "\xA4\xAB", "\xA5\xAB"},
                                              std::array<const char *, 3>{"korean", "\xAA\xAB", "\xAB\xAB"}}) {
        SCOPED_TRACE(locale);
        use(locale);
        int want = _Wcsicoll(u"\u304B", u"\u30AB");
        EXPECT_NE(want, 0);
        EXPECT_EQ(_Stricoll(ka, kata_ka), want);
        EXPECT_EQ(_Strnicoll(ka, kata_ka, 5), want);
    }
}

// Narrow text goes to the collation by one of two paths, as ASCII bytes or
// decoded; each gives what the wide forms give on the same characters, cut
// by counts before, at and past the ends and past the length that is cut
// into a copy.
TEST_F(Collate, NarrowTextAsciiOrNotGivesTheWideResult)
{
    struct Row {
        const char *locale;
        std::string a, b;       // a character a byte, or the Japanese pair of the wide text's one kana
        std::u16string wa, wb;
    };
    const std::string x40(40, 'x'), x300(300, 'x');
    const std::u16string w40(40, u'x'), w300(300, u'x');
    const Row rows[] = {
        {"english", "abc", "abd", u"abc", u"abd"},
        {"english", "ABC", "abc", u"ABC", u"abc"},
        {"english", "co-op", "coop", u"co-op", u"coop"},
        {"english", "a b", "a", u"a b", u"a"},
        {"english", x40 + "a", x40 + "B", w40 + u"a", w40 + u"B"},        // cut into a copy
        {"english", x300 + "a", x300 + "A", w300 + u"a", w300 + u"A"},    // too long for one
        {"german", "abc", "\xE4" "bc", u"abc", u"\u00E4bc"},               // ASCII beside not
        {"german", x40 + "\xE4", x40 + "a", w40 + u"\u00E4", w40 + u"a"},
        {"german", "\xC4" "rger", "\xE4" "rger", u"\u00C4rger", u"\u00E4rger"},
        {"japanese", "abc", "ABD", u"abc", u"ABD"},
        {"japanese", "ka", "\x82\xA9", u"ka", u"\u304B"},
        {"japanese", x40 + "\x82\xA9", x40 + "a", w40 + u"\u304B", w40 + u"a"},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(std::string(r.locale) + " " + r.a + "|" + r.b);
        use(r.locale);
        const char *a = r.a.c_str(), *b = r.b.c_str();
        const char16_t *wa = r.wa.c_str(), *wb = r.wb.c_str();
        ASSERT_EQ(Strcoll(a, b), Wcscoll(wa, wb));
        ASSERT_EQ(Strcoll(b, a), Wcscoll(wb, wa));
        ASSERT_EQ(_Stricoll(a, b), _Wcsicoll(wa, wb));
        std::size_t longer = std::max(r.wa.size(), r.wb.size());
        for (std::size_t count = 1; count <= longer + 2; count += count < 45 ? 1 : 37) {
            SCOPED_TRACE(count);
            auto n = static_cast<uint32_t>(count);
            ASSERT_EQ(_Strncoll(a, b, n), _Wcsncoll(wa, wb, n));
            ASSERT_EQ(_Strncoll(b, a, n), _Wcsncoll(wb, wa, n));
            ASSERT_EQ(_Strnicoll(a, b, n), _Wcsnicoll(wa, wb, n));
        }
    }
}

}  // namespace
