// SPDX-License-Identifier: MIT
#include <tavix/tavix.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "guarded_pages.h"

namespace {

// The wide twin of an ASCII text, NUL units kept (the length is the array's).
template <std::size_t N>
std::u16string W(const char (&s)[N])
{
    return std::u16string(s, s + N - 1);
}
std::u16string W(const std::string &s) { return std::u16string(s.begin(), s.end()); }

// Offset of a returned address into its string, -1 for null.
template <class C>
long at(const C *base, const C *p)
{
    return p ? static_cast<long>(p - base) : -1;
}

// A string in a block of exactly its size, so reading past the terminator
// is caught by the address sanitizer.
std::unique_ptr<char16_t[]> exact(const std::u16string &s)
{
    auto p = std::make_unique<char16_t[]>(s.size() + 1);
    std::copy(s.begin(), s.end(), p.get());
    p[s.size()] = 0;
    return p;
}

// --- Copying --------------------------------------------------------------

enum class Copy { cpy, cat, ncpy, ncat };

struct CopyCase {
    Copy fn;
    const char *dest;  // initial text of a buffer otherwise full of '#'
    const char *src;
    uint32_t count;
    const char *want;  // the first 10 bytes afterwards, '.' for a 0 byte
};

const CopyCase kCopy[] = {
    {Copy::cpy, "xyz", "ab", 0, "ab..######"},
    {Copy::cpy, "xyz", "", 0, ".yz.######"},
    {Copy::cat, "xyz", "ab", 0, "xyzab.####"},
    {Copy::cat, "", "ab", 0, "ab.#######"},
    {Copy::ncpy, "xyz", "ab", 5, "ab...#####"},
    {Copy::ncpy, "xyzw", "abc", 3, "abcw.#####"},  // no terminator at count
    {Copy::ncpy, "xyz", "abc", 0, "xyz.######"},
    {Copy::ncat, "xy", "abc", 2, "xyab.#####"},
    {Copy::ncat, "xy", "abc", 9, "xyabc.####"},
    {Copy::ncat, "xy", "abc", 0, "xy.#######"},
};

template <class C>
std::string shown(const C *buf, std::size_t n)
{
    std::string s;
    for (std::size_t i = 0; i < n; ++i)
        s += buf[i] == 0 ? '.' : static_cast<char>(buf[i]);
    return s;
}

template <class C, class Fn>
void run_copy(const CopyCase &c, Fn call)
{
    C buf[16];
    std::fill(buf, buf + 16, C('#'));
    std::size_t n = std::char_traits<char>::length(c.dest);
    std::copy(c.dest, c.dest + n + 1, buf);
    std::basic_string<C> src(c.src, c.src + std::char_traits<char>::length(c.src));
    EXPECT_EQ(call(buf, src.c_str()), buf);
    EXPECT_EQ(shown(buf, 10), c.want);
}

TEST(Copy, NarrowAndWideTwinsWriteExactlyTheirBytes)
{
    for (const CopyCase &c : kCopy) {
        SCOPED_TRACE(testing::Message() << int(c.fn) << " '" << c.dest << "' '" << c.src << "' " << c.count);
        run_copy<char>(c, [&](char *d, const char *s) {
            switch (c.fn) {
            case Copy::cpy: return Strcpy(d, s);
            case Copy::cat: return Strcat(d, s);
            case Copy::ncpy: return Strncpy(d, s, c.count);
            case Copy::ncat: return Strncat(d, s, c.count);
            }
            return static_cast<char *>(nullptr);
        });
        run_copy<char16_t>(c, [&](char16_t *d, const char16_t *s) {
            switch (c.fn) {
            case Copy::cpy: return Wcscpy(d, s);
            case Copy::cat: return Wcscat(d, s);
            case Copy::ncpy: return Wcsncpy(d, s, c.count);
            case Copy::ncat: return Wcsncat(d, s, c.count);
            }
            return static_cast<char16_t *>(nullptr);
        });
    }
}

TEST(Copy, DestinationBelowAnOverlappingSourceGetsTheForwardCopy)
{
    char b[] = "xxabcdef";
    EXPECT_EQ(Strcpy(b, b + 2), b);
    EXPECT_EQ(std::string(b, 9), std::string("abcdef\0f", 9));
    char16_t w[] = u"xxabcdef";
    EXPECT_EQ(Wcscpy(w, w + 2), w);
    EXPECT_EQ(std::u16string(w, 9), W("abcdef\0f\0"));
    char c[] = "ab\0cdefgh";
    EXPECT_EQ(Strcat(c, c + 3), c);  // "cdefgh" lands over its own front
    EXPECT_STREQ(c, "abcdefgh");
}

// Long strings copied down by short and long distances, against a unit loop:
// the copy goes in blocks, and no block may read what an earlier one wrote.
template <class C, class Fn>
void check_copy_down(Fn copy)
{
    for (std::size_t len : {0u, 5u, 1023u, 1024u, 2049u, 5000u}) {
        for (std::size_t gap : {1u, 2u, 7u, 1000u, 1024u, 2048u, 3000u}) {
            std::vector<C> got(gap + len + 1);
            for (std::size_t i = 0; i < len; ++i)
                got[gap + i] = static_cast<C>(1 + (i * 31 + i / 7) % 250);
            std::vector<C> want = got;
            for (std::size_t i = 0; i <= len; ++i)
                want[i] = want[gap + i];
            SCOPED_TRACE(testing::Message() << "len " << len << " gap " << gap);
            EXPECT_EQ(copy(got.data(), got.data() + gap), got.data());
            EXPECT_EQ(got, want);
        }
    }
}

TEST(Copy, LongCopiesDownMatchAUnitLoop)
{
    check_copy_down<char>(Strcpy);
    check_copy_down<char16_t>(Wcscpy);
}

// Strncpy of every count and length up to 40, the source ending 0 to 31
// bytes before an unreadable page, against a byte loop: short counts are
// copied in blocks that clear the bytes from the terminator on.
TEST(Copy, CountedCopiesBeforeAnUnreadablePage)
{
    GuardedPages page;
    std::vector<char> dest(64);
    for (std::size_t len = 0; len <= 40; ++len) {
        for (std::size_t slack = 0; slack < 32; ++slack) {
            char *src = page.end_bytes() - slack - len - 1;
            std::fill(src, page.end_bytes(), 'j');  // what follows the terminator must not be copied
            for (std::size_t i = 0; i < len; ++i)
                src[i] = static_cast<char>(0x80 + (i * 13 + slack) % 120);
            src[len] = 0;
            for (uint32_t count = 0; count <= 40; ++count) {
                std::vector<char> want(dest.size(), '#');
                for (std::size_t i = 0; i < count; ++i)
                    want[i + 3] = i < len ? src[i] : 0;
                std::fill(dest.begin(), dest.end(), '#');
                SCOPED_TRACE(testing::Message() << "len " << len << " slack " << slack << " count " << count);
                EXPECT_EQ(Strncpy(dest.data() + 3, src, count), dest.data() + 3);
                EXPECT_EQ(dest, want);
                if (HasFailure())
                    return;
            }
        }
    }
}

// A short string copied down is read a block at a time: every length up to
// 100 ending 0 to 31 bytes before an unreadable page, at every distance up
// to 40 (0 being the string itself), against a byte loop.
TEST(Copy, ShortCopiesDownBeforeAnUnreadablePage)
{
    GuardedPages page;
    for (std::size_t len = 0; len <= 100; ++len) {
        for (std::size_t slack = 0; slack < 32; ++slack) {
            for (std::size_t gap = 0; gap <= 40; ++gap) {
                char *src = page.end_bytes() - slack - len - 1;
                char *dest = src - gap;
                for (std::size_t i = 0; i < gap + len; ++i)
                    dest[i] = static_cast<char>('A' + (i * 7 + len) % 50);
                src[len] = 0;
                std::string want(dest, gap + len + 1);
                for (std::size_t i = 0; i <= len; ++i)
                    want[i] = want[gap + i];
                SCOPED_TRACE(testing::Message() << "len " << len << " slack " << slack << " gap " << gap);
                EXPECT_EQ(Strcpy(dest, src), dest);
                EXPECT_EQ(std::string(dest, gap + len + 1), want);
                if (HasFailure())
                    return;
            }
        }
    }
}

// --- Searching ------------------------------------------------------------

struct ChrCase {
    const char *str;
    int32_t c, wc;  // narrow and wide arguments, alike in their low bits
    long first, last;
};

const ChrCase kChr[] = {
    {"abcabc", 'b', 'b', 1, 4},
    {"abcabc", 'z', 'z', -1, -1},
    {"abc", 0, 0, 3, 3},  // the terminator is found
    {"", 0, 0, 0, 0},
    {"aAbA", 0x141, 0x10041, 1, 3},
    {"a", 0x100, 0x10000, 1, 1},
};

TEST(Chr, FirstAndLastOfTheLowBits)
{
    for (const ChrCase &c : kChr) {
        SCOPED_TRACE(testing::Message() << "'" << c.str << "' " << c.c);
        EXPECT_EQ(at(c.str, Strchr(c.str, c.c)), c.first);
        EXPECT_EQ(at(c.str, Strrchr(c.str, c.c)), c.last);
        std::u16string w = W(c.str);
        EXPECT_EQ(at(w.c_str(), Wcschr(w.c_str(), c.wc)), c.first);
        EXPECT_EQ(at(w.c_str(), Wcsrchr(w.c_str(), c.wc)), c.last);
    }
    char16_t high[] = {0x141, 0x41, 0};
    EXPECT_EQ(Wcschr(high, 0x141), high);
}

struct StrCase {
    const char *str, *sub;
    long want;
};

const StrCase kStr[] = {
    {"abc", "", 0},
    {"", "", 0},
    {"", "a", -1},
    {"hello world", "o w", 4},
    {"hello", "lo", 3},
    {"hello", "lox", -1},      // runs into the terminator
    {"abcab", "abcabd", -1},   // longer than what is left
    {"aaab", "aab", 1},
    {"abababac", "ababac", 2}, // periodic needle
    {"aabaabaaab", "aabaaab", 3},
    {"xyzzy", "zy", 3},
    {"a", "a", 0},
};

TEST(Str, FirstOccurrenceNarrowAndWide)
{
    for (const StrCase &c : kStr) {
        SCOPED_TRACE(testing::Message() << "'" << c.str << "' '" << c.sub << "'");
        EXPECT_EQ(at(c.str, Strstr(c.str, c.sub)), c.want);
        auto w = exact(W(c.str));
        std::u16string sub = W(c.sub);
        EXPECT_EQ(at(w.get(), Wcsstr(w.get(), sub.c_str())), c.want);
    }
}

long naive_find(const std::u16string &h, const std::u16string &n)
{
    std::size_t i = h.find(n);
    return i == std::u16string::npos ? -1 : static_cast<long>(i);
}

// Needles made of repeats of a short root, in haystacks of that root with a
// few changed units: the inputs where a quadratic or wrongly shifted search
// goes astray. Units above 0x7FFF check the ordering of the factorisation.
TEST(Str, WideAgreesWithANaiveSearchOnPeriodicInputs)
{
    std::mt19937 rng(7);
    const char16_t alphabet[] = {u'a', u'b', 0x100, 0xFFFF};
    for (int round = 0; round < 3000; ++round) {
        auto pick = [&](std::size_t k) { return std::uniform_int_distribution<std::size_t>(0, k)(rng); };
        std::u16string root;
        for (std::size_t i = 0, n = 1 + pick(3); i < n; ++i)
            root += alphabet[pick(1 + round % 3)];
        std::u16string needle, hay;
        for (std::size_t i = 0, n = 1 + pick(6); i < n; ++i)
            needle += root;
        needle = needle.substr(pick(root.size() - 1));
        if (pick(2) == 0)
            needle[pick(needle.size() - 1)] = alphabet[pick(3)];
        for (std::size_t i = 0, n = pick(30); i < n; ++i)
            hay += root;
        for (std::size_t i = 0, n = pick(3); i < n && !hay.empty(); ++i)
            hay[pick(hay.size() - 1)] = alphabet[pick(3)];
        auto h = exact(hay);
        ASSERT_EQ(at(h.get(), Wcsstr(h.get(), needle.c_str())), naive_find(hay, needle))
            << "round " << round << " hay size " << hay.size() << " needle size " << needle.size();
    }
}

// Short needles at every alignment of the haystack, with copies of the
// needle just past the terminator that a scan must not see, and a match
// straddling every block boundary.
TEST(Str, WideIgnoresWhatLiesPastTheTerminator)
{
    std::mt19937 rng(3);
    for (const std::u16string &needle : {W("ab"), W("abc"), W("ba"), W("bab")}) {
        for (std::size_t start = 0; start < 16; ++start) {
            for (std::size_t len = 0; len < 40; ++len) {
                std::u16string hay;
                for (std::size_t i = 0; i < len; ++i)
                    hay += rng() % 3 ? u'c' : needle[rng() % needle.size()];
                std::u16string buf = std::u16string(start, u'x') + hay + u'\0' + needle + needle;
                const char16_t *h = buf.c_str() + start;
                SCOPED_TRACE(testing::Message() << "start " << start << " len " << len);
                ASSERT_EQ(at(h, Wcsstr(h, needle.c_str())), naive_find(hay, needle));
            }
        }
    }
}

// The pair filter's blocks at a haystack that ends at every distance, odd
// ones too, before a page that cannot be read; pairs fall across every
// block boundary.
TEST(Str, WidePairsBeforeAnUnreadablePage)
{
    GuardedPages page;
    std::mt19937 rng(5);
    for (const std::u16string &needle : {W("ab"), W("abc")}) {
        for (std::size_t len = 0; len <= 300; ++len) {
            std::u16string hay;
            for (std::size_t i = 0; i < len; ++i)
                hay += rng() % 4 ? u'c' : needle[rng() % 2];
            for (std::size_t gap = 0; gap < 18; ++gap) {
                auto *h = reinterpret_cast<char16_t *>(page.end_bytes() - gap - 2 * (len + 1));
                std::memcpy(h, hay.c_str(), 2 * (len + 1));
                ASSERT_EQ(at(h, Wcsstr(h, needle.c_str())), naive_find(hay, needle)) << "len " << len << " gap " << gap;
            }
        }
    }
}

TEST(Str, WidePeriodicWorstCaseFindsTheLateMatch)
{
    std::u16string hay(5000, u'a'), needle(2500, u'a');
    needle += u'b';
    hay += needle;
    auto h = exact(hay);
    EXPECT_EQ(at(h.get(), Wcsstr(h.get(), needle.c_str())), 5000);
    EXPECT_EQ(at(h.get(), Wcsstr(h.get(), (needle + u'c').c_str())), -1);
}

// --- Spans ----------------------------------------------------------------

struct SpanCase {
    const char *str, *set;
    long spn, cspn, pbrk;
};

const SpanCase kSpan[] = {
    {"abcde", "ba", 2, 0, 0},
    {"abcde", "xd", 0, 3, 3},
    {"abcde", "edcba", 5, 0, 0},
    {"abcde", "xyz", 0, 5, -1},
    {"abcde", "", 0, 5, -1},
    {"", "abc", 0, 0, -1},
    {"", "", 0, 0, -1},
    {"aab", "a", 2, 0, 0},
    {"bba", "a", 0, 2, 2},
};

TEST(Span, NarrowAndWideTwins)
{
    for (const SpanCase &c : kSpan) {
        SCOPED_TRACE(testing::Message() << "'" << c.str << "' '" << c.set << "'");
        EXPECT_EQ(long(Strspn(c.str, c.set)), c.spn);
        EXPECT_EQ(long(Strcspn(c.str, c.set)), c.cspn);
        EXPECT_EQ(at(c.str, Strpbrk(c.str, c.set)), c.pbrk);
        std::u16string w = W(c.str), set = W(c.set);
        EXPECT_EQ(long(Wcsspn(w.c_str(), set.c_str())), c.spn);
        EXPECT_EQ(long(Wcscspn(w.c_str(), set.c_str())), c.cspn);
        EXPECT_EQ(at(w.c_str(), Wcspbrk(w.c_str(), set.c_str())), c.pbrk);
    }
}

// Checks the span exports and the first token of str, placed at s, against
// a naive search of set.
void check_spans(char16_t *s, const std::u16string &str, const std::u16string &set)
{
    std::size_t in = 0, out = 0;
    while (in < str.size() && set.find(str[in]) != std::u16string::npos)
        ++in;
    while (out < str.size() && set.find(str[out]) == std::u16string::npos)
        ++out;
    ASSERT_EQ(Wcsspn(s, set.c_str()), in);
    ASSERT_EQ(Wcscspn(s, set.c_str()), out);
    ASSERT_EQ(at(s, Wcspbrk(s, set.c_str())), out < str.size() ? long(out) : -1);
    std::size_t end = in;
    while (end < str.size() && set.find(str[end]) == std::u16string::npos)
        ++end;
    ASSERT_EQ(at(s, Wcstok(s, set.c_str())), in < str.size() ? long(in) : -1);
    if (end < str.size()) {
        ASSERT_EQ(s[end], 0);  // the delimiter that ends the token
    }
}

// Sets from a few units to a few hundred, low and high units mixed, so that
// every form of the set (low map, sorted list, full map) is used.
TEST(Span, WideAgreesWithANaiveSpanOnRandomSets)
{
    std::mt19937 rng(11);
    for (int round = 0; round < 600; ++round) {
        std::uniform_int_distribution<int> unit(1, round % 2 ? 0xFFFF : 0x1FF);
        std::u16string set;
        for (int i = 0, n = std::uniform_int_distribution<int>(0, round % 3 ? 12 : 300)(rng); i < n; ++i)
            set += static_cast<char16_t>(unit(rng));
        std::u16string str;
        for (int i = 0, n = std::uniform_int_distribution<int>(0, 60)(rng); i < n; ++i)
            str += !set.empty() && rng() % 4 ? set[rng() % set.size()] : static_cast<char16_t>(unit(rng));
        auto s = exact(str);
        SCOPED_TRACE(testing::Message() << "round " << round << " set size " << set.size());
        check_spans(s.get(), str, set);
    }
}


// Sets of one to a few dozen units, drawn mostly from units with a zero high
// or low byte, so that a compare of the wrong width would match them; each
// string at every unit offset of a 16-byte block, its terminator up to a
// block before a page that must not be read.
TEST(Span, SmallSetsAtEveryAlignmentBeforeAnUnreadablePage)
{
    const std::u16string pool = u"\u002C\u0100\u2C00\u2C2C\u00FF\uFF00\u0001\u0101\uFFFF\u4E2D a";
    GuardedPages page;
    std::mt19937 rng(29);
    auto pick = [&] { return rng() % 3 ? pool[rng() % pool.size()] : static_cast<char16_t>(1 + rng() % 0xFFFF); };
    for (int round = 0; round < 400; ++round) {
        std::u16string set, str;
        for (int i = 0, n = 1 + round % 20; i < n; ++i)
            set += pick();
        for (int i = 0, n = round % 41; i < n; ++i)
            str += rng() % 3 ? set[rng() % set.size()] : pick();
        for (std::size_t gap = 0; gap < 8; ++gap) {
            char16_t *s = page.end() - gap - str.size() - 1;
            std::copy(str.begin(), str.end(), s);
            s[str.size()] = 0;
            SCOPED_TRACE(testing::Message() << "round " << round << " gap " << gap);
            check_spans(s, str, set);
            if (HasFailure())
                return;
        }
    }
}

// --- Comparing ------------------------------------------------------------

struct CmpCase {
    std::u16string a, b;  // narrow rows use the low bytes
    uint32_t count;
    int32_t sign;         // Strcmp, Strncmp, Wcscmp; Strcmp and Wcscmp ignore count
    int32_t wdiff;        // Wcsncmp
};

const CmpCase kCmp[] = {
    {u"a", u"c", 5, -1, -2},
    {u"b", u"a", 5, 1, 1},
    {u"abc", u"abc", 5, 0, 0},
    {u"ab", u"abc", 5, -1, -'c'},
    {u"abc", u"ab", 5, 1, 'c'},
    {u"abX", u"abY", 2, -1, 0},  // Strcmp sees the difference, the counted ones stop before it
    {u"\x01", u"\xFF", 5, -1, 1 - 0xFF},
    {u"", u"", 5, 0, 0},
};

TEST(Compare, SignsAndWideDifferences)
{
    for (const CmpCase &c : kCmp) {
        std::string a(c.a.begin(), c.a.end()), b(c.b.begin(), c.b.end());
        SCOPED_TRACE(testing::Message() << "'" << a << "' '" << b << "' " << c.count);
        bool limited = c.count < std::max(a.size(), b.size());
        EXPECT_EQ(Strcmp(a.c_str(), b.c_str()), c.sign);
        EXPECT_EQ(Wcscmp(c.a.c_str(), c.b.c_str()), c.sign);
        EXPECT_EQ(Strncmp(a.c_str(), b.c_str(), c.count), limited ? 0 : c.sign);
        EXPECT_EQ(Wcsncmp(c.a.c_str(), c.b.c_str(), c.count), c.wdiff);
    }
}

TEST(Compare, HighUnitsAreUnsigned)
{
    const char16_t lo[] = {1, 0}, hi[] = {0xFFFF, 0};
    EXPECT_EQ(Wcscmp(lo, hi), -1);
    EXPECT_EQ(Wcsncmp(hi, lo, 3), 0xFFFE);
}

// Strcmp, Strncmp and Memcmp on random bytes of every length up to 300,
// ending at every distance up to 31 before an unreadable page, against the
// sign of a byte loop: the first blocks are read at once, the rest by the C
// library.
TEST(Compare, NarrowAgreesWithAByteLoopBeforeAnUnreadablePage)
{
    GuardedPages pa, pb;
    std::mt19937 rng(23);
    auto loop = [](const std::string &x, const std::string &y, std::size_t n, bool strings) {
        for (std::size_t i = 0; i < n; ++i) {
            unsigned char u = i < x.size() ? x[i] : 0, v = i < y.size() ? y[i] : 0;
            if (u != v)
                return u < v ? -1 : 1;
            if (strings && u == 0)
                return 0;
        }
        return 0;
    };
    for (std::size_t len = 0; len <= 300; ++len) {
        for (int round = 0; round < 32; ++round) {
            std::string x(len, 'a');
            for (char &c : x)
                c = "ab\x80\xff"[rng() % 4];
            std::string y = x;
            if (len && round % 4 > 0)
                y[rng() % len] = "ab\x80\xff"[rng() % 4];
            if (len && round % 4 == 3)
                y.resize(rng() % len);
            const auto slack = static_cast<std::size_t>(round);
            char *a = pa.end_bytes() - x.size() - 1 - slack, *b = pb.end_bytes() - y.size() - 1 - (slack * 7 + len) % 32;
            std::memcpy(a, x.c_str(), x.size() + 1);
            std::memcpy(b, y.c_str(), y.size() + 1);
            const auto count = static_cast<uint32_t>(rng() % (len + 2));
            const std::size_t both = std::min(x.size(), y.size());
            SCOPED_TRACE(testing::Message() << "len " << len << " round " << round << " count " << count);
            EXPECT_EQ(Strcmp(a, b), loop(x, y, len + 1, true));
            EXPECT_EQ(Strncmp(a, b, count), loop(x, y, count, true));
            EXPECT_EQ(Memcmp(a, b, static_cast<uint32_t>(both)), loop(x, y, both, false));
            if (HasFailure())
                return;
        }
    }
}

TEST(Compare, CountZeroReadsNeitherString)
{
    EXPECT_EQ(Strncmp(nullptr, nullptr, 0), 0);
    EXPECT_EQ(Wcsncmp(nullptr, nullptr, 0), 0);
}

// --- Splitting ------------------------------------------------------------

TEST(Token, NarrowAndWideKeepTheirOwnPositions)
{
    char n[] = ",,ab,c;;d";
    std::u16string wide = W("x  yz ");
    char16_t *w = wide.data();
    const char16_t space[] = u" ";
    EXPECT_EQ(at(n, Strtok(n, ",;")), 2);
    EXPECT_EQ(at(w, Wcstok(w, space)), 0);
    EXPECT_EQ(at(n, Strtok(nullptr, ",;")), 5);
    EXPECT_EQ(at(w, Wcstok(nullptr, space)), 3);
    EXPECT_EQ(at(n, Strtok(nullptr, ",;")), 8);
    EXPECT_EQ(Wcstok(nullptr, space), nullptr);
    EXPECT_EQ(Strtok(nullptr, ",;"), nullptr);
    EXPECT_EQ(Strtok(nullptr, ",;"), nullptr);  // stays at the end
    EXPECT_EQ(std::string(n, 10), std::string(",,ab\0c\0;d\0", 10));
    EXPECT_EQ(wide, W("x\0 yz\0"));
}

TEST(Token, DelimitersMayChangeBetweenCalls)
{
    char s[] = "a,b c,d";
    EXPECT_STREQ(Strtok(s, ","), "a");
    EXPECT_STREQ(Strtok(nullptr, " "), "b");
    EXPECT_STREQ(Strtok(nullptr, ""), "c,d");
    EXPECT_EQ(Strtok(nullptr, ""), nullptr);
    char only[] = ",,,";
    EXPECT_EQ(Strtok(only, ","), nullptr);
}

// Strtok against strtok_r on random text over delimiters and bytes with the
// high bit set, one delimiter (split by its own scan) or several.
TEST(Token, SplitsAsTheCLibrary)
{
    const char pool[] = {'a', 'b', ' ', ',', '\xE9', '\x80'};
    const char *sets[] = {" ", ",", "\xE9", "\x80", " ,", ", \xE9", ""};
    std::mt19937 rng(7);
    for (const char *set : sets)
        for (std::size_t len = 0; len <= 40; ++len)
            for (int round = 0; round < 8; ++round) {
                std::string text(len, 'a');
                for (char &c : text)
                    c = pool[rng() % sizeof pool];
                std::string ours = text, theirs = text;
                char *save = nullptr;
                char *t = Strtok(ours.data(), set), *u = strtok_r(theirs.data(), set, &save);
                for (;; t = Strtok(nullptr, set), u = strtok_r(nullptr, set, &save)) {
                    ASSERT_EQ(t ? t - ours.data() : -1, u ? u - theirs.data() : -1) << "set \"" << set << "\" text \"" << text << '"';
                    if (!t)
                        break;
                }
                EXPECT_EQ(ours, theirs);
            }
}

TEST(Token, EachThreadHasItsOwnPosition)
{
    char mine[] = "a b";
    ASSERT_STREQ(Strtok(mine, " "), "a");
    std::thread([] {
        EXPECT_EQ(Strtok(nullptr, " "), nullptr);  // nothing begun on this thread
        EXPECT_EQ(Wcstok(nullptr, u" "), nullptr);
        char theirs[] = "x y";
        EXPECT_STREQ(Strtok(theirs, " "), "x");
    }).join();
    EXPECT_STREQ(Strtok(nullptr, " "), "b");
}

// --- Wide text at odd addresses -------------------------------------------

// A buffer whose units all start `offset` bytes past a 16-byte boundary, so
// that an odd offset puts every unit of every string one byte off its
// natural place. Units go in and out by memcpy, never as a misaligned unit.
class Placed {
public:
    explicit Placed(std::size_t offset) : base_(reinterpret_cast<char16_t *>(bytes_ + offset))
    {
        std::memset(bytes_, 0x23, sizeof bytes_);
    }
    char16_t *at(std::size_t unit) const { return base_ + unit; }
    char16_t *put(std::size_t unit, const std::u16string &s) const
    {
        std::memcpy(at(unit), s.c_str(), (s.size() + 1) * sizeof(char16_t));
        return at(unit);
    }
    std::u16string get(std::size_t unit, std::size_t n) const
    {
        std::u16string s(n, u'\0');
        std::memcpy(s.data(), at(unit), n * sizeof(char16_t));
        return s;
    }
    long index(const char16_t *p) const { return p ? static_cast<long>(p - base_) : -1; }

private:
    alignas(16) unsigned char bytes_[2048 + 16];
    char16_t *base_;
};

// Text long enough for every vector path, with a match near its end.
const std::u16string kOddText = W("  The quick brown fox, 123 jumps over the lazy dog; THE QUICK BROWN FOX "
                                  "jumps over THE LAZY DOG again and again, 0x7fz 3.25e2 end");

struct OddCase {
    const char *name;
    std::string (*run)(const Placed &p);  // the results and the units written, as text
};

std::string show(long v) { return std::to_string(v); }
std::string show(const Placed &p, std::size_t unit, std::size_t n)
{
    std::u16string s = p.get(unit, n);
    return std::string(s.begin(), s.end());
}

const OddCase kOddCases[] = {
    {"scans", [](const Placed &p) {
         const char16_t *s = p.put(0, kOddText);
         return show(Wcslen(s)) + show(p.index(Wcschr(s, 'q'))) + show(p.index(Wcschr(s, 0))) +
                show(p.index(Wcsrchr(s, 'o'))) + show(p.index(Wcsrchr(s, 0x100))) +
                show(p.index(Wcsstr(s, p.put(400, u"lazy")))) + show(p.index(Wcsstr(s, p.put(400, u"LAZY DOG a")))) +
                show(p.index(Wcsstr(s, p.put(400, u"zz"))));
     }},
    {"spans", [](const Placed &p) {
         const char16_t *s = p.put(0, kOddText);
         return show(Wcsspn(s, p.put(400, u" Teh"))) + show(Wcsspn(s, p.put(400, u" "))) +
                show(Wcsspn(s, p.put(400, u"abcdefghijklmnopqrstuvwxyz TQ"))) +
                show(Wcsspn(s, p.put(400, u"\x3000\x3001\x3002\x3003 Thequickbrownfx,"))) +
                show(Wcscspn(s, p.put(400, u",;"))) + show(Wcscspn(s, p.put(400, u"1"))) +
                show(Wcscspn(s, p.put(400, u"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ!"))) +
                show(p.index(Wcspbrk(s, p.put(400, u";!"))));
     }},
    {"compares", [](const Placed &p) {
         const char16_t *a = p.put(0, kOddText);
         std::u16string other = kOddText;
         other[120] = u'x';
         const char16_t *b = p.put(300, other);
         const char16_t *c = p.put(600, std::u16string(kOddText.rbegin(), kOddText.rend()));
         return show(Wcscmp(a, b)) + show(Wcscmp(a, a)) + show(Wcsncmp(a, b, 120)) + show(Wcsncmp(a, b, 121)) +
                show(_Wcsicmp(a, b)) + show(_Wcsicmp(b, c)) + show(_Wcsnicmp(a, b, 200)) +
                show(_Wcsnicmp(a, c, 2)) + show(Wcscoll(a, b)) + show(_Wcsicoll(a, c)) +
                show(_Wcsncoll(a, b, 121)) + show(_Wcsnicoll(a, b, 120));
     }},
    {"copies", [](const Placed &p) {
         const char16_t *s = p.put(0, kOddText);
         Wcscpy(p.at(300), s);
         Wcscat(p.at(300), p.put(200, u"++"));
         Wcsncpy(p.at(600), s, 20);
         Wcsncpy(p.at(630), p.put(200, u"ab"), 6);
         p.put(700, u"xy");
         Wcsncat(p.at(700), s, 9);
         std::string xfrm = show(Wcsxfrm(p.at(800), s, 200));
         return xfrm + show(p, 300, 300) + show(p, 600, 110) + show(p, 800, 200);
     }},
    {"rewrites", [](const Placed &p) {
         _Wcsupr(p.put(0, kOddText));
         _Wcslwr(p.put(200, kOddText));
         _Wcsrev(p.put(400, kOddText));
         _Wcsset(p.put(600, kOddText.substr(0, 50)), 'z');
         _Wcsnset(p.put(700, kOddText), 0x4142, 40);
         return show(p, 0, 880);
     }},
    {"tokens", [](const Placed &p) {
         std::string out;
         const char16_t *delims = p.put(400, u" ,;");
         for (char16_t *t = Wcstok(p.put(0, kOddText), delims); t; t = Wcstok(nullptr, delims))
             out += show(p.index(t)) + ".";
         return out + show(p, 0, kOddText.size());
     }},
    {"numbers", [](const Placed &p) {
         char16_t *end = nullptr;
         std::string out = show(Wcstol(p.put(0, u"  -1234xyz"), &end, 10)) + show(p.index(end));
         out += show(Wcstol(p.put(100, u"\t0x7fz"), &end, 0)) + show(p.index(end));
         double d = Wcstod(p.put(200, u"  3.25e2 end"), &end);
         return out + std::to_string(d) + show(p.index(end));
     }},
};

// Every wide export, given text one byte off a unit boundary, gives what it
// gives for the same text in place (the sanitizer build checks that no unit
// is read or written as a misaligned unit on the way).
TEST(OddAddresses, WideExportsActAsOnAlignedText)
{
    for (const OddCase &k : kOddCases) {
        SCOPED_TRACE(k.name);
        const Placed aligned(0), odd(1), even(2);
        std::string want = k.run(aligned);
        EXPECT_EQ(k.run(odd), want);
        EXPECT_EQ(k.run(even), want);
    }
    Placed odd(1);
    EXPECT_NE(_WStrdate(odd.at(0)), nullptr);
    EXPECT_NE(_WStrtime(odd.at(10)), nullptr);
    EXPECT_EQ(odd.get(8, 1), std::u16string(1, u'\0'));  // MM/DD/YY and HH:MM:SS, terminated
    EXPECT_EQ(odd.get(18, 1), std::u16string(1, u'\0'));
}

// Outside "C" case mapping and collation take other paths, and a locale name
// may itself lie at an odd address.
TEST(OddAddresses, WideExportsActAsOnAlignedTextInALocale)
{
    const Placed name(1);
    ASSERT_NE(_Wsetlocale(TAVIX_LC_ALL, name.put(0, u"German_Germany.1252")), nullptr);
    for (const OddCase &k : kOddCases) {
        SCOPED_TRACE(k.name);
        const Placed aligned(0), odd(1);
        EXPECT_EQ(k.run(odd), k.run(aligned));
    }
    ASSERT_NE(Setlocale(TAVIX_LC_ALL, "C"), nullptr);
}

}  // namespace
