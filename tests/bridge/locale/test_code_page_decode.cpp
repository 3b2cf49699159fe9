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
// bytes of every kind), or both mixed.
void fill(std::mt19937 &rng, unsigned char *p, std::size_t n)
{
    unsigned kind = rng() % 3;
    for (std::size_t i = 0; i < n; ++i) {
        unsigned b = kind == 0 ? 1 + rng() % 127 : kind == 1 ? 0x80 + rng() % 128 : 1 + rng() % 255;
        if (kind == 0 && rng() % 23 == 0)
            b = 0x80 + rng() % 128;
        p[i] = static_cast<unsigned char>(b);
    }
}

void expect_same(const tvx::CodePageTables &cp, const char *s, std::size_t max_chars, std::size_t cap)
{
    std::vector<char16_t> want(cap + 1, u'#'), got(cap + 1, u'#');
    std::size_t n = cp.decode_plain(s, max_chars, want.data(), cap);
    ASSERT_EQ(cp.decode(s, max_chars, got.data(), cap), n) << cp.number << " max " << max_chars << " cap " << cap;
    std::size_t written = std::min(n, cap);
    ASSERT_TRUE(std::equal(want.begin(), want.begin() + written, got.begin()))
        << cp.number << " max " << max_chars << " cap " << cap;
    ASSERT_EQ(got[cap], u'#') << "wrote past its room";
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
            fill(rng, reinterpret_cast<unsigned char *>(s), len);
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
            fill(rng, p, len);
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
