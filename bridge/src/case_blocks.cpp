// The long scans of the case-blind comparisons: 32-byte blocks, two at a
// time, where the CPU has AVX2, else the 16-byte blocks of ascii_blocks.h.
#include "ascii_blocks.h"

#if defined(TVX_SSE2)

namespace tvx::ascii {
namespace {

#if defined(TVX_CASE_AVX2)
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

#endif

}  // namespace

#if defined(TVX_CASE_AVX2)
constexpr FoldConstants kFold32 = [] {
    FoldConstants k{};
    for (int i = 0; i < 32; ++i) {
        k.shift8[i] = 0x80 - 'A';
        k.bound8[i] = 0x80 + 26;
        k.bit8[i] = 0x20;
    }
    for (int i = 0; i < 16; ++i) {
        k.shift16[i] = 0x8000 - 'A';
        k.bound16[i] = 0x8000 + 26;
        k.bit16[i] = 0x20;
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
