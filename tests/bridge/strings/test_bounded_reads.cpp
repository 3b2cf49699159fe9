// SPDX-License-Identifier: MIT
// A count that runs past the object is harmless when the byte sought, or
// the terminator, comes first: Memchr and _Memccpy read nothing past that
// byte, the counted string exports nothing past the terminator, as a byte
// loop would not. Each object ends right before a page that cannot be read,
// at every length up to three blocks (so at every alignment of its start),
// wide text at even and odd addresses, with counts of 16, 4096 and
// 0xFFFFFFFF.
#include <tavix/tavix.h>

#include <gtest/gtest.h>

#include "guarded_pages.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr uint32_t kCounts[] = {16, 4096, 0xFFFFFFFF};
constexpr std::size_t kLongest = 100;

// A unit of text that is never the one sought nor 0, varied so that no
// block of it is the same as the next; upper for the second string of a
// case-blind comparison.
template <typename Unit>
Unit text_unit(std::size_t i, bool upper = false)
{
    return static_cast<Unit>((upper ? 'A' : 'a') + i % 26);
}

// len units of text and a terminator, ending gap bytes before the end of
// pages' readable bytes.
template <typename Unit>
Unit *string_at_end(const GuardedPages &pages, std::size_t len, std::size_t gap, bool upper = false)
{
    auto *s = reinterpret_cast<Unit *>(pages.end_bytes() - gap - (len + 1) * sizeof(Unit));
    for (std::size_t i = 0; i < len; ++i) {
        Unit u = text_unit<Unit>(i, upper);
        std::memcpy(s + i, &u, sizeof u);
    }
    std::memset(s + len, 0, sizeof(Unit));
    return s;
}

// Bytes between an object's end and its page's end: none, and for wide
// text one, so that it lies at an odd address.
template <typename Unit>
std::vector<std::size_t> gaps()
{
    if (sizeof(Unit) == 1)
        return {0};
    return {0, 1};
}

template <typename Unit>
std::basic_string<Unit> read_units(const Unit *s, std::size_t n)
{
    std::basic_string<Unit> out(n, Unit{});
    std::memcpy(out.data(), s, n * sizeof(Unit));
    return out;
}

TEST(BoundedReads, MemchrAndMemccpyStopAtTheByteSought)
{
    GuardedPages pages;
    std::vector<char> dest(kLongest + 1);
    for (std::size_t len = 1; len <= kLongest; ++len) {
        char *p = pages.end_bytes() - len;  // its last byte the page's last
        for (std::size_t i = 0; i + 1 < len; ++i)
            p[i] = text_unit<char>(i);
        p[len - 1] = '#';
        for (uint32_t count : kCounts) {
            SCOPED_TRACE(testing::Message() << "len " << len << " count " << count);
            const bool found = count >= len;  // else the count ends before it
            EXPECT_EQ(Memchr(p, '#', count), found ? p + len - 1 : nullptr);
            EXPECT_EQ(Memchr(p, 0x100 + '#', count), found ? p + len - 1 : nullptr);  // the low byte is sought
            EXPECT_EQ(_Memccpy(dest.data(), p, '#', count), found ? dest.data() + len : nullptr);
            const std::size_t copied = found ? len : count;
            EXPECT_EQ(std::string(dest.data(), copied), std::string(p, copied));
        }
        if (HasFailure())
            return;
    }
}

// Each comparison on two strings that end at the ends of their pages: equal
// (case-blind ones but for case), or the second one the first's prefix, so
// that the terminators decide.
template <typename Unit, typename Compare>
void check_compare(const char *name, Compare compare, bool blind)
{
    GuardedPages pa, pb;
    for (std::size_t gap : gaps<Unit>()) {
        for (std::size_t len = 0; len <= kLongest; ++len) {
            SCOPED_TRACE(testing::Message() << name << " gap " << gap << " len " << len);
            const Unit *a = string_at_end<Unit>(pa, len, gap);
            const Unit *b = string_at_end<Unit>(pb, len, gap, blind);
            for (uint32_t count : kCounts) {
                EXPECT_EQ(compare(a, b, count), 0) << "count " << count;
                EXPECT_EQ(compare(b, a, count), 0) << "count " << count;
            }
            if (len > 0) {
                const Unit *prefix = string_at_end<Unit>(pb, len - 1, gap, blind);
                for (uint32_t count : kCounts) {
                    if (count >= len) {
                        EXPECT_GT(compare(a, prefix, count), 0) << "count " << count;
                        EXPECT_LT(compare(prefix, a, count), 0) << "count " << count;
                    }
                }
            }
            if (testing::Test::HasFailure())
                return;
        }
    }
}

TEST(BoundedReads, CountedComparisonsStopAtTheTerminators)
{
    check_compare<char>("Strncmp", Strncmp, false);
    check_compare<char>("_Strnicmp", _Strnicmp, true);
    check_compare<char16_t>("Wcsncmp", Wcsncmp, false);
    check_compare<char16_t>("_Wcsnicmp", _Wcsnicmp, true);
    for (const char *locale : {"C", "german"}) {
        ASSERT_NE(Setlocale(TAVIX_LC_ALL, locale), nullptr);
        check_compare<char>("_Strncoll", _Strncoll, false);
        check_compare<char16_t>("_Wcsncoll", _Wcsncoll, false);
        check_compare<char>("_Strnicoll", _Strnicoll, true);
        check_compare<char16_t>("_Wcsnicoll", _Wcsnicoll, true);
    }
    Setlocale(TAVIX_LC_ALL, "C");
}

// The copies, the append and the fill on a source or string that ends at
// its page's end; the copies pad to the count, so their counts stay within
// the destination.
template <typename Unit, typename Copy, typename Append, typename Fill>
void check_writers(Copy copy, Append append, Fill fill)
{
    GuardedPages pages;
    std::vector<Unit> dest(4096 + 8);
    for (std::size_t gap : gaps<Unit>()) {
        for (std::size_t len = 0; len <= kLongest; ++len) {
            Unit *src = string_at_end<Unit>(pages, len, gap);
            const std::basic_string<Unit> text = read_units(src, len);
            for (uint32_t count : kCounts) {
                SCOPED_TRACE(testing::Message() << "unit " << sizeof(Unit) << " gap " << gap << " len " << len
                                                << " count " << count);
                const std::size_t kept = count < len ? count : len;
                if (count <= 4096) {
                    EXPECT_EQ(copy(dest.data(), src, count), dest.data());
                    std::basic_string<Unit> want = text.substr(0, kept) + std::basic_string<Unit>(count - kept, Unit{});
                    EXPECT_EQ(read_units(dest.data(), count), want);
                }
                const Unit start[] = {'x', 'y', 0};
                std::memcpy(dest.data(), start, sizeof start);
                EXPECT_EQ(append(dest.data(), src, count), dest.data());
                EXPECT_EQ(read_units(dest.data(), kept + 3), std::basic_string<Unit>(start) + text.substr(0, kept) + Unit{});
                EXPECT_EQ(fill(src, '*', count), src);
                EXPECT_EQ(read_units(src, len + 1), std::basic_string<Unit>(kept, '*') + text.substr(kept) + Unit{});
                std::memcpy(src, text.data(), len * sizeof(Unit));
            }
            if (testing::Test::HasFailure())
                return;
        }
    }
}

TEST(BoundedReads, CountedCopiesAppendsAndFillsStopAtTheTerminator)
{
    check_writers<char>(Strncpy, Strncat, _Strnset);
    check_writers<char16_t>(Wcsncpy, Wcsncat, _Wcsnset);
}

}  // namespace
