// Comparison and case change of byte and 16-bit unit strings a 16-byte
// block at a time, with the plain loops that define them. The comparisons
// fold in the "C" way (only the 26 ASCII letters have case), or not at all:
// the callers outside "C" find the first unit that differs and fold there.
#pragma once

#include "unit_access.h"
#include "vector_policy.h"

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

// Where a comparison of units x of the first string and y of the second
// stops: they differ (after folding, with Fold), or x is the terminator
// (with Terminated).
template <bool Fold, bool Terminated, typename Unit>
inline bool stops(Unit x, Unit y) noexcept
{
    return (Fold ? fold(x) != fold(y) : x != y) || (Terminated && x == 0);
}

// The first i < n at which stops(a[i], b[i]), or n: the plain loop.
template <bool Fold, bool Terminated, typename Unit>
std::size_t first_stop_plain(const Unit *a, const Unit *b, std::size_t n) noexcept
{
    std::size_t i = 0;
    while (i < n && !stops<Fold, Terminated>(read_unit(a + i), read_unit(b + i)))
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

// A bit per byte of the 16 bytes from a and b where the comparison stops.
template <bool Fold, bool Terminated, typename Unit>
__attribute__((always_inline)) inline unsigned block_stops(const Unit *a, const Unit *b) noexcept
{
    using L = Lanes<Unit>;
    __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i *>(a));
    __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i *>(b));
    __m128i go = Fold ? L::eq(_mm_or_si128(x, case_bit<Unit>(x, 'A')), _mm_or_si128(y, case_bit<Unit>(y, 'A')))
                      : L::eq(x, y);
    if (Terminated)
        go = _mm_andnot_si128(L::eq(x, _mm_setzero_si128()), go);
    return ~static_cast<unsigned>(_mm_movemask_epi8(go)) & 0xFFFF;
}

// Whole 16-byte blocks from p that p's page holds.
inline std::size_t blocks_in_page(const void *p) noexcept
{
    return (kPage - (reinterpret_cast<std::uintptr_t>(p) & (kPage - 1))) / 16;
}
#endif

// first_stop_plain, a block at a time. Counted buffers (not Terminated) are
// read within their n units only; strings in blocks that may reach past the
// terminator or past n, but only where both pages hold the whole block,
// with the units one by one across a page's end.
template <bool Fold, bool Terminated, typename Unit>
std::size_t first_stop(const Unit *a, const Unit *b, std::size_t n) noexcept
{
#if defined(TVX_SSE2)
    constexpr std::size_t units = 16 / sizeof(Unit);
    std::size_t i = 0;
    if constexpr (Terminated) {
        for (;;) {
            std::size_t in_a = blocks_in_page(a + i), in_b = blocks_in_page(b + i);
            for (std::size_t k = in_a < in_b ? in_a : in_b; k && i < n; --k, i += units)
                if (unsigned m = block_stops<Fold, true>(a + i, b + i)) {
                    std::size_t at = i + static_cast<unsigned>(__builtin_ctz(m)) / sizeof(Unit);
                    return at < n ? at : n;
                }
            if (i >= n)
                return n;
            std::size_t step = n - i < units ? n - i : units;
            if (std::size_t k = first_stop_plain<Fold, true>(a + i, b + i, step); k < step)
                return i + k;
            i += step;
        }
    } else {
        for (; n - i >= units; i += units)
            if (unsigned m = block_stops<Fold, false>(a + i, b + i))
                return i + static_cast<unsigned>(__builtin_ctz(m)) / sizeof(Unit);
        if (i == n || n < units)
            return i + first_stop_plain<Fold, false>(a + i, b + i, n - i);
        // The last block ends at n, over units already found alike.
        unsigned m = block_stops<Fold, false>(a + n - units, b + n - units);
        return m ? n - units + static_cast<unsigned>(__builtin_ctz(m)) / sizeof(Unit) : n;
    }
#else
    return first_stop_plain<Fold, Terminated>(a, b, n);
#endif
}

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
