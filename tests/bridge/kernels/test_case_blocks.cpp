// SPDX-License-Identifier: MIT
// Each level's case-blind block scans and heads against the plain loop:
// texts equal but for case, at every length up to 300 units and at odd
// addresses, near the ends of pages, the last one unreadable.
#include "kernels/ascii_blocks.h"
#include "kernels/dispatch.h"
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
    template <bool Terminated, typename Unit>
    [[gnu::noinline]] static Head head(const Unit *a, const Unit *b)
    {
        return tvx::ascii::Avx2Blocks::head<Terminated>(a, b);
    }
    template <Fold F, bool Terminated, typename Unit>
    [[gnu::noinline]] static std::size_t scan(const Unit *a, const Unit *b, std::size_t n)
    {
        return tvx::ascii::Avx2Blocks::scan<F, Terminated>(a, b, n);
    }
};
}  // namespace
TVX_AVX2_END
#endif

namespace {

// Units folding and not, units beside the letters, and units whose low byte
// alone is an ASCII letter.
template <typename Unit>
const std::vector<Unit> kCasePool = {'a', 'A', 'z', 'Z', '@', '[', '`', '{', 'q', 'Q', 0x7F, 0x80, 0xC4, 0xE4, 0xFF};
template <>
const std::vector<char16_t> kCasePool<char16_t> = {'a', 'A', 'z', 'Z', '@', '[', '`', '{', 'q', 0x7F, 0x80, 0xC4, 0xE4,
                                                   0x0141, 0x0161, 0xFF21, 0x8041, 0x4100};

// The first stop within the heads of the comparisons of a and b, and the
// order of the folded bytes there and whether they lie past ASCII, against
// the plain loop.
template <bool Terminated, typename Unit>
void check_head(const tvx::ascii::Head &h, const Unit *a, const Unit *b)
{
    constexpr std::size_t units = 32 / sizeof(Unit);
    EXPECT_EQ(h.read, tvx::page_room(a) >= 32 && tvx::page_room(b) >= 32);
    if (!h.read)
        return;
    std::size_t at = h.stops ? static_cast<std::size_t>(__builtin_ctz(h.stops)) / sizeof(Unit) : units;
    EXPECT_EQ(at, (tvx::ascii::first_stop_plain<Fold::ascii, Terminated>(a, b, units)));
    if (sizeof(Unit) == 1 && at < units) {
        unsigned x = tvx::ascii::fold(a[at]), y = tvx::ascii::fold(b[at]);
        EXPECT_EQ(h.ge >> at & 1, x >= y ? 1u : 0u) << at;
        EXPECT_EQ(h.le >> at & 1, x <= y ? 1u : 0u) << at;
        EXPECT_EQ(h.high >> at & 1, (a[at] | b[at]) >= 0x80 ? 1u : 0u) << at;
    }
}

// The block scans of one fold and ending rule against the plain loop: both
// texts at random byte addresses (odd ones too) near the ends of pages,
// equal but for case, with one change or an early terminator.
template <class L, Fold F, bool Terminated, typename Unit>
void check_case_scans(const GuardedPages &ga, const GuardedPages &gb, std::mt19937 &rng)
{
    const std::vector<Unit> &pool = kCasePool<Unit>;
    for (std::size_t len = 0; len <= 300; ++len) {
        for (int round = 0; round < 6; ++round) {
            std::vector<Unit> x(len + 1), y(len + 1);
            for (std::size_t i = 0; i < len; ++i) {
                x[i] = pool[rng() % pool.size()];
                // Only letters change case, so that most texts run to their
                // end (or the one change) through the long scans.
                bool letter = (x[i] | 0x20) >= 'a' && (x[i] | 0x20) <= 'z';
                y[i] = F == Fold::ascii && letter && rng() % 2 ? static_cast<Unit>(x[i] ^ 0x20) : x[i];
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
                check_head<Terminated>(L::template head<Terminated>(a, b), a, b);
                check_head<Terminated>(L::template head<Terminated>(b, a), b, a);
            }
            for (std::size_t n : {len + 1, len, static_cast<std::size_t>(rng() % (len + 2)), SIZE_MAX}) {
                if (!Terminated && n > len + 1)
                    continue;
                SCOPED_TRACE(testing::Message() << "fold " << int(F) << " terminated " << Terminated << " unit "
                                                << sizeof(Unit) << " len " << len << " n " << n);
                std::size_t want = tvx::ascii::first_stop_plain<F, Terminated>(a, b, n);
                auto scan = [](const Unit *x, const Unit *y, std::size_t m) {
                    return L::template scan<F, Terminated>(x, y, m);
                };
                EXPECT_EQ(scan(a, b, n), want);
                EXPECT_EQ((tvx::ascii::first_stop<F, Terminated>(a, b, n, scan)), want);
                EXPECT_EQ((tvx::ascii::first_stop<F, Terminated>(b, a, n, scan)),
                          (tvx::ascii::first_stop_plain<F, Terminated>(b, a, n)));
            }
            if (testing::Test::HasFailure())
                return;
        }
    }
}

template <class L, typename Unit>
void check_case_scans_of(const GuardedPages &ga, const GuardedPages &gb, std::mt19937 &rng)
{
    check_case_scans<L, Fold::none, false, Unit>(ga, gb, rng);
    check_case_scans<L, Fold::none, true, Unit>(ga, gb, rng);
    check_case_scans<L, Fold::ascii, false, Unit>(ga, gb, rng);
    check_case_scans<L, Fold::ascii, true, Unit>(ga, gb, rng);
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

TEST(CaseBlocks, Sse2ScansAgreeWithThePlainLoopBeforeAnUnreadablePage) { check_level<Sse2Blocks>(tvx::Level::sse2); }
#if defined(TVX_AVX2)
TEST(CaseBlocks, Avx2ScansAgreeWithThePlainLoopBeforeAnUnreadablePage) { check_level<Avx2Calls>(tvx::Level::avx2); }
#endif

}  // namespace
#endif
