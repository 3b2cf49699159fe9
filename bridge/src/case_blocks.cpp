// The long scans of the case-blind comparisons: 32-byte blocks, two at a
// time, where the CPU has AVX2, else the 16-byte blocks of ascii_blocks.h.
#include "ascii_blocks.h"

#if defined(TVX_SSE2)
#if defined(__x86_64__) || defined(__i386__)
#define TVX_CASE_AVX2 1
#include <immintrin.h>
#endif

namespace tvx::ascii {
namespace {

#if defined(TVX_CASE_AVX2)
#define TVX_AVX2 __attribute__((target("avx2"), always_inline)) inline

template <typename Unit>
struct Wide;
template <>
struct Wide<unsigned char> {
    static TVX_AVX2 __m256i splat(int v) noexcept { return _mm256_set1_epi8(static_cast<char>(v)); }
    static TVX_AVX2 __m256i eq(__m256i a, __m256i b) noexcept { return _mm256_cmpeq_epi8(a, b); }
    static TVX_AVX2 __m256i add(__m256i a, __m256i b) noexcept { return _mm256_add_epi8(a, b); }
    static TVX_AVX2 __m256i less(__m256i a, __m256i b) noexcept { return _mm256_cmpgt_epi8(b, a); }
    static constexpr int kSignBit = 0x80;
};
template <>
struct Wide<char16_t> {
    static TVX_AVX2 __m256i splat(int v) noexcept { return _mm256_set1_epi16(static_cast<short>(v)); }
    static TVX_AVX2 __m256i eq(__m256i a, __m256i b) noexcept { return _mm256_cmpeq_epi16(a, b); }
    static TVX_AVX2 __m256i add(__m256i a, __m256i b) noexcept { return _mm256_add_epi16(a, b); }
    static TVX_AVX2 __m256i less(__m256i a, __m256i b) noexcept { return _mm256_cmpgt_epi16(b, a); }
    static constexpr int kSignBit = 0x8000;
};

template <typename Unit>
TVX_AVX2 __m256i lower32(__m256i v) noexcept
{
    using L = Wide<Unit>;
    __m256i moved = L::add(v, L::splat(L::kSignBit - 'A'));
    return _mm256_or_si256(v, _mm256_and_si256(L::less(moved, L::splat(L::kSignBit + 26)), L::splat(0x20)));
}

// All ones in the lanes of the 32 bytes from a and b where the comparison
// goes on, as block_goes_on.
template <Fold F, bool Terminated, typename Unit>
TVX_AVX2 __m256i goes_on32(const Unit *a, const Unit *b) noexcept
{
    using L = Wide<Unit>;
    __m256i x = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(a));
    __m256i y = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(b));
    __m256i go = F == Fold::none ? L::eq(x, y) : L::eq(lower32<Unit>(x), lower32<Unit>(y));
    if (Terminated)
        go = _mm256_andnot_si256(L::eq(x, _mm256_setzero_si256()), go);
    return go;
}

template <Fold F, bool Terminated, typename Unit>
TVX_AVX2 unsigned stops32(const Unit *a, const Unit *b) noexcept
{
    return ~static_cast<unsigned>(_mm256_movemask_epi8(goes_on32<F, Terminated>(a, b)));
}

// scan_sse2 in 32-byte blocks. Where a block would cross the end of either
// page, the block is read back from its start, to end within both pages,
// over units already found alike (or, at the very start, units are taken
// one by one).
template <Fold F, bool Terminated, typename Unit>
__attribute__((target("avx2"))) std::size_t scan_avx2(const Unit *a, const Unit *b, std::size_t n) noexcept
{
    constexpr std::size_t units = 32 / sizeof(Unit);
    std::size_t i = 0;
    if constexpr (Terminated) {
        for (;;) {
            std::uintptr_t ra = page_room(a + i), rb = page_room(b + i), room = ra < rb ? ra : rb;
            for (std::size_t k = room / 64; k && i < n; --k, i += 2 * units) {
                __m256i go0 = goes_on32<F, true>(a + i, b + i), go1 = goes_on32<F, true>(a + i + units, b + i + units);
                if (static_cast<unsigned>(_mm256_movemask_epi8(_mm256_and_si256(go0, go1))) != ~0u) {
                    unsigned m0 = ~static_cast<unsigned>(_mm256_movemask_epi8(go0));
                    std::size_t at = m0 ? i + unit_of<Unit>(m0)
                                        : i + units + unit_of<Unit>(~static_cast<unsigned>(_mm256_movemask_epi8(go1)));
                    return at < n ? at : n;
                }
            }
            if (i >= n)
                return n;
            room = page_room(a + i) < page_room(b + i) ? page_room(a + i) : page_room(b + i);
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
        for (; n - i >= 2 * units; i += 2 * units) {
            __m256i go0 = goes_on32<F, false>(a + i, b + i), go1 = goes_on32<F, false>(a + i + units, b + i + units);
            if (static_cast<unsigned>(_mm256_movemask_epi8(_mm256_and_si256(go0, go1))) != ~0u) {
                unsigned m0 = ~static_cast<unsigned>(_mm256_movemask_epi8(go0));
                return m0 ? i + unit_of<Unit>(m0)
                          : i + units + unit_of<Unit>(~static_cast<unsigned>(_mm256_movemask_epi8(go1)));
            }
        }
        if (n - i >= units) {
            if (unsigned m = stops32<F, false>(a + i, b + i))
                return i + unit_of<Unit>(m);
            i += units;
        }
        if (i == n || n < units)
            return i + scan_sse2<F, false>(a + i, b + i, n - i);
        // The last block ends at n, over units already found alike.
        unsigned m = stops32<F, false>(a + n - units, b + n - units);
        return m ? n - units + unit_of<Unit>(m) : n;
    }
}

bool has_avx2() noexcept
{
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2");
}
#endif

}  // namespace

template <Fold F, bool Terminated, typename Unit>
std::size_t scan_long(const Unit *a, const Unit *b, std::size_t n) noexcept
{
#if defined(TVX_CASE_AVX2)
    static const bool avx2 = has_avx2();
    if (avx2)
        return scan_avx2<F, Terminated>(a, b, n);
#endif
    return scan_sse2<F, Terminated>(a, b, n);
}

#define TVX_SCAN_LONG(F, T)                                                                                 \
    template std::size_t scan_long<F, T, unsigned char>(const unsigned char *, const unsigned char *, std::size_t) noexcept; \
    template std::size_t scan_long<F, T, char16_t>(const char16_t *, const char16_t *, std::size_t) noexcept;
TVX_SCAN_LONG(Fold::none, false)
TVX_SCAN_LONG(Fold::none, true)
TVX_SCAN_LONG(Fold::ascii, false)
TVX_SCAN_LONG(Fold::ascii, true)

}  // namespace tvx::ascii
#endif
