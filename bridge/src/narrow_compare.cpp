#include "internal.h"
#include "forward_export.h"
#include "vector_policy.h"

#include <cstring>

#if defined(TVX_SSE2)
#include <emmintrin.h>
#endif

using tvx::sign;
using Bytes = const unsigned char *;

// -1, 0 or 1 as the bytes at the stop i of a and b order them.
static int32_t order_at(Bytes a, Bytes b, std::size_t i) noexcept { return (a[i] > b[i]) - (a[i] < b[i]); }

#if defined(TVX_SSE2)
namespace {

constexpr std::size_t kHead = 32;

// Whether kHead bytes from a and from b stay in their pages; the offsets
// taken together are at least either, so this errs only to the safe side.
bool heads_readable(Bytes a, Bytes b) noexcept
{
    return ((reinterpret_cast<std::uintptr_t>(a) | reinterpret_cast<std::uintptr_t>(b)) & (tvx::kPage - 1)) <=
           tvx::kPage - kHead;
}

// Bit i set for each i < kHead where a comparison stops: the bytes differ,
// or a's is the terminator.
unsigned head_stops(Bytes a, Bytes b) noexcept
{
    const __m128i zero = _mm_setzero_si128();
    unsigned goes_on = 0;
    for (int k = 0; k < 2; ++k) {
        __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i *>(a + 16 * k));
        __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i *>(b + 16 * k));
        __m128i on = _mm_andnot_si128(_mm_cmpeq_epi8(x, zero), _mm_cmpeq_epi8(x, y));
        goes_on |= static_cast<unsigned>(_mm_movemask_epi8(on)) << (16 * k);
    }
    return ~goes_on;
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
        return sign(std::strcmp(str1 + kHead, str2 + kHead));
    }
#endif
    return sign(std::strcmp(str1, str2));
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
        return sign(std::strncmp(str1 + kHead, str2 + kHead, n - kHead));
    }
#endif
    return sign(std::strncmp(str1, str2, n));
}
