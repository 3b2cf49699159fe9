// SPDX-License-Identifier: MIT
// The long scans of the case-blind comparisons: 32-byte blocks, four at a
// time, where the CPU has AVX2, else the 16-byte blocks of ascii_blocks.h.
#include "kernels/ascii_blocks.h"

#if defined(TVX_SSE2)

namespace tvx::ascii {
namespace {

#if defined(TVX_CASE_AVX2)
// The first stop in the four blocks from a and b, in units; four blocks of
// units where there is none.
template <Fold F, bool Terminated, typename Unit>
TVX_AVX2_INLINE std::size_t quad_stop(const Unit *a, const Unit *b) noexcept
{
    using L = Wide<Unit>;
    constexpr std::size_t units = 32 / sizeof(Unit);
    __m256i x[4], d[4];
    for (int k = 0; k < 4; ++k) {
        x[k] = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(a + k * units));
        d[k] = differ32<F, Unit>(x[k], _mm256_loadu_si256(reinterpret_cast<const __m256i *>(b + k * units)));
    }
    // One test for the four: a lane that differs in any, or ends in any.
    __m256i go =
        L::eq(_mm256_or_si256(_mm256_or_si256(d[0], d[1]), _mm256_or_si256(d[2], d[3])), _mm256_setzero_si256());
    if (Terminated)
        go = L::min(go, L::min(L::min(x[0], x[1]), L::min(x[2], x[3])));
    if (!zero_lanes32<Unit>(go)) [[likely]]
        return 4 * units;
    for (int k = 0;; ++k) {
        __m256i alike = L::eq(d[k], _mm256_setzero_si256());
        if (unsigned m = zero_lanes32<Unit>(Terminated ? L::min(alike, x[k]) : alike))
            return k * units + unit_of<Unit>(m);
    }
}

// Units from a to its next 32-byte boundary, past a first block found
// alike: a whole block where a is aligned or at an odd address.
template <typename Unit>
std::size_t to_boundary(const Unit *a) noexcept
{
    std::size_t bytes = 32 - (reinterpret_cast<std::uintptr_t>(a) & 31);
    return bytes % sizeof(Unit) ? 32 / sizeof(Unit) : bytes / sizeof(Unit);
}

// scan_sse2 in 32-byte blocks, four at a time, those of a from a 32-byte
// boundary on, past a first block read as it lies, so that they never
// straddle two cache lines. Where the blocks would cross the end of either
// page, they are read back from their start, to end within both pages,
// over units already found alike (or, near the very start, a block at a
// time or units one by one).
template <Fold F, bool Terminated, typename Unit>
__attribute__((target("avx2"))) std::size_t scan_avx2(const Unit *a, const Unit *b, std::size_t n) noexcept
{
    constexpr std::size_t units = 32 / sizeof(Unit);
    auto room_at = [a, b](std::size_t i) {
        std::uintptr_t ra = page_room(a + i), rb = page_room(b + i);
        return ra < rb ? ra : rb;
    };
    std::size_t i = 0;
    if constexpr (Terminated) {
        if (room_at(0) >= 32) {
            if (unsigned m = stops32<F, true>(a, b)) {
                std::size_t at = unit_of<Unit>(m);
                return at < n ? at : n;
            }
            i = to_boundary(a);
            if (i >= n)
                return n;
        }
        for (;;) {
            for (std::size_t k = room_at(i) / 128; k && i < n; --k, i += 4 * units)
                if (std::size_t at = quad_stop<F, true>(a + i, b + i); at < 4 * units)
                    return i + at < n ? i + at : n;
            if (i >= n)
                return n;
            // Four blocks that end where the nearer page does, over units
            // already found alike: back = 128 - room bytes before a + i,
            // rounded up to whole units.
            std::uintptr_t room = room_at(i);
            if (std::size_t back = (128 - room + sizeof(Unit) - 1) / sizeof(Unit); back <= i && back < 4 * units) {
                if (std::size_t at = quad_stop<F, true>(a + i - back, b + i - back); at < 4 * units)
                    return i - back + at < n ? i - back + at : n;
                i += 4 * units - back;
                continue;
            }
            if (room >= 32) {
                if (unsigned m = stops32<F, true>(a + i, b + i)) {
                    std::size_t at = i + unit_of<Unit>(m);
                    return at < n ? at : n;
                }
                i += units;
                continue;
            }
            // The block ends where the nearer page does: back = 32 - room
            // bytes before a + i, rounded up to whole units.
            // A unit that itself straddles the page's end leaves no block
            // to read: it and the next few go one by one.
            std::size_t back = (32 - room + sizeof(Unit) - 1) / sizeof(Unit);
            if (back > i || back >= units) {
                std::size_t step = n - i < units ? n - i : units;
                if (std::size_t k = first_stop_plain<F, true>(a + i, b + i, step); k < step)
                    return i + k;
                i += step;
                continue;
            }
            if (unsigned m = stops32<F, true>(a + i - back, b + i - back) >> (back * sizeof(Unit))) {
                std::size_t at = i + unit_of<Unit>(m);
                return at < n ? at : n;
            }
            i += units - back;
        }
    } else {
        if (n < units)
            return scan_sse2<F, false>(a, b, n);
        if (unsigned m = stops32<F, false>(a, b))
            return unit_of<Unit>(m);
        for (i = to_boundary(a); n - i >= 4 * units; i += 4 * units)
            if (std::size_t at = quad_stop<F, false>(a + i, b + i); at < 4 * units)
                return i + at;
        for (; n - i >= units; i += units)
            if (unsigned m = stops32<F, false>(a + i, b + i))
                return i + unit_of<Unit>(m);
        if (i == n)
            return n;
        // The last block ends at n, over units already found alike.
        unsigned m = stops32<F, false>(a + n - units, b + n - units);
        return m ? n - units + unit_of<Unit>(m) : n;
    }
}
#endif

}  // namespace

#if defined(TVX_CASE_AVX2)
constexpr FoldConstants kFold32 = [] {
    FoldConstants k{};
    for (int i = 0; i < 32; ++i) {
        k.shift8[i] = 0x80 - 'A';
        k.bound8[i] = 0x80 + 26;
        k.bit8[i] = 0x20;
        k.small_shift8[i] = 0x80 - 'a';
    }
    for (int i = 0; i < 16; ++i) {
        k.shift16[i] = 0x8000 - 'A';
        k.bound16[i] = 0x8000 + 26;
        k.bit16[i] = 0x20;
        k.small_shift16[i] = 0x8000 - 'a';
    }
    return k;
}();

bool cpu_has_avx2() noexcept
{
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2");
}
#endif

template <Fold F, bool Terminated, typename Unit>
std::size_t scan_long(const Unit *a, const Unit *b, std::size_t n) noexcept
{
#if defined(TVX_CASE_AVX2)
    static const bool avx2 = cpu_has_avx2();
    if (avx2)
        return scan_avx2<F, Terminated>(a, b, n);
#endif
    return scan_sse2<F, Terminated>(a, b, n);
}

#define TVX_SCAN_LONG(F, T)                                                                           \
    template std::size_t scan_long<F, T, unsigned char>(const unsigned char *, const unsigned char *, \
                                                        std::size_t) noexcept;                        \
    template std::size_t scan_long<F, T, char16_t>(const char16_t *, const char16_t *, std::size_t) noexcept;
TVX_SCAN_LONG(Fold::none, false)
TVX_SCAN_LONG(Fold::none, true)
TVX_SCAN_LONG(Fold::ascii, false)
TVX_SCAN_LONG(Fold::ascii, true)

}  // namespace tvx::ascii
#endif
