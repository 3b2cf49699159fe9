// SPDX-License-Identifier: MIT
// The lengths of two counted wide strings at once, for their collation:
// both are read side by side a block at a time, no block reaching into a
// page the plain loops would not read.
#pragma once

#include "kernels/vector_policy.h"
#include "kernels/wide.h"

#include <algorithm>
#include <cstddef>

#if defined(TVX_SSE2)
#include <emmintrin.h>
#endif

namespace tvx {

#if defined(TVX_SSE2)
// The ends of 16 units from s, readable in its page: two mask bits a unit.
inline unsigned ends16(const char16_t *s) noexcept
{
    const __m128i zero = _mm_setzero_si128();
    auto ends = [zero](const char16_t *p) {
        return static_cast<unsigned>(
            _mm_movemask_epi8(_mm_cmpeq_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i *>(p)), zero)));
    };
    return ends(s) | ends(s + 8) << 16;
}
#endif

// The lengths of a and b, each at most max units, of short text, the most
// common, in one look at 16 units of each; false where that cannot tell.
inline bool short_lengths(const char16_t *a, const char16_t *b, std::size_t max, std::size_t &na,
                          std::size_t &nb) noexcept
{
#if defined(TVX_SSE2)
    if (!within_page(a, 32) || !within_page(b, 32))
        return false;
    unsigned in = max >= 16 ? ~0u : (1u << 2 * max) - 1;
    unsigned za = ends16(a) & in, zb = ends16(b) & in;
    if ((za == 0 || zb == 0) && max > 16)
        return false;
    na = za ? static_cast<unsigned>(__builtin_ctz(za)) / 2 : max;
    nb = zb ? static_cast<unsigned>(__builtin_ctz(zb)) / 2 : max;
    return true;
#else
    (void)a, (void)b, (void)max, (void)na, (void)nb;
    return false;
#endif
}

// The lengths of a and b, each at most max units, side by side a block at
// a time while the blocks of both lie in their pages; beyond, each as
// wk::wnlen reads it.
inline void wide_lengths(const char16_t *a, const char16_t *b, std::size_t max, std::size_t &na,
                         std::size_t &nb) noexcept
{
    std::size_t n = 0;
#if defined(TVX_SSE2)
    const __m128i zero = _mm_setzero_si128();
    auto ends = [zero](const char16_t *s) {
        return _mm_cmpeq_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i *>(s)), zero);
    };
    // Blocks of 8 units that lie in both pages from n on.
    for (std::size_t blocks; n < max && (blocks = std::min(page_room(a + n), page_room(b + n)) / 16) > 0;) {
        for (; blocks > 0; --blocks, n += 8) {
            __m128i za = ends(a + n), zb = ends(b + n);
            unsigned in = max - n >= 8 ? 0xFFFF : (1u << 2 * (max - n)) - 1;  // two mask bits a unit
            if ((static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(za, zb))) & in) != 0 || in != 0xFFFF) {
                // Each ends here, at max, or goes on alone.
                auto end = [n, in, max](__m128i z, const char16_t *s) {
                    unsigned at = static_cast<unsigned>(_mm_movemask_epi8(z)) & in;
                    return at          ? n + static_cast<unsigned>(__builtin_ctz(at)) / 2
                        : in != 0xFFFF ? max
                                       : n + 8 + wk::wnlen(s + n + 8, max - n - 8);
                };
                na = end(za, a);
                nb = end(zb, b);
                return;
            }
        }
    }
#endif
    na = n + wk::wnlen(a + n, max - n);
    nb = n + wk::wnlen(b + n, max - n);
}

}  // namespace tvx
