#include "internal.h"
#include "forward_export.h"
#include "copy_forward.h"
#include "vector_policy.h"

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

char *TAVIX_CALL Strncpy(char *dest, const char *src, uint32_t count) { return std::strncpy(dest, src, count); }

char *TAVIX_CALL Strncat(char *dest, const char *src, uint32_t count) { return std::strncat(dest, src, count); }
