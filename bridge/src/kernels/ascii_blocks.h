// SPDX-License-Identifier: MIT
// Comparison and case change of byte and 16-bit unit strings a 16-byte
// block at a time, with the plain loops that define them. The comparisons
// fold in the "C" way (only the 26 ASCII letters have case), or by a
// locale's pairs (case_folds.h): the callers outside "C" settle with the
// locale's table where the pairs stop.
// Every block scan must give what first_stop_plain gives, and the head what
// that loop gives over its 32 bytes.
//
// Reads: counted buffers (not Terminated) within their n units only;
// strings in blocks that may reach past the terminator or past n, but only
// where both pages hold the whole block.
#pragma once

#include "unit_access.h"
#include "kernels/case_folds.h"
#include "kernels/vector_policy.h"

#include <cstddef>
#include <cstdint>

#if defined(TVX_SSE2)
#include <emmintrin.h>
#endif

namespace tvx::ascii {

template <typename Unit>
inline Unit fold(Unit u) noexcept
{
    return static_cast<Unit>(u - 'A') <= 25 ? static_cast<Unit>(u | 0x20) : u;
}

// How a comparison folds its units: as "C" does, or by a locale's pairs,
// which the comparisons take as a last argument (ignored in "C").
enum class Fold { ascii, pairs };

template <typename Unit>
inline Unit fold_pairs(const PairFolds &p, Unit u) noexcept
{
    return pairs_fold(p, u, sizeof(Unit) > 1) ? static_cast<Unit>(u | 0x20) : u;
}

// Where a comparison of units x of the first string and y of the second
// stops: they differ (after folding), or x is the terminator (with
// Terminated).
template <Fold F, bool Terminated, typename Unit>
inline bool stops(Unit x, Unit y, const PairFolds *p) noexcept
{
    return (F == Fold::ascii ? fold(x) != fold(y) : fold_pairs(*p, x) != fold_pairs(*p, y)) || (Terminated && x == 0);
}

// The first i < n at which stops(a[i], b[i]), or n: the plain loop.
template <Fold F, bool Terminated, typename Unit>
std::size_t first_stop_plain(const Unit *a, const Unit *b, std::size_t n, const PairFolds *p) noexcept
{
    std::size_t i = 0;
    while (i < n && !stops<F, Terminated>(read_unit(a + i), read_unit(b + i), p))
        ++i;
    return i;
}

#if defined(TVX_SSE2)
// One lane width's operations; a mask holds a bit per byte.
template <typename Unit>
struct Lanes;
template <>
struct Lanes<unsigned char> {
    static __m128i splat(int v) noexcept { return _mm_set1_epi8(static_cast<char>(v)); }
    static __m128i eq(__m128i a, __m128i b) noexcept { return _mm_cmpeq_epi8(a, b); }
    static __m128i add(__m128i a, __m128i b) noexcept { return _mm_add_epi8(a, b); }
    static __m128i less(__m128i a, __m128i b) noexcept { return _mm_cmplt_epi8(a, b); }
    static constexpr int kSignBit = 0x80;
};
template <>
struct Lanes<char16_t> {
    static __m128i splat(int v) noexcept { return _mm_set1_epi16(static_cast<short>(v)); }
    static __m128i eq(__m128i a, __m128i b) noexcept { return _mm_cmpeq_epi16(a, b); }
    static __m128i add(__m128i a, __m128i b) noexcept { return _mm_add_epi16(a, b); }
    static __m128i less(__m128i a, __m128i b) noexcept { return _mm_cmplt_epi16(a, b); }
    static constexpr int kSignBit = 0x8000;
};

// 0x20 in each lane holding a letter from lo to lo + 25: moved to the
// bottom of the signed range, those letters alone are below its 27th value.
template <typename Unit>
__attribute__((always_inline)) inline __m128i case_bit(__m128i v, int lo) noexcept
{
    using L = Lanes<Unit>;
    __m128i moved = L::add(v, L::splat(L::kSignBit - lo));
    return _mm_and_si128(L::less(moved, L::splat(L::kSignBit + 26)), L::splat(0x20));
}

// The vector operands of p for lanes of Unit.
template <typename Unit>
TVX_VECTOR_STEP const auto &lanes_of(const PairFolds &p) noexcept
{
    if constexpr (sizeof(Unit) == 1)
        return p.narrow;
    else
        return p.wide;
}

// 0x20 in each lane of x that the pairs fold: (x & ~0x20) in either range
// and neither hole. Each operand is read from p, 16 bytes of its 32.
template <typename Unit>
TVX_VECTOR_STEP __m128i pair_bit(__m128i x, const PairFolds &p) noexcept
{
    using L = Lanes<Unit>;
    const auto &c = lanes_of<Unit>(p);
    auto at = [](const auto &lanes) { return _mm_load_si128(reinterpret_cast<const __m128i *>(lanes)); };
    __m128i u = _mm_and_si128(x, at(c.mask));
    __m128i in = _mm_or_si128(L::less(L::add(u, at(c.shift1)), at(c.bound1)),
                              L::less(L::add(u, at(c.shift2)), at(c.bound2)));
    __m128i hole = _mm_or_si128(L::eq(u, at(c.hole1)), L::eq(u, at(c.hole2)));
    return _mm_and_si128(_mm_andnot_si128(hole, in), at(c.bit));
}

// All ones in the lanes of the 16 bytes from a and b where the comparison
// goes on. x alone is folded: the case bit may differ only where x, in
// either case, is a letter (or one of a pair).
template <Fold F, bool Terminated, typename Unit>
__attribute__((always_inline)) inline __m128i block_goes_on(const Unit *a, const Unit *b, const PairFolds *p) noexcept
{
    using L = Lanes<Unit>;
    __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i *>(a));
    __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i *>(b));
    __m128i bit = F == Fold::ascii ? case_bit<Unit>(_mm_or_si128(x, L::splat(0x20)), 'a') : pair_bit<Unit>(x, *p);
    __m128i go = L::eq(_mm_andnot_si128(bit, _mm_xor_si128(x, y)), _mm_setzero_si128());
    if (Terminated)
        go = _mm_andnot_si128(L::eq(x, _mm_setzero_si128()), go);
    return go;
}

// A bit per byte of the 16 bytes from a and b where the comparison stops.
template <Fold F, bool Terminated, typename Unit>
__attribute__((always_inline)) inline unsigned block_stops(const Unit *a, const Unit *b, const PairFolds *p) noexcept
{
    return ~static_cast<unsigned>(_mm_movemask_epi8(block_goes_on<F, Terminated>(a, b, p))) & 0xFFFF;
}

// Whole 16-byte blocks from p that p's page holds.
inline std::size_t blocks_in_page(const void *p) noexcept { return page_room(p) / 16; }

template <typename Unit>
inline std::size_t unit_of(unsigned byte_mask) noexcept
{
    return static_cast<unsigned>(__builtin_ctz(byte_mask)) / sizeof(Unit);
}

// first_stop_plain a block at a time, for any length. Counted buffers (not
// Terminated) are read within their n units only; strings in blocks that
// may reach past the terminator or past n, but only where both pages hold
// the whole block, with the units one by one across a page's end.
template <Fold F, bool Terminated, typename Unit>
std::size_t scan_sse2(const Unit *a, const Unit *b, std::size_t n, const PairFolds *p) noexcept
{
    constexpr std::size_t units = 16 / sizeof(Unit);
    std::size_t i = 0;
    if constexpr (Terminated) {
        for (;;) {
            std::size_t in_a = blocks_in_page(a + i), in_b = blocks_in_page(b + i);
            std::size_t k = in_a < in_b ? in_a : in_b;
            for (; k >= 2 && i < n; k -= 2, i += 2 * units) {  // two blocks, one test
                __m128i go0 = block_goes_on<F, true>(a + i, b + i, p);
                __m128i go1 = block_goes_on<F, true>(a + i + units, b + i + units, p);
                if (_mm_movemask_epi8(_mm_and_si128(go0, go1)) != 0xFFFF) {
                    unsigned m = ~(static_cast<unsigned>(_mm_movemask_epi8(go0)) |
                                   static_cast<unsigned>(_mm_movemask_epi8(go1)) << 16);
                    std::size_t at = i + unit_of<Unit>(m);
                    return at < n ? at : n;
                }
            }
            for (; k && i < n; --k, i += units)
                if (unsigned m = block_stops<F, true>(a + i, b + i, p)) {
                    std::size_t at = i + unit_of<Unit>(m);
                    return at < n ? at : n;
                }
            if (i >= n)
                return n;
            std::size_t step = n - i < units ? n - i : units;
            if (std::size_t k = first_stop_plain<F, true>(a + i, b + i, step, p); k < step)
                return i + k;
            i += step;
        }
    } else {
        for (; n - i >= units; i += units)
            if (unsigned m = block_stops<F, false>(a + i, b + i, p))
                return i + unit_of<Unit>(m);
        if (i == n || n < units)
            return i + first_stop_plain<F, false>(a + i, b + i, n - i, p);
        // The last block ends at n, over units already found alike.
        unsigned m = block_stops<F, false>(a + n - units, b + n - units, p);
        return m ? n - units + unit_of<Unit>(m) : n;
    }
}

#endif

// The first 32 bytes of a comparison folding as "C" does, read at once where
// both pages hold them, as they do for most short strings: a bit per byte
// where the comparison stops (none: all 32 go on), or not read at all. For
// bytes, where the level's Blocks say kHeadOrders, also a bit per byte
// where the first string's folded byte is at least (ge) and at most (le)
// the second's, so that the stop needs no second read.
struct Head {
    unsigned stops, ge, le;
    bool read;
};

// Whether both pages hold the 32 bytes from a and b.
inline bool head_fits(const void *a, const void *b) noexcept
{
    // Adding 31 carries into the page number exactly where the last byte
    // lies in the next page.
    auto x = reinterpret_cast<std::uintptr_t>(a), y = reinterpret_cast<std::uintptr_t>(b);
    return (((x + 31) ^ x) | ((y + 31) ^ y)) < kPage;
}

#if defined(TVX_SSE2)
// The stops alone: the order at a stop costs less read again than built for
// every byte here (ordered false).
template <bool Terminated, typename Unit>
__attribute__((always_inline)) inline Head head_sse2(const Unit *a, const Unit *b) noexcept
{
    if (!head_fits(a, b)) [[unlikely]]
        return {0, 0, 0, false};
    constexpr std::size_t units = 16 / sizeof(Unit);
    unsigned go = static_cast<unsigned>(_mm_movemask_epi8(block_goes_on<Fold::ascii, Terminated>(a, b, nullptr))) |
                  static_cast<unsigned>(_mm_movemask_epi8(
                      block_goes_on<Fold::ascii, Terminated>(a + units, b + units, nullptr)))
                      << 16;
    return {~go, 0, 0, true};
}
#endif

// The stop within the first two blocks, read at once where both pages hold
// them, as they do for most short strings: true with i the stop (at most
// n); false with i the units seen alike (none where the blocks were not
// read) for a longer scan to go on from.
template <Fold F, bool Terminated, typename Unit>
__attribute__((always_inline)) inline bool head_stop(const Unit *a, const Unit *b, std::size_t n, std::size_t &i,
                                                     const PairFolds *p) noexcept
{
    i = 0;
    if (n == 0)  // nothing may be read
        return true;
#if defined(TVX_SSE2)
    constexpr std::size_t units = 16 / sizeof(Unit);
    if (!within_page(a, 32) || !within_page(b, 32))  // units past n never decide
        return false;
    __m128i go0 = block_goes_on<F, Terminated>(a, b, p), go1 = block_goes_on<F, Terminated>(a + units, b + units, p);
    if (unsigned m =
            ~(static_cast<unsigned>(_mm_movemask_epi8(go0)) | static_cast<unsigned>(_mm_movemask_epi8(go1)) << 16)) {
        std::size_t at = unit_of<Unit>(m);
        i = at < n ? at : n;
        return true;
    }
    i = 2 * units < n ? 2 * units : n;
    return i == n;
#else
    (void)a, (void)b, (void)p;
    return false;
#endif
}

// first_stop_plain a block at a time: the first two blocks inline, then
// scan(a, b, n, p), a level's long scan, for what they leave open.
template <Fold F, bool Terminated, typename Unit, typename Scan>
TVX_VECTOR_STEP std::size_t first_stop(const Unit *a, const Unit *b, std::size_t n, const PairFolds *p,
                                       Scan scan) noexcept
{
    std::size_t i;
    if (head_stop<F, Terminated>(a, b, n, i, p))
        return i;
    return i + scan(a + i, b + i, n - i, p);
}

// A level's blocks, as the case-blind forms take them (case_forms.h): the
// head folding as "C" does, the first stop in the head by either fold, and
// the long scan. The plain level reads no head and scans with the plain
// loop,
struct PlainBlocks {
    static constexpr bool kBlocks = false, kHeadOrders = false;
    template <bool Terminated, typename Unit>
    static Head head(const Unit *, const Unit *) noexcept
    {
        return {0, 0, 0, false};
    }
    template <Fold F, bool Terminated, typename Unit>
    static bool head_stop(const Unit *, const Unit *, std::size_t n, std::size_t &i, const PairFolds *) noexcept
    {
        i = 0;
        return n == 0;
    }
    template <Fold F, bool Terminated, typename Unit>
    static std::size_t scan(const Unit *a, const Unit *b, std::size_t n, const PairFolds *p) noexcept
    {
        return first_stop_plain<F, Terminated>(a, b, n, p);
    }
};

#if defined(TVX_SSE2)
// SSE2 its 16-byte blocks.
struct Sse2Blocks {
    static constexpr bool kBlocks = true, kHeadOrders = false;
    template <bool Terminated, typename Unit>
    static TVX_VECTOR_STEP Head head(const Unit *a, const Unit *b) noexcept
    {
        return head_sse2<Terminated>(a, b);
    }
    template <Fold F, bool Terminated, typename Unit>
    static TVX_VECTOR_STEP bool head_stop(const Unit *a, const Unit *b, std::size_t n, std::size_t &i,
                                          const PairFolds *p) noexcept
    {
        return ascii::head_stop<F, Terminated>(a, b, n, i, p);
    }
    template <Fold F, bool Terminated, typename Unit>
    static std::size_t scan(const Unit *a, const Unit *b, std::size_t n, const PairFolds *p) noexcept
    {
        return scan_sse2<F, Terminated>(a, b, n, p);
    }
};
#endif

// Changes the case of n units in place, whole blocks first.
template <typename Unit>
void map(Unit *s, std::size_t n, bool upper) noexcept
{
    const int from = upper ? 'a' : 'A';
    std::size_t i = 0;
#if defined(TVX_SSE2)
    for (constexpr std::size_t units = 16 / sizeof(Unit); n - i >= units; i += units) {
        auto *p = reinterpret_cast<__m128i *>(s + i);
        __m128i v = _mm_loadu_si128(p);
        _mm_storeu_si128(p, _mm_xor_si128(v, case_bit<Unit>(v, from)));
    }
#endif
    for (; i < n; ++i)
        if (Unit u = read_unit(s + i); static_cast<Unit>(u - from) <= 25)
            write_unit(s + i, static_cast<Unit>(u ^ 0x20));
}

}  // namespace tvx::ascii
