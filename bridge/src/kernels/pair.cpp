// SPDX-License-Identifier: MIT
// find_pair, the candidate filter of the wide substring search. The SSE2
// form must give what find_pair_plain gives, and reads aligned 16-byte
// blocks only, each holding a unit of the string: no page the plain loop
// would not read.
#include "kernels/pair.h"

#include "unit_access.h"
#include "kernels/vector_policy.h"

#include <cstdint>

#if defined(TVX_SSE2)
#include <emmintrin.h>
#endif

namespace tvx {
namespace {

const char16_t *find_pair_plain(const char16_t *s, char16_t a, char16_t b) noexcept
{
    for (;; ++s) {
        char16_t u = read_unit(s);
        if (u == 0)
            return nullptr;
        if (u == a && read_unit(s + 1) == b)  // s[1] exists: s[0] is not the terminator
            return s;
    }
}

#if defined(TVX_SSE2)
// One bit pair per unit of v equal to c.
inline unsigned lanes(__m128i v, __m128i c) noexcept
{
    return static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi16(v, c)));
}

// Aligned 16-byte loads only: each holds a unit of the string, so none
// touches a page the plain loop would not.
const char16_t *find_pair_sse2(const char16_t *s, char16_t a, char16_t b) noexcept
{
    const __m128i va = _mm_set1_epi16(static_cast<short>(a)), vb = _mm_set1_epi16(static_cast<short>(b));
    const __m128i zero = _mm_setzero_si128();
    auto p = reinterpret_cast<const char16_t *>(reinterpret_cast<uintptr_t>(s) & ~uintptr_t{15});
    unsigned head = 0xFFFFu << (reinterpret_cast<uintptr_t>(s) & 15);  // lanes at or after s
    __m128i v = _mm_load_si128(reinterpret_cast<const __m128i *>(p));
    for (;; p += 8, head = 0xFFFF) {
        unsigned at_a = lanes(v, va) & head, end = lanes(v, zero) & head, at_b = lanes(v, vb);
        if (end) {
            unsigned hit = at_a & (at_b >> 2) & ((end & -end) - 1);
            return hit ? p + __builtin_ctz(hit) / 2 : nullptr;
        }
        __m128i next = _mm_load_si128(reinterpret_cast<const __m128i *>(p + 8));
        unsigned hit = at_a & ((at_b >> 2) | (lanes(next, vb) << 14));
        if (hit)
            return p + __builtin_ctz(hit) / 2;
        v = next;
    }
}
#endif

}  // namespace

const char16_t *find_pair(const char16_t *s, char16_t a, char16_t b) noexcept
{
#if defined(TVX_SSE2)
    if ((reinterpret_cast<uintptr_t>(s) & 1) == 0)
        return find_pair_sse2(s, a, b);
#endif
    return find_pair_plain(s, a, b);
}

}  // namespace tvx
