// SPDX-License-Identifier: MIT
// Each level's wide kernels against the plain loops: every length and
// alignment, units whose high or low byte alone is zero or equal to the one
// sought, and strings that end right before an unreadable page.
#include "kernels/wide.h"

#include <gtest/gtest.h>

#include "guarded_pages.h"
#include "levels.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

using tvx::WideKernels;
namespace ref = tvx::ref;

struct KernelSet {
    std::string name;
    const WideKernels &k;
};

std::vector<KernelSet> kernel_sets()
{
    std::vector<KernelSet> sets;
    for (const FastLevel &level : fast_levels())
        sets.push_back({level.name, level.forms.wide});
    return sets;
}

// RandomUnits that tell a byte scan from a unit scan, and ordinary ones.
constexpr char16_t kTricky[] = {0x0001, 0x00FF, 0xFF00, 0x8000, 0x0080, 0xFFFF, 0x0100, 0x7FFF, u'a', u'b'};

struct RandomUnits {
    std::mt19937 rng{12345};
    char16_t nonzero()
    {
        if (rng() % 2)
            return kTricky[rng() % std::size(kTricky)];
        return static_cast<char16_t>(1 + rng() % 0xFFFF);
    }
    char16_t any() { return rng() % 8 ? nonzero() : 0; }
    std::size_t below(std::size_t n) { return rng() % n; }
};

// Text at an odd address is written and read unit by unit through memcpy.
char16_t get(const char16_t *s, std::size_t i)
{
    char16_t u;
    std::memcpy(&u, s + i, sizeof u);
    return u;
}
void put(char16_t *s, std::size_t i, char16_t u) { std::memcpy(s + i, &u, sizeof u); }

// A char16_t pointer at a byte address, even or odd.
char16_t *units_at(char *p) { return reinterpret_cast<char16_t *>(p); }

// The searches on s, which holds len units and its terminator.
void check_scans(const KernelSet &set, const char16_t *s, std::size_t len, RandomUnits &u)
{
    EXPECT_EQ(set.k.wlen(s), ref::wlen(s));
    EXPECT_EQ(set.k.wcslen(s), ref::wlen(s));
    for (std::size_t n : {std::size_t{0}, std::size_t{1}, len ? len - 1 : 0, len, len + 1, u.below(len + 2), SIZE_MAX})
        EXPECT_EQ(set.k.wnlen(s, n), ref::wnlen(s, n)) << "n " << n;
    char16_t some = len ? get(s, u.below(len)) : u'a';
    char16_t swapped = static_cast<char16_t>(some << 8 | some >> 8);
    for (char16_t c : {char16_t{0}, some, swapped, char16_t{0x00FF}, char16_t{0xFF00}, u.nonzero()}) {
        EXPECT_EQ(set.k.wchr(s, c), ref::wchr(s, c)) << "c " << unsigned{c};
        EXPECT_EQ(set.k.wrchr(s, c), ref::wrchr(s, c)) << "c " << unsigned{c};
        std::int32_t high = c + 0x10000;  // the exports' argument: only its unit counts
        EXPECT_EQ(set.k.wcschr(s, high), ref::wchr(s, c)) << "c " << unsigned{c};
        EXPECT_EQ(set.k.wcsrchr(s, high), ref::wrchr(s, c)) << "c " << unsigned{c};
    }
}

TEST(WideKernels, ScansAgreeWithPlainLoops)
{
    alignas(128) static char buf[1024 + 2];
    RandomUnits u;
    SKIP_WITHOUT_FAST_LEVELS();
    for (const KernelSet &set : kernel_sets())
        for (std::size_t offset = 0; offset < 128; ++offset) {  // every byte position in a 128-byte block
            // Zeros and sought units before the string and past its
            // terminator, which moves through them as the string grows.
            for (std::size_t i = 0; i < sizeof buf / 2; ++i)
                put(units_at(buf), i, u.any());
            for (std::size_t len = 0; len <= 300; ++len) {
                SCOPED_TRACE(set.name + " offset " + std::to_string(offset) + " len " + std::to_string(len));
                char16_t *s = units_at(buf + offset);
                for (std::size_t i = 0; i < len; ++i)
                    put(s, i, u.nonzero());
                put(s, len, 0);
                check_scans(set, s, len, u);
                if (HasFailure())
                    return;
            }
        }
}

// a[i] - b[i] where the plain loop stops, 0 when it reaches n.
std::int32_t plain_cmp(const char16_t *a, const char16_t *b, std::size_t n)
{
    std::size_t i = ref::wdiff(a, b, n);
    return i == n ? 0 : std::int32_t{get(a, i)} - std::int32_t{get(b, i)};
}

std::int32_t sign(std::int32_t d) { return (d > 0) - (d < 0); }

void check_diff(const KernelSet &set, const char16_t *a, const char16_t *b, std::size_t len, RandomUnits &u)
{
    for (std::size_t n : {len + 1, len, u.below(len + 2), SIZE_MAX}) {
        EXPECT_EQ(set.k.wdiff(a, b, n), ref::wdiff(a, b, n)) << "n " << n;
        EXPECT_EQ(set.k.wdiff(b, a, n), ref::wdiff(b, a, n)) << "n " << n << " swapped";
        auto n32 = static_cast<std::uint32_t>(n);  // SIZE_MAX: the largest count
        EXPECT_EQ(set.k.wcsncmp(a, b, n32), plain_cmp(a, b, n32)) << "n " << n;
        EXPECT_EQ(set.k.wcsncmp(b, a, n32), plain_cmp(b, a, n32)) << "n " << n << " swapped";
    }
    EXPECT_EQ(set.k.wcscmp(a, b), sign(plain_cmp(a, b, SIZE_MAX)));
    EXPECT_EQ(set.k.wcscmp(b, a), sign(plain_cmp(b, a, SIZE_MAX)));
}

// a: len units and a terminator; b the same with one change at d (or none
// when d == len), so the first difference can be anywhere.
void make_pair(char16_t *a, char16_t *b, std::size_t len, RandomUnits &u)
{
    for (std::size_t i = 0; i < len; ++i) {
        char16_t c = u.nonzero();
        put(a, i, c);
        put(b, i, c);
    }
    put(a, len, 0);
    put(b, len, 0);
    std::size_t d = u.below(len + 1);
    switch (u.below(4)) {
    case 0:  // equal
        break;
    case 1:  // both end early
        put(a, d, 0);
        put(b, d, 0);
        break;
    default:  // differ in the low byte, the high byte or both, or b ends
        put(b, d, static_cast<char16_t>(get(a, d) ^ kTricky[u.below(std::size(kTricky))]));
        break;
    }
}

TEST(WideKernels, DiffAgreesWithPlainLoop)
{
    alignas(128) static char abuf[1024 + 32], bbuf[1024 + 32];
    RandomUnits u;
    SKIP_WITHOUT_FAST_LEVELS();
    for (const KernelSet &set : kernel_sets())
        for (std::size_t oa = 0; oa < 32; ++oa)  // byte offsets: either string odd, or both
            for (std::size_t ob = 0; ob < 32; ob += 3) {
                for (std::size_t i = 0; i < 512; ++i) {  // different tails past the terminators
                    put(units_at(abuf), i, u.nonzero());
                    put(units_at(bbuf), i, u.nonzero());
                }
                for (std::size_t len = 0; len <= 260; ++len) {
                    SCOPED_TRACE(set.name + " byte offsets " + std::to_string(oa) + "/" + std::to_string(ob) +
                                 " len " + std::to_string(len));
                    char16_t *a = units_at(abuf + oa), *b = units_at(bbuf + ob);
                    make_pair(a, b, len, u);
                    check_diff(set, a, b, len, u);
                    if (HasFailure())
                        return;
                }
            }
}

void fill(char16_t *s, std::size_t len, RandomUnits &u)
{
    for (std::size_t i = 0; i < len; ++i)
        put(s, i, u.nonzero());
}

TEST(WideKernels, ScansStopBeforeAnUnreadablePage)
{
    SKIP_WITHOUT_FAST_LEVELS();
    GuardedPages g;
    RandomUnits u;
    for (const KernelSet &set : kernel_sets())
        for (std::size_t len = 0; len <= 300; ++len) {
            SCOPED_TRACE(set.name + " len " + std::to_string(len));
            for (std::size_t gap = 0; gap < 70; ++gap) {  // bytes after the terminator, odd ones too
                char16_t *s = units_at(g.end_bytes() - gap) - len - 1;
                fill(s, len, u);
                put(s, len, 0);
                check_scans(set, s, len, u);
            }
            char16_t *open = g.end() - len;  // no terminator before the page ends
            fill(open, len, u);
            EXPECT_EQ(set.k.wnlen(open, len), len);
            char *odd = g.end_bytes() - 2 * len - 1;  // one byte short of a unit past the last
            fill(units_at(odd), len, u);
            EXPECT_EQ(set.k.wnlen(units_at(odd), len), len);
            if (HasFailure())
                return;
        }
}

// Near and far from the end of b's page, so that either string's page may
// end first; in units, or in bytes for odd addresses.
constexpr std::size_t kGaps[] = {0, 1, 2, 3, 5, 7, 8, 9, 15, 16, 17, 31, 32, 33, 63, 64, 65, 100, 128, 129};

TEST(WideKernels, DiffStopsBeforeAnUnreadablePage)
{
    SKIP_WITHOUT_FAST_LEVELS();
    GuardedPages ga, gb;
    RandomUnits u;
    for (const KernelSet &set : kernel_sets())
        for (std::size_t len = 0; len <= 300; ++len)
            for (std::size_t gap : kGaps) {  // b ends gap units before its page does
                SCOPED_TRACE(set.name + " len " + std::to_string(len) + " gap " + std::to_string(gap));
                char16_t *a = ga.end() - len - 1, *b = gb.end() - len - 1 - gap;
                make_pair(a, b, len, u);
                check_diff(set, a, b, len, u);
                for (std::size_t odd_a : {0, 1, 3}) {  // gap bytes after b, odd_a after a: odd addresses
                    a = units_at(ga.end_bytes() - odd_a) - len - 1, b = units_at(gb.end_bytes() - gap) - len - 1;
                    make_pair(a, b, len, u);
                    check_diff(set, a, b, len, u);
                }
                char16_t *oa = ga.end() - len, *ob = gb.end() - len - gap;  // equal, unterminated
                fill(oa, len, u);
                std::copy(oa, oa + len, ob);
                EXPECT_EQ(set.k.wdiff(oa, ob, len), len);
                EXPECT_EQ(set.k.wdiff(ob, oa, len), len);
                if (HasFailure())
                    return;
            }
}

// a right after an unreadable page, b near the end of its own: reads that
// start before either string must not reach back past a's page.
TEST(WideKernels, DiffReadsNothingBeforeAPage)
{
    SKIP_WITHOUT_FAST_LEVELS();
    GuardedPages ga, gb;
    RandomUnits u;
    for (const KernelSet &set : kernel_sets())
        for (std::size_t len = 0; len <= 70; ++len)
            for (std::size_t gap : kGaps) {
                SCOPED_TRACE(set.name + " len " + std::to_string(len) + " gap " + std::to_string(gap));
                char16_t *a = ga.start() + gap % 40, *b = gb.end() - len - 1 - gap;
                make_pair(a, b, len, u);
                check_diff(set, a, b, len, u);
                a = units_at(ga.start_bytes() + gap % 40), b = units_at(gb.end_bytes() - gap) - len - 1;  // in bytes
                make_pair(a, b, len, u);
                check_diff(set, a, b, len, u);
                if (HasFailure())
                    return;
            }
}

// b read across a page boundary at every position, through the unit-by-unit
// steps that keep its vectors inside one page.
TEST(WideKernels, DiffAcrossAPageBoundary)
{
    SKIP_WITHOUT_FAST_LEVELS();
    GuardedPages ga, gb;
    RandomUnits u;
    constexpr std::size_t len = 300;
    for (const KernelSet &set : kernel_sets())
        for (std::size_t back = 0; back < 2 * len; ++back) {
            SCOPED_TRACE(set.name + " b starts " + std::to_string(back) + " units before the page");
            char16_t *a = ga.middle() - u.below(64), *b = gb.middle() - back;
            make_pair(a, b, len, u);
            check_diff(set, a, b, len, u);
            if (HasFailure())
                return;
        }
}

// Both strings starting at every byte, odd ones too, in the last 130 bytes
// of a page that the next readable one follows: the heads that start before
// the strings so as to end at that page's end, down to the one whose first
// unit itself crosses it, and the scans' paths near a page's end.
TEST(WideKernels, HeadsNearAReadablePageEnd)
{
    SKIP_WITHOUT_FAST_LEVELS();
    GuardedPages ga, gb;
    RandomUnits u;
    for (const KernelSet &set : kernel_sets())
        for (std::size_t before = 1; before <= 130; ++before)
            for (std::size_t len = 0; len <= 70; ++len) {
                SCOPED_TRACE(set.name + " " + std::to_string(before) + " bytes before the page, len " +
                             std::to_string(len));
                char16_t *a = units_at(ga.middle_bytes() - before), *b = units_at(gb.middle_bytes() - before);
                make_pair(a, b, len, u);
                check_diff(set, a, b, len, u);
                b = units_at(gb.middle_bytes() - 1 - u.below(130));  // the other string elsewhere near its end
                make_pair(a, b, len, u);
                check_diff(set, a, b, len, u);
                fill(a, len, u);
                put(a, len, 0);
                check_scans(set, a, len, u);
                if (HasFailure())
                    return;
            }
}

}  // namespace
