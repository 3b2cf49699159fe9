// SPDX-License-Identifier: MIT
#include <tavix/tavix.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <random>
#include <string>

#include "case_blind_loop.h"
#include "guarded_pages.h"

#ifdef _WIN32  // the C run-time's names for these
inline int setenv(const char *name, const char *value, int) { return _putenv_s(name, value); }
inline int unsetenv(const char *name) { return _putenv_s(name, ""); }
inline void tzset() { _tzset(); }
#endif

namespace {

// Each byte of an ASCII or byte string as the code unit of the same value.
std::u16string widen(const std::string &s)
{
    std::u16string w;
    for (unsigned char c : s)
        w.push_back(c);
    return w;
}

// Fills: count < 0 stands for the whole-string forms.
struct FillCase {
    std::string str;
    int32_t c;
    int64_t count;
    std::string want;  // the whole buffer after the call, guard bytes included
    std::u16string wide_want = {};  // when not the units of want
};
const FillCase fill_cases[] = {
    {std::string("hello\0##", 8), 'x', -1, std::string("xxxxx\0##", 8)},
    {std::string("\0##", 3), 'x', -1, std::string("\0##", 3)},
    {std::string("abc\0#", 5), 0, -1, std::string("\0\0\0\0#", 5)},
    {std::string("hello\0##", 8), 'x', 3, std::string("xxxlo\0##", 8)},
    {std::string("hello\0##", 8), 'x', 5, std::string("xxxxx\0##", 8)},
    {std::string("hello\0##", 8), 'x', 99, std::string("xxxxx\0##", 8)},
    {std::string("hello\0##", 8), 'x', 0, std::string("hello\0##", 8)},
    {std::string("\0##", 3), 'x', 4, std::string("\0##", 3)},
    {std::string("abc\0#", 5), 0, 1, std::string("\0bc\0#", 5)},
    {std::string("abc\0#", 5), 0x10041, 2, std::string("AAc\0#", 5)},  // low 8 and low 16 bits
    {std::string("abc\0#", 5), 0x1263A, -1, std::string(":::\0#", 5), std::u16string(u"\x263A\x263A\x263A\0#", 5)},
};

TEST(Fill, NarrowAndWideOverwriteUpToTheTerminatorOnly)
{
    for (const FillCase &k : fill_cases) {
        SCOPED_TRACE(testing::Message() << k.str.c_str() << " c " << k.c << " count " << k.count);
        std::string n = k.str;
        std::u16string w = widen(k.str);
        if (k.count < 0) {
            EXPECT_EQ(_Strset(n.data(), k.c), n.data());
            EXPECT_EQ(_Wcsset(w.data(), k.c), w.data());
        } else {
            auto count = static_cast<uint32_t>(k.count);
            EXPECT_EQ(_Strnset(n.data(), k.c, count), n.data());
            EXPECT_EQ(_Wcsnset(w.data(), k.c, count), w.data());
        }
        EXPECT_EQ(n, k.want);
        EXPECT_EQ(w, k.wide_want.empty() ? widen(k.want) : k.wide_want);
    }
}

TEST(Reverse, NarrowAndWideReverseUnitsBeforeTheTerminator)
{
    const std::pair<std::string, std::string> cases[] = {
        {"abc", "cba"}, {"ab", "ba"}, {"", ""}, {"a", "a"}, {"abcd", "dcba"},
        {"\xC3\xA9x", "x\xA9\xC3"},  // a multi-byte character's bytes are reversed too
    };
    for (const auto &[in, want] : cases) {
        SCOPED_TRACE(in);
        std::string n = in + '\0' + '#';
        std::u16string w = widen(n);
        EXPECT_EQ(_Strrev(n.data()), n.data());
        EXPECT_EQ(_Wcsrev(w.data()), w.data());
        EXPECT_EQ(n, want + '\0' + '#');
        EXPECT_EQ(w, widen(want + '\0' + '#'));
    }
    std::u16string pair = u"\xD83D\xDE00" u"a";
    _Wcsrev(pair.data());
    EXPECT_EQ(pair, u"a\xDE00\xD83D");
}

char16_t c_upper(char16_t u) { return u >= 'a' && u <= 'z' ? u - 0x20 : u; }
char16_t c_lower(char16_t u) { return u >= 'A' && u <= 'Z' ? u + 0x20 : u; }

// Every byte value and every code unit, at each start offset, so each value
// sits in every lane of a word and in the tail; the guard after the
// terminator must stay. "C" changes only the ASCII letters.
TEST(CaseConversion, EveryUnitFollowsTheAsciiRule)
{
    std::string bytes;
    for (int b = 1; b < 256; ++b)
        bytes.push_back(static_cast<char>(b));
    std::u16string units;
    for (int u = 1; u < 65536; ++u)
        units.push_back(static_cast<char16_t>(u));
    for (std::size_t offset = 0; offset < 8; ++offset) {
        SCOPED_TRACE(offset);
        for (bool upper : {true, false}) {
            std::string n = bytes.substr(offset) + '\0' + 'a';
            std::string nwant = n;
            for (std::size_t i = 0; i + 2 < n.size(); ++i)
                nwant[i] = static_cast<char>((upper ? c_upper : c_lower)(static_cast<unsigned char>(n[i])));
            EXPECT_EQ((upper ? _Strupr : _Strlwr)(n.data()), n.data());
            EXPECT_EQ(n, nwant);
            std::u16string w = units.substr(offset) + u'\0' + u'a';
            std::u16string wwant = w;
            for (std::size_t i = 0; i + 2 < w.size(); ++i)
                wwant[i] = (upper ? c_upper : c_lower)(w[i]);
            EXPECT_EQ((upper ? _Wcsupr : _Wcslwr)(w.data()), w.data());
            EXPECT_EQ(w, wwant);
        }
    }
}

// Case-blind comparisons: the narrow forms give the sign, the wide ones the
// difference of the folded units.
struct IcmpCase {
    std::string a;
    std::string b;
    int32_t narrow;
    int32_t wide;
};
const IcmpCase icmp_cases[] = {
    {"abc", "ABD", -1, -1},
    {"_", "A", -1, '_' - 'a'},
    {"ab", "AB", 0, 0},
    {"b", "A", 1, 1},
    {"", "", 0, 0},
    {"a", "", 1, 'a'},
    {"", "a", -1, -'a'},
    {"abc", "ABCD", -1, -'d'},
    {"Z", "a", 1, 'z' - 'a'},
    {"[", "a", -1, '[' - 'a'},
    {"@", "`", -1, '@' - '`'},
    {"\xC0", "\xE0", -1, -32},  // letters outside ASCII have no case in "C"
    {"\xE0", "\x01", 1, 0xE0 - 1},
    {"HELLO WORLD, THIS IS LONG", "hello world, this is long", 0, 0},
};

TEST(CaseBlindCompare, StricmpAndWcsicmp)
{
    for (const IcmpCase &k : icmp_cases) {
        SCOPED_TRACE(k.a + " / " + k.b);
        EXPECT_EQ(_Stricmp(k.a.c_str(), k.b.c_str()), k.narrow);
        EXPECT_EQ(_Stricmp(k.b.c_str(), k.a.c_str()), -k.narrow);
        EXPECT_EQ(_Wcsicmp(widen(k.a).c_str(), widen(k.b).c_str()), k.wide);
        EXPECT_EQ(_Wcsicmp(widen(k.b).c_str(), widen(k.a).c_str()), -k.wide);
    }
}

TEST(CaseBlindCompare, WideUnitsAboveAByteKeepTheirCase)
{
    EXPECT_EQ(_Wcsicmp(u"\x0141", u"\x0161"), -32);
    EXPECT_EQ(_Wcsicmp(u"\xFF21", u"\xFF41"), -32);
    EXPECT_EQ(_Wcsicmp(u"\xFFFF", u"a"), 0xFFFF - 'a');
    EXPECT_EQ(_Wcsnicmp(u"a", u"\xFFFF", 1), 'a' - 0xFFFF);
}

struct NicmpCase {
    std::string a;
    std::string b;
    uint32_t count;
    int32_t narrow;
    int32_t wide;
};
const NicmpCase nicmp_cases[] = {
    {"abcX", "ABCy", 3, 0, 0},
    {"abcX", "ABCy", 4, -1, 'x' - 'y'},
    {"a", "", 5, 1, 'a'},
    {"", "a", 5, -1, -'a'},
    {"ABC", "abd", 2, 0, 0},
    {"ABC", "abd", 3, -1, -1},
    {"a", "b", 0, 0, 0},
    {"a", "aB", 5, -1, -'b'},
    {"ab", "AB", 99, 0, 0},
    {"_", "A", 1, -1, '_' - 'a'},
    {"abcdef", "ABCDEG", 5, 0, 0},
    {"abcdef", "ABCDEG", 6, -1, -1},
    {"\xC0x", "\xE0x", 1, -1, -32},
};

TEST(CaseBlindCompare, StrnicmpAndWcsnicmp)
{
    for (const NicmpCase &k : nicmp_cases) {
        SCOPED_TRACE(testing::Message() << k.a << " / " << k.b << " count " << k.count);
        EXPECT_EQ(_Strnicmp(k.a.c_str(), k.b.c_str(), k.count), k.narrow);
        EXPECT_EQ(_Strnicmp(k.b.c_str(), k.a.c_str(), k.count), -k.narrow);
        EXPECT_EQ(_Wcsnicmp(widen(k.a).c_str(), widen(k.b).c_str(), k.count), k.wide);
        EXPECT_EQ(_Wcsnicmp(widen(k.b).c_str(), widen(k.a).c_str(), k.count), -k.wide);
    }
}

// A difference, or an end, at each position of a long text, so it falls in
// every lane of a word and in the bytes after the last whole word; _Memicmp
// passes the ends.
TEST(CaseBlindCompare, DecidesAtEveryPosition)
{
    const std::string lower(40, 'q'), upper(40, 'Q');
    for (std::size_t at = 0; at < lower.size(); ++at) {
        SCOPED_TRACE(at);
        std::string x = lower, y = upper;
        x[at] = 'M';
        y[at] = 'n';
        EXPECT_EQ(_Stricmp(x.c_str(), y.c_str()), -1);
        EXPECT_EQ(_Strnicmp(y.c_str(), x.c_str(), 40), 1);
        EXPECT_EQ(_Strnicmp(x.c_str(), y.c_str(), static_cast<uint32_t>(at)), 0);
        EXPECT_EQ(_Memicmp(x.data(), y.data(), 40), -1);
        EXPECT_EQ(_Memicmp(y.data(), x.data(), 40), 1);
        EXPECT_EQ(_Memicmp(x.data(), y.data(), static_cast<uint32_t>(at)), 0);
        EXPECT_EQ(_Wcsicmp(widen(x).c_str(), widen(y).c_str()), 'm' - 'n');
        const std::string shorter = upper.substr(0, at);
        EXPECT_EQ(_Stricmp(lower.c_str(), shorter.c_str()), 1);
        EXPECT_EQ(_Stricmp(shorter.c_str(), lower.c_str()), -1);
        EXPECT_EQ(_Strnicmp(shorter.c_str(), lower.c_str(), 40), -1);
        EXPECT_EQ(_Stricmp(lower.substr(0, at).c_str(), shorter.c_str()), 0);
    }
}

// The five comparisons on random text of every length up to 300 units, its
// end right at a page that cannot be read and at every distance up to a
// block from it, against a unit loop. The loop decides each position by the export itself
// on that one pair of units alone, so it holds in any locale.
struct Placement {
    GuardedPages a, b;
    template <typename Unit>
    std::pair<Unit *, Unit *> put(const std::basic_string<Unit> &x, const std::basic_string<Unit> &y,
                                  std::size_t gap_x, std::size_t gap_y)
    {
        auto *px = reinterpret_cast<Unit *>(a.end_bytes() - gap_x - (x.size() + 1) * sizeof(Unit));
        auto *py = reinterpret_cast<Unit *>(b.end_bytes() - gap_y - (y.size() + 1) * sizeof(Unit));
        std::memcpy(px, x.c_str(), (x.size() + 1) * sizeof(Unit));
        std::memcpy(py, y.c_str(), (y.size() + 1) * sizeof(Unit));
        return {px, py};
    }
};

template <typename Unit>
void check_against_case_blind_loop(const char *locale)
{
    ASSERT_NE(Setlocale(TAVIX_LC_CTYPE, locale), nullptr);
    // Letters of either case in ASCII and past it, and the Turkish i's.
    const std::basic_string<Unit> pool = {'a', 'A', 'z', 'Z', '@', '[', '`', '{', 'q', 'Q', 'i',
                                          'I', 0x80, 0xC0, 0xE0, 0xC4, 0xE4, 0xDD, 0xFD};
    std::mt19937 rng(11);
    Placement place;
    for (std::size_t len = 0; len <= 300; ++len) {
        for (int round = 0; round < 3; ++round) {
            std::basic_string<Unit> x, y;
            for (std::size_t i = 0; i < len; ++i)
                x += pool[rng() % pool.size()];
            for (Unit u : x)  // the same text, each letter's case at random
                y += static_cast<Unit>(u >= 'A' && rng() % 2 ? u ^ 0x20 : u);
            if (len && round > 0)
                y[rng() % len] = pool[rng() % pool.size()];
            if (round == 2)
                y.resize(rng() % (len + 1));
            // Ends at the page's end, within a block of it, or far enough
            // from it for the first blocks to be read at once; wide text at
            // odd addresses too.
            auto gap = [&]() -> std::size_t {
                if (round == 0)
                    return 0;
                std::size_t units = rng() % 2 ? rng() % 20 : 32 + rng() % 64;
                return units * sizeof(Unit) + (sizeof(Unit) > 1 ? rng() % 2 : 0);
            };
            auto [a, b] = place.put(x, y, gap(), gap());
            SCOPED_TRACE(testing::Message() << locale << " len " << len << " round " << round);
            const std::size_t n = std::min(x.size(), y.size()), all = std::max(x.size(), y.size()) + 1;
            const auto count = static_cast<uint32_t>(rng() % (all + 2));
            if constexpr (sizeof(Unit) == 1) {
                auto *na = reinterpret_cast<const char *>(a), *nb = reinterpret_cast<const char *>(b);
                EXPECT_EQ(_Stricmp(na, nb), case_blind_loop(x, y, all, true));
                EXPECT_EQ(_Strnicmp(na, nb, count), case_blind_loop(x, y, count, true));
                EXPECT_EQ(_Memicmp(na, nb, static_cast<uint32_t>(n)), case_blind_loop(x, y, n, false));
            } else {
                EXPECT_EQ(_Wcsicmp(a, b), case_blind_loop(x, y, all, true));
                EXPECT_EQ(_Wcsnicmp(a, b, count), case_blind_loop(x, y, count, true));
            }
            if (testing::Test::HasFailure())
                return;
        }
    }
}

TEST(CaseBlindCompare, AgreesWithAUnitLoopBeforeAnUnreadablePage)
{
    // Folds that agree with "C"'s on ASCII, and Turkish, whose does not.
    for (const char *locale : {"C", "german", "turkish"}) {
        check_against_case_blind_loop<unsigned char>(locale);
        check_against_case_blind_loop<char16_t>(locale);
    }
    Setlocale(TAVIX_LC_CTYPE, "C");
}

TEST(CaseBlindCompare, CountZeroReadsNeitherString)
{
    EXPECT_EQ(_Strnicmp(nullptr, nullptr, 0), 0);
    EXPECT_EQ(_Memicmp(nullptr, nullptr, 0), 0);
    EXPECT_EQ(_Wcsnicmp(nullptr, nullptr, 0), 0);
}

// Date and time: the same text strftime makes of the local time read just
// before and just after the call, in two fixed zones, neither of them UTC.
std::string local_text(std::time_t t, const char *format)
{
    std::tm tm{};
#ifdef _WIN32
    localtime_s(&tm, &t);
#else
    localtime_r(&t, &tm);
#endif
    char out[16];
    std::strftime(out, sizeof out, format, &tm);
    return out;
}

// Reads the clock through the export and through strftime before and after
// it; false when the clock moved across the call, so the texts may differ.
template <typename Unit>
bool clock_agrees(Unit *(TAVIX_CALL *fn)(Unit *), const char *format)
{
    std::time_t before = std::time(nullptr);
    Unit buf[10];
    for (Unit &u : buf)
        u = '#';
    EXPECT_EQ(fn(buf), buf);
    std::time_t after = std::time(nullptr);
    const std::string want = local_text(before, format);
    if (want != local_text(after, format))
        return false;
    std::string got;
    for (int i = 0; i < 8; ++i) {
        EXPECT_LT(static_cast<unsigned>(buf[i]), 0x80u);
        got.push_back(static_cast<char>(buf[i]));
    }
    EXPECT_EQ(got, want);
    EXPECT_EQ(buf[8], Unit{0});
    EXPECT_EQ(buf[9], Unit{'#'});
    return true;
}

// A second ticks over during one call in a few at most: more attempts than
// that means a clock that never agrees.
constexpr int kAttempts = 5;

template <typename Unit>
void expect_clock(Unit *(TAVIX_CALL *fn)(Unit *), const char *format)
{
    for (int attempt = 0; attempt < kAttempts; ++attempt)
        if (clock_agrees(fn, format))
            return;
    ADD_FAILURE() << "the clock moved across every one of " << kAttempts << " calls";
}

// Restores TZ as the process had it.
class DateTime : public testing::Test {
protected:
    void SetUp() override
    {
        const char *tz = std::getenv("TZ");
        had_ = tz != nullptr;
        saved_ = tz ? tz : "";
    }
    void TearDown() override
    {
        had_ ? setenv("TZ", saved_.c_str(), 1) : unsetenv("TZ");
        tzset();
    }

private:
    bool had_ = false;
    std::string saved_;
};

TEST_F(DateTime, WritesTheLocalDateAndTime)
{
    for (const char *zone : {"AAA-5", "BBB+3"}) {
        SCOPED_TRACE(zone);
        setenv("TZ", zone, 1);
        tzset();
        expect_clock(_Strdate, "%m/%d/%y");
        expect_clock(_WStrdate, "%m/%d/%y");
        expect_clock(_Strtime, "%H:%M:%S");
        expect_clock(_WStrtime, "%H:%M:%S");
    }
}

// A host that changes TZ and never calls tzset itself still gets the time of
// the new zone, as the C library's own localtime gives it. Each attempt
// moves 8 hours from the zone loaded last (by the library's call or by this
// test's tzset), so a library that keeps the loaded zone shows another hour.
TEST_F(DateTime, FollowsAZoneChangedSinceTheLastCall)
{
    const char *zones[] = {"AAA-5", "BBB+3"};
    setenv("TZ", zones[0], 1);
    tzset();
    char buf[9];
    _Strtime(buf);  // the library has now seen the first zone
    for (int attempt = 1; attempt <= kAttempts; ++attempt) {
        const char *zone = zones[attempt % 2];
        setenv("TZ", zone, 1);
        std::time_t before = std::time(nullptr);
        _Strtime(buf);
        std::time_t after = std::time(nullptr);
        tzset();  // for strftime's answer, after the library's
        if (local_text(before, "%H:%M:%S") == local_text(after, "%H:%M:%S")) {
            EXPECT_EQ(std::string(buf), local_text(before, "%H:%M:%S")) << zone;
            return;
        }
    }
    ADD_FAILURE() << "the clock moved across every one of " << kAttempts << " calls";
}

}  // namespace
