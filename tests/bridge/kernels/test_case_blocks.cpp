// SPDX-License-Identifier: MIT
// Each level's case-blind block scans and heads against the plain loop:
// texts equal but for case, at every length up to 300 units and at odd
// addresses, near the ends of pages, the last one unreadable.
#include "kernels/ascii_blocks.h"
#include "kernels/dispatch.h"
#include "kernels/case_folds.h"
#include "kernels/fold_constants.h"
#include "unit_access.h"

#include <gtest/gtest.h>

#include "guarded_pages.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#if defined(TVX_AVX2)
#include <immintrin.h>
#endif

#if defined(TVX_SSE2)
namespace {
using tvx::ascii::Fold;
using tvx::ascii::Head;
using tvx::ascii::Sse2Blocks;
}  // namespace

#if defined(TVX_AVX2)
// The AVX2 ones, built here as the library builds them; run only where the
// CPU has them.
TVX_AVX2_BEGIN
#include "kernels/ascii_avx2.h"

namespace {
// Out of line, so that the tests' baseline code may call them.
struct Avx2Calls {
    static constexpr bool kHeadOrders = tvx::ascii::Avx2Blocks::kHeadOrders;
    template <bool Terminated, typename Unit>
    [[gnu::noinline]] static Head head(const Unit *a, const Unit *b)
    {
        return tvx::ascii::Avx2Blocks::head<Terminated>(a, b);
    }
    template <Fold F, bool Terminated, typename Unit>
    [[gnu::noinline]] static bool head_stop(const Unit *a, const Unit *b, std::size_t n, std::size_t &i,
                                            const tvx::PairFolds *p)
    {
        return tvx::ascii::Avx2Blocks::head_stop<F, Terminated>(a, b, n, i, p);
    }
    template <Fold F, bool Terminated, typename Unit>
    [[gnu::noinline]] static std::size_t scan(const Unit *a, const Unit *b, std::size_t n, const tvx::PairFolds *p)
    {
        return tvx::ascii::Avx2Blocks::scan<F, Terminated>(a, b, n, p);
    }
};
}  // namespace
TVX_AVX2_END
#endif

namespace {

// Units folding and not, units beside the letters and the pairs' ranges
// and holes, and units whose low byte alone is a letter.
template <typename Unit>
const std::vector<Unit> kCasePool = {'a', 'A', 'z', 'Z', '@', '[', '`', '{', 'q',  'Q',  'i',  'I',  0x7F, 0x80,
                                     0x8A, 0x9A, 0xC0, 0xE0, 0xC4, 0xE4, 0xD7, 0xF7, 0xDD, 0xFD, 0xDE, 0xFE, 0xFF};
template <>
const std::vector<char16_t> kCasePool<char16_t> = {'a',  'A',  'z',  'Z',  '@',    '[',    '`',    '{',    'q',
                                                   'i',  'I',  0x7F, 0x80, 0xC0,   0xE0,   0xC4,   0xE4,   0xD7,
                                                   0xF7, 0xDD, 0xFD, 0xFF, 0x0141, 0x0161, 0xFF21, 0x8041, 0x4100};

// The pairs of two single-byte locales' tables, one whose fold agrees with
// "C"'s on ASCII and one whose does not (I folds to the dotless i, 0xFD),
// both with the accented capitals 0xC0 to 0xDE (but 0xD7) folding to their
// small letters, and 0x8A to 0x9A beside them, as Windows-1252 has it.
struct Tables {
    explicit Tables(bool turkish)
    {
        for (unsigned u = 0; u < 256; ++u)
            narrow[u] = static_cast<std::uint8_t>((u >= 'A' && u <= 'Z') || (u >= 0xC0 && u <= 0xDE && u != 0xD7)
                                                      ? u + 0x20
                                                      : u);
        narrow[0x8A] = 0x9A;
        if (turkish)
            narrow['I'] = 0xFD;
        for (unsigned u = 0; u < 65536; ++u)
            wide[u] = static_cast<char16_t>(u < 256 ? narrow[u] : u);
        wide[0x8A] = 0x8A;  // Unicode's control, not the letter
        pairs = tvx::pair_folds(narrow, wide);
    }
    std::uint8_t narrow[256];
    char16_t wide[65536];
    const tvx::PairFolds *pairs;
};

// Kept for the process, as the library keeps the pairs it found in them by
// the tables' addresses.
const Tables &western() { static const Tables t(false); return t; }
const Tables &turkish() { static const Tables t(true); return t; }

// The first stop within the "C" heads of the comparisons of a and b, and
// the order of the folded bytes there where the head gives it, against the
// plain loop.
template <bool Terminated, typename Unit>
void check_head(const tvx::ascii::Head &h, const Unit *a, const Unit *b, bool ordered)
{
    constexpr std::size_t units = 32 / sizeof(Unit);
    EXPECT_EQ(h.read, tvx::page_room(a) >= 32 && tvx::page_room(b) >= 32);
    if (!h.read)
        return;
    std::size_t at = h.stops ? static_cast<std::size_t>(__builtin_ctz(h.stops)) / sizeof(Unit) : units;
    EXPECT_EQ(at, (tvx::ascii::first_stop_plain<Fold::ascii, Terminated>(a, b, units, nullptr)));
    if (ordered && sizeof(Unit) == 1 && at < units) {
        unsigned x = tvx::ascii::fold(a[at]), y = tvx::ascii::fold(b[at]);
        EXPECT_EQ(h.ge >> at & 1, x >= y ? 1u : 0u) << at;
        EXPECT_EQ(h.le >> at & 1, x <= y ? 1u : 0u) << at;
    }
}

// The block scans of one fold and ending rule against the plain loop: both
// texts at random byte addresses (odd ones too) near the ends of pages,
// equal but for case, with one change or an early terminator.
template <class L, Fold F, bool Terminated, typename Unit>
void check_case_scans(const GuardedPages &ga, const GuardedPages &gb, const tvx::PairFolds *p, std::mt19937 &rng)
{
    const std::vector<Unit> &pool = kCasePool<Unit>;
    for (std::size_t len = 0; len <= 300; ++len) {
        for (int round = 0; round < 6; ++round) {
            std::vector<Unit> x(len + 1), y(len + 1);
            for (std::size_t i = 0; i < len; ++i) {
                x[i] = pool[rng() % pool.size()];
                // Only what folds changes case, so that most texts run to
                // their end (or the one change) through the long scans.
                bool folds = F == Fold::ascii ? (x[i] | 0x20) >= 'a' && (x[i] | 0x20) <= 'z'
                                              : tvx::pairs_fold(*p, x[i], sizeof(Unit) > 1);
                y[i] = folds && rng() % 2 ? static_cast<Unit>(x[i] ^ 0x20) : x[i];
            }
            if (len && round % 3 == 1)
                y[rng() % len] = pool[rng() % pool.size()];
            if (len && round % 3 == 2)
                x[rng() % len] = y[rng() % len] = 0;
            std::size_t bytes = (len + 1) * sizeof(Unit);
            // Before the unreadable page, or across the boundary of the two
            // readable ones, where a block of one text reaches the next page
            // far from its end.
            auto place = [&](const GuardedPages &g) {
                char *p = rng() % 2 ? g.end_bytes() - bytes - rng() % 40 : g.middle_bytes() - rng() % (bytes + 40);
                return reinterpret_cast<Unit *>(p);
            };
            Unit *a = place(ga), *b = place(gb);
            std::memcpy(a, x.data(), bytes);
            std::memcpy(b, y.data(), bytes);
            if constexpr (F == Fold::ascii) {
                SCOPED_TRACE(testing::Message() << "head, terminated " << Terminated << " unit " << sizeof(Unit)
                                                << " len " << len);
                check_head<Terminated>(L::template head<Terminated>(a, b), a, b, L::kHeadOrders);
                check_head<Terminated>(L::template head<Terminated>(b, a), b, a, L::kHeadOrders);
            }
            for (std::size_t n : {len + 1, len, static_cast<std::size_t>(rng() % (len + 2)), SIZE_MAX}) {
                if (!Terminated && n > len + 1)
                    continue;
                SCOPED_TRACE(testing::Message() << "fold " << int(F) << " terminated " << Terminated << " unit "
                                                << sizeof(Unit) << " len " << len << " n " << n);
                std::size_t want = tvx::ascii::first_stop_plain<F, Terminated>(a, b, n, p);
                auto scan = [](const Unit *x, const Unit *y, std::size_t m, const tvx::PairFolds *q) {
                    return L::template scan<F, Terminated>(x, y, m, q);
                };
                EXPECT_EQ(scan(a, b, n, p), want);
                EXPECT_EQ((tvx::ascii::first_stop<F, Terminated>(a, b, n, p, scan)), want);
                EXPECT_EQ((tvx::ascii::first_stop<F, Terminated>(b, a, n, p, scan)),
                          (tvx::ascii::first_stop_plain<F, Terminated>(b, a, n, p)));
                // The head's stop, or the units it found alike.
                std::size_t i;
                if (L::template head_stop<F, Terminated>(a, b, n, i, p))
                    EXPECT_EQ(i, want);
                else
                    EXPECT_EQ((tvx::ascii::first_stop_plain<F, Terminated>(a, b, i, p)), i);
            }
            if (testing::Test::HasFailure())
                return;
        }
    }
}

template <class L, typename Unit>
void check_case_scans_of(const GuardedPages &ga, const GuardedPages &gb, std::mt19937 &rng)
{
    check_case_scans<L, Fold::ascii, false, Unit>(ga, gb, nullptr, rng);
    check_case_scans<L, Fold::ascii, true, Unit>(ga, gb, nullptr, rng);
    for (const Tables *t : {&western(), &turkish()}) {
        SCOPED_TRACE(t == &western() ? "western pairs" : "turkish pairs");
        check_case_scans<L, Fold::pairs, false, Unit>(ga, gb, t->pairs, rng);
        check_case_scans<L, Fold::pairs, true, Unit>(ga, gb, t->pairs, rng);
    }
}

template <class L>
void check_level(tvx::Level level)
{
    if (level > tvx::cpu_level())
        GTEST_SKIP() << "the CPU does not run this level";
    GuardedPages ga, gb;
    std::mt19937 rng(17);
    check_case_scans_of<L, unsigned char>(ga, gb, rng);
    check_case_scans_of<L, char16_t>(ga, gb, rng);
}

// The pairs found in the tables: the ranges and holes that hold the most of
// them, each unit folded only where its table folds it so.
TEST(CasePairs, FoldOnlyWhatTheTableFoldsAlike)
{
    for (const Tables *t : {&western(), &turkish()})
        for (unsigned u = 0; u < 256; ++u) {
            SCOPED_TRACE(testing::Message() << (t == &western() ? "western " : "turkish ") << u);
            if (tvx::pairs_fold(*t->pairs, u, false)) {
                EXPECT_EQ(t->narrow[u], u | 0x20);
            }
            if (tvx::pairs_fold(*t->pairs, u, true)) {
                EXPECT_EQ(t->wide[u], u | 0x20);
            }
        }
    // Every letter of western's pairs is folded: two ranges and one hole hold them.
    for (unsigned u : {0x41u, 0x5Au, 0x61u, 0xC0u, 0xD6u, 0xD8u, 0xDEu, 0xE0u, 0xFEu})
        EXPECT_TRUE(tvx::pairs_fold(*western().pairs, u, false)) << u;
    for (unsigned u : {0x40u, 0x5Bu, 0xD7u, 0xF7u, 0xDFu, 0x8Au, 0x9Au})
        EXPECT_FALSE(tvx::pairs_fold(*western().pairs, u, false)) << u;
    EXPECT_FALSE(tvx::pairs_fold(*turkish().pairs, 'I', false));
    EXPECT_FALSE(tvx::pairs_fold(*turkish().pairs, 'i', false));
}

TEST(CaseBlocks, Sse2ScansAgreeWithThePlainLoopBeforeAnUnreadablePage) { check_level<Sse2Blocks>(tvx::Level::sse2); }
#if defined(TVX_AVX2)
TEST(CaseBlocks, Avx2ScansAgreeWithThePlainLoopBeforeAnUnreadablePage) { check_level<Avx2Calls>(tvx::Level::avx2); }
#endif

}  // namespace
#endif
