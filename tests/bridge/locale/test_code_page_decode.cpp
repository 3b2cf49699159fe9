// SPDX-License-Identifier: MIT
// The decoder of narrow text against its plain form, in every code page the
// locales use: random bytes of every length, ending right before an
// unreadable page, with every kind of limit on characters and room.
#include "locale/ctype_tables.h"

#include <gtest/gtest.h>

#include "guarded_pages.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <random>
#include <set>
#include <vector>

namespace {

std::vector<const tvx::CodePageTables *> locale_code_pages()
{
    std::set<uint32_t> numbers;
#define LOCALE(id, tag, language, country, home, ansi, oem, language_default) numbers.insert(ansi), numbers.insert(oem);
#include "locale/locale_table.inc"
#undef LOCALE
    std::vector<const tvx::CodePageTables *> pages{&tvx::c_code_page()};
    for (uint32_t n : numbers)
        if (const tvx::CtypeTables *t = tvx::ctype_tables(n, "en-US"))
            pages.push_back(t->cp);
    return pages;
}

// Bytes with no terminator: ASCII runs, runs of high bytes (lead and trail
// bytes of every kind), both mixed, or runs of the page's two-byte
// characters with a byte of ASCII now and then (every control among them).
void fill(std::mt19937 &rng, const tvx::CodePageTables &cp, unsigned char *p, std::size_t n)
{
    std::vector<unsigned char> leads;
    for (int b = 0; b < 256; ++b)
        if (cp.lead[b])
            leads.push_back(static_cast<unsigned char>(b));
    unsigned kind = rng() % (leads.empty() ? 3 : 4);
    for (std::size_t i = 0; i < n; ++i) {
        unsigned b = kind == 0 ? 1 + rng() % 127 : kind == 1 ? 0x80 + rng() % 128 : 1 + rng() % 255;
        if (kind == 0 && rng() % 23 == 0)
            b = 0x80 + rng() % 128;
        if (kind == 3) {
            b = rng() % 19 == 0 ? 1 + rng() % 127 : leads[rng() % leads.size()];
            if (cp.lead[b] && i + 1 < n)
                p[i++] = static_cast<unsigned char>(b), b = 1 + rng() % 255;  // any trail
        }
        p[i] = static_cast<unsigned char>(b);
    }
}

void expect_same(const tvx::CodePageTables &cp, const char *s, std::size_t max_chars, std::size_t cap)
{
    std::vector<char16_t> want(cap + 1, u'#'), got(cap + 1, u'#');
    bool want_ascii, got_ascii;
    std::size_t n = cp.decode_plain(s, max_chars, want.data(), cap, want_ascii);
    ASSERT_EQ(cp.decode(s, max_chars, got.data(), cap, got_ascii), n)
        << cp.number << " max " << max_chars << " cap " << cap;
    std::size_t written = std::min(n, cap);
    ASSERT_TRUE(std::equal(want.begin(), want.begin() + written, got.begin()))
        << cp.number << " max " << max_chars << " cap " << cap;
    ASSERT_EQ(got[cap], u'#') << "wrote past its room";
    if (n <= cap) {
        ASSERT_EQ(got_ascii, want_ascii) << cp.number << " max " << max_chars << " cap " << cap;
    }
}

TEST(CodePageDecode, MatchesThePlainFormBeforeAnUnreadablePage)
{
    auto pages = locale_code_pages();
    ASSERT_GT(pages.size(), 10u);
    ASSERT_TRUE(std::any_of(pages.begin(), pages.end(), [](auto *cp) { return cp->two_byte; }));
    GuardedPages mem;
    std::mt19937 rng(12);
    for (const tvx::CodePageTables *cp : pages) {
        for (std::size_t len = 0; len <= 300; ++len) {
            // Terminated right before the unreadable page.
            char *s = mem.end_bytes() - len - 1;
            fill(rng, *cp, reinterpret_cast<unsigned char *>(s), len);
            s[len] = 0;
            for (std::size_t cap : {std::size_t{255}, std::size_t{0}, std::size_t{7}, len + 16})
                for (std::size_t max_chars : {SIZE_MAX, len, len / 2, std::size_t{rng() % 40}})
                    expect_same(*cp, s, max_chars, cap);
            // A terminator within the text, at any place in its block.
            if (len > 0) {
                s[rng() % len] = 0;
                expect_same(*cp, s, SIZE_MAX, 255);
            }
        }
    }
}

// Counted text need not be terminated: the decoder stops where the plain
// form does, at the page's end.
TEST(CodePageDecode, CountedTextEndsAtThePageEnd)
{
    GuardedPages mem;
    std::mt19937 rng(21);
    for (const tvx::CodePageTables *cp : locale_code_pages()) {
        for (std::size_t len = 1; len <= 300; ++len) {
            auto *p = reinterpret_cast<unsigned char *>(mem.end_bytes() - len);
            fill(rng, *cp, p, len);
            // The characters that fit whole in the bytes.
            std::size_t chars = 0, at = 0;
            while (at < len && !(cp->lead[p[at]] && at + 1 == len)) {
                at += cp->lead[p[at]] ? 2 : 1;
                ++chars;
            }
            expect_same(*cp, reinterpret_cast<const char *>(p), chars, 255);
        }
    }
}

// Two texts decoded side by side against each decoded on its own: texts
// alike for a while (a whole number of blocks, or not) and then not, each
// ending right before an unreadable page or in the middle of the memory, at
// every length, with limits on characters and room.
TEST(CodePageDecode, PairsMatchThePlainFormBeforeAnUnreadablePage)
{
    GuardedPages mem;
    std::mt19937 rng(41);
    for (const tvx::CodePageTables *cp : locale_code_pages()) {
        for (std::size_t len = 0; len <= 200; ++len) {
            std::size_t alike = rng() % 2 ? len : rng() % (len + 1);
            if (rng() % 3 == 0)
                alike -= alike % 16;
            char *a = mem.end_bytes() - len - 1;
            fill(rng, *cp, reinterpret_cast<unsigned char *>(a), len);
            a[len] = 0;
            std::size_t other_len = rng() % 2 ? len : alike + rng() % 40;
            bool b_at_end = rng() % 2;
            char *b = b_at_end ? mem.middle_bytes() - other_len - 1 : mem.start_bytes() + rng() % 64;
            std::memcpy(b, a, std::min(alike, other_len));
            if (other_len > alike)
                fill(rng, *cp, reinterpret_cast<unsigned char *>(b) + alike, other_len - alike);
            b[other_len] = 0;
            for (bool swap : {false, true}) {
                const char *x = swap ? b : a, *y = swap ? a : b;
                for (std::size_t cap : {std::size_t{255}, std::size_t{0}, std::size_t{9}, len + 17})
                    for (std::size_t max_chars : {SIZE_MAX, len, alike / 2, std::size_t{rng() % 40}}) {
                        SCOPED_TRACE(testing::Message() << cp->number << " len " << len << " alike " << alike
                                                        << " cap " << cap << " max " << max_chars);
                        std::vector<char16_t> want_x(cap + 1, u'#'), want_y(cap + 1, u'#');
                        std::vector<char16_t> got_x(cap + 1, u'#'), got_y(cap + 1, u'#');
                        auto want = cp->decode_pair_plain(x, y, max_chars, want_x.data(), want_y.data(), cap);
                        auto got = cp->decode_pair(x, y, max_chars, got_x.data(), got_y.data(), cap);
                        ASSERT_EQ(got.na, want.na);
                        ASSERT_EQ(got.nb, want.nb);
                        if (got.na <= cap && got.nb <= cap) {
                            ASSERT_EQ(got.ascii, want.ascii);
                        }
                        ASSERT_TRUE(std::equal(want_x.begin(), want_x.begin() + std::min(want.na, cap), got_x.begin()));
                        ASSERT_TRUE(std::equal(want_y.begin(), want_y.begin() + std::min(want.nb, cap), got_y.begin()));
                        ASSERT_EQ(got_x[cap], u'#') << "wrote past its room";
                        ASSERT_EQ(got_y[cap], u'#') << "wrote past its room";
                    }
            }
        }
    }
}

// The ASCII scan of two texts side by side against its plain form: either
// text ending right before an unreadable page, at every length and
// alignment, with a high byte anywhere or nowhere, cut by counts inside,
// at and past their ends.
TEST(CodePageDecode, AsciiLengthsMatchThePlainFormBeforeAnUnreadablePage)
{
    GuardedPages mem;
    std::mt19937 rng(31);
    std::vector<char> room(400);
    for (std::size_t len = 0; len <= 160; ++len) {
        for (std::size_t other_len : {std::size_t{0}, len, len + 17, std::size_t{rng() % 100}}) {
            char *s = mem.end_bytes() - len - 1, *other = room.data() + rng() % 32;
            for (std::size_t i = 0; i < len; ++i)
                s[i] = static_cast<char>(1 + rng() % 127);
            s[len] = 0;
            for (std::size_t i = 0; i < other_len; ++i)
                other[i] = static_cast<char>(1 + rng() % 127);
            other[other_len] = 0;
            int high = static_cast<int>(rng() % 3);  // none, in s, in the other
            if (high == 1 && len > 0)
                s[rng() % len] = static_cast<char>(0x80 + rng() % 128);
            if (high == 2 && other_len > 0)
                other[rng() % other_len] = static_cast<char>(0x80 + rng() % 128);
            for (std::size_t max : {SIZE_MAX, len, len + 1, len / 2, other_len, std::size_t{rng() % 70}}) {
                for (bool swap : {false, true}) {
                    const char *a = swap ? other : s, *b = swap ? s : other;
                    std::size_t wa = 0, wb = 0, ga = 0, gb = 0;
                    bool want = tvx::ascii_lengths_plain(a, b, max, wa, wb);
                    ASSERT_EQ(tvx::ascii_lengths(a, b, max, ga, gb), want) << len << " " << other_len << " " << max;
                    if (want) {
                        ASSERT_EQ(ga, wa) << len << " " << other_len << " " << max;
                        ASSERT_EQ(gb, wb) << len << " " << other_len << " " << max;
                    }
                    ASSERT_EQ(tvx::ascii_length(a, max), tvx::ascii_length_plain(a, max));
                }
            }
        }
    }
}

// ASCII text goes to the collation as its bytes: in every code page where
// bytes below 0x80 are their units, none of them begins a two-byte character.
TEST(CodePageDecode, AsciiBytesAreWholeCharacters)
{
    for (const tvx::CodePageTables *cp : locale_code_pages()) {
        if (!cp->ascii_same)
            continue;
        for (int b = 0; b < 0x80; ++b)
            EXPECT_FALSE(cp->lead[b]) << cp->number << " " << b;
    }
}

}  // namespace
