// SPDX-License-Identifier: MIT
// The narrow copies. Strcpy copies front to back even where dest lies just
// below src; its head and Strncpy's short form must write what a byte loop
// writes, and read 32 bytes of src at once only within its page.
#include "internal.h"
#include "kernels/vector_policy.h"
#include "kernels/copy_forward.h"

#include <cstring>

#if defined(TVX_SSE2)
#include <emmintrin.h>
#endif

namespace {

// Out of line, so that Strcpy's common paths need no frame.
[[gnu::noinline]] char *copy_down(char *dest, const char *src) noexcept
{
    tvx::copy_forward(dest, src, strnlen);
    return dest;
}

}  // namespace

// Only a dest below src can overlap it in a way that a forward copy defines;
// any other overlap would never meet the terminator, so the C library's
// one-pass copy serves there. A string whose terminator lies in the first
// two blocks is copied down inline, each of its bytes read before any is
// written.
TVX_LEAF_ENTRY char *TAVIX_CALL Strcpy(char *dest, const char *src)
{
    if (dest > src)
        return std::strcpy(dest, src);
#if defined(TVX_SSE2)
    if (tvx::within_page(src, tvx::kShortCopy)) {
        const __m128i zero = _mm_setzero_si128();
        auto *block = reinterpret_cast<const __m128i *>(src);
        unsigned ends = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_loadu_si128(block), zero))) |
                        static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_loadu_si128(block + 1), zero))) << 16;
        if (ends != 0) {
            tvx::copy_short(dest, src, static_cast<std::size_t>(__builtin_ctz(ends)) + 1);
            return dest;
        }
    }
#endif
    return copy_down(dest, src);
}

char *TAVIX_CALL Strcat(char *dest, const char *src)
{
    Strcpy(dest + std::strlen(dest), src);
    return dest;
}

// A count of one or two blocks is copied inline, the bytes from the
// terminator on cleared in the blocks themselves, where src's first two
// blocks lie in its page and the count's bytes of dest and src are apart
// (on an overlap the C library's own order of reads and writes stays).
TVX_LEAF_ENTRY char *TAVIX_CALL Strncpy(char *dest, const char *src, uint32_t count)
{
#if defined(TVX_SSE2)
    std::size_t n = count;
    auto apart = reinterpret_cast<std::uintptr_t>(dest) - reinterpret_cast<std::uintptr_t>(src) + n - 1;
    if (n - 16 <= 16 && apart >= 2 * n - 1 && tvx::within_page(src, tvx::kShortCopy)) {
        auto *block = reinterpret_cast<const __m128i *>(src);
        const __m128i zero = _mm_setzero_si128();
        const __m128i lane = _mm_setr_epi8(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
        unsigned ends = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_loadu_si128(block), zero))) |
                        static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_loadu_si128(block + 1), zero))) << 16;
        const int len = ends != 0 ? __builtin_ctz(ends) : 32;  // bytes before the terminator
        const int tail = static_cast<int>(n) - 16;              // where the second block starts
        // Each block keeps the bytes before the terminator and clears the rest.
        __m128i head = _mm_and_si128(_mm_loadu_si128(block), _mm_cmpgt_epi8(_mm_set1_epi8(static_cast<char>(len)), lane));
        __m128i last = _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i *>(src + tail)),
                                     _mm_cmpgt_epi8(_mm_set1_epi8(static_cast<char>(len - tail)), lane));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(dest), head);
        _mm_storeu_si128(reinterpret_cast<__m128i *>(dest + tail), last);
        return dest;
    }
#endif
    return std::strncpy(dest, src, count);
}

char *TAVIX_CALL Strncat(char *dest, const char *src, uint32_t count) { return std::strncat(dest, src, count); }
