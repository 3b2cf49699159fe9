// SPDX-License-Identifier: MIT
// Strcmp and Strncmp with exact -1, 0 or 1. Their heads must give what a
// byte loop gives; they read 32 bytes of each string at once only where both
// lie within their pages, the C library the rest.
#include "internal.h"
#include "kernels/vector_policy.h"

#include <cstring>

#if defined(TVX_SSE2)
#include <emmintrin.h>
#endif

using tvx::sign;
using Bytes = const unsigned char *;

// The C library's comparisons as -1, 0 or 1; out of line, so that the
// exports' inline paths need no frame.
[[gnu::noinline]] static int32_t strcmp_sign(const char *a, const char *b) noexcept { return sign(std::strcmp(a, b)); }
[[gnu::noinline]] static int32_t strncmp_sign(const char *a, const char *b, std::size_t n) noexcept
{
    return sign(std::strncmp(a, b, n));
}

#if defined(TVX_SSE2)
namespace {

// -1, 0 or 1 as the bytes at the stop i of a and b order them.
int32_t order_at(Bytes a, Bytes b, std::size_t i) noexcept { return (a[i] > b[i]) - (a[i] < b[i]); }

constexpr std::size_t kHead = 32;

// Whether kHead bytes from a and from b stay in their pages; the offsets
// taken together are at least either, so this errs only to the safe side.
bool heads_readable(Bytes a, Bytes b) noexcept
{
    return ((reinterpret_cast<std::uintptr_t>(a) | reinterpret_cast<std::uintptr_t>(b)) & (tvx::kPage - 1)) <=
           tvx::kPage - kHead;
}

// Bit i set for each i < kHead where a comparison stops: the bytes differ,
// or a's is the terminator. Where they are equal a's byte stands, where they
// differ 0, so one test for 0 finds both.
unsigned head_stops(Bytes a, Bytes b) noexcept
{
    const __m128i zero = _mm_setzero_si128();
    unsigned stops = 0;
    for (int k = 0; k < 2; ++k) {
        __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i *>(a + 16 * k));
        __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i *>(b + 16 * k));
        __m128i kept = _mm_min_epu8(x, _mm_cmpeq_epi8(x, y));
        stops |= static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(kept, zero))) << (16 * k);
    }
    return stops;
}

}  // namespace
#endif

// Short strings are settled by their first two blocks without a call; the
// C library compares what they leave open.
TVX_LEAF_ENTRY int32_t TAVIX_CALL Strcmp(const char *str1, const char *str2)
{
#if defined(TVX_SSE2)
    auto a = reinterpret_cast<Bytes>(str1), b = reinterpret_cast<Bytes>(str2);
    if (heads_readable(a, b)) [[likely]] {
        if (unsigned stops = head_stops(a, b)) [[likely]]
            return order_at(a, b, static_cast<std::size_t>(__builtin_ctz(stops)));
        return strcmp_sign(str1 + kHead, str2 + kHead);
    }
#endif
    return strcmp_sign(str1, str2);
}

TVX_LEAF_ENTRY int32_t TAVIX_CALL Strncmp(const char *str1, const char *str2, uint32_t count)
{
    std::size_t n = count;
    if (n == 0)  // nothing may be read
        return 0;
#if defined(TVX_SSE2)
    auto a = reinterpret_cast<Bytes>(str1), b = reinterpret_cast<Bytes>(str2);
    if (heads_readable(a, b)) [[likely]] {
        unsigned stops = head_stops(a, b);
        if (n < kHead)
            stops |= 1u << n;  // the count stops it too
        if (stops != 0) [[likely]] {
            auto at = static_cast<std::size_t>(__builtin_ctz(stops));
            return at < n ? order_at(a, b, at) : 0;
        }
        if (n == kHead)
            return 0;
        return strncmp_sign(str1 + kHead, str2 + kHead, n - kHead);
    }
#endif
    return strncmp_sign(str1, str2, n);
}
