// Text conversion through a code page's tables.
#include "ctype_tables.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tvx {

// Where ASCII bytes are their own units, 16 bytes go at a time and only the
// others are looked up.
void CodePageTables::widen(const unsigned char *p, std::size_t n, char16_t *out) const noexcept
{
    std::size_t i = 0;
#if defined(__SSE2__)
    if (ascii_same) {
        const __m128i zero = _mm_setzero_si128();
        for (; i + 16 <= n; i += 16) {
            __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + i));
            _mm_storeu_si128(reinterpret_cast<__m128i *>(out + i), _mm_unpacklo_epi8(v, zero));
            _mm_storeu_si128(reinterpret_cast<__m128i *>(out + i + 8), _mm_unpackhi_epi8(v, zero));
            for (unsigned high = static_cast<unsigned>(_mm_movemask_epi8(v)); high; high &= high - 1) {
                unsigned at = static_cast<unsigned>(__builtin_ctz(high));
                out[i + at] = decoded[p[i + at]];
            }
        }
    }
#endif
    for (; i < n; ++i)
        out[i] = decoded[p[i]];
}

std::size_t CodePageTables::decode(const char *s, std::size_t max_chars, char16_t *out,
                                   std::size_t cap) const noexcept
{
    auto *p = reinterpret_cast<const unsigned char *>(s);
    if (!two_byte) {  // one byte, one unit: short text in one pass, long text found whole first
        std::size_t n = 0, first = std::min({max_chars, cap, std::size_t{16}});
        for (; n < first; ++n) {
            if (p[n] == 0)
                return n;
            out[n] = decoded[p[n]];
        }
        if (n == max_chars)
            return n;
        std::size_t rest = max_chars == SIZE_MAX ? std::strlen(s + n) : strnlen(s + n, max_chars - n);
        if (n + rest <= cap)
            widen(p + n, rest, out + n);
        return n + rest;
    }
    std::size_t n = 0;
    for (; n < max_chars && *p; ++n) {
        char16_t u;
        if (lead[*p] && p[1]) {
            u = pairs[*p << 8 | p[1]];
            p += 2;
        } else {
            u = decoded[*p++];
        }
        if (n < cap)
            out[n] = u == kNoUnit ? u'\uFFFD' : u;
    }
    return n;
}

bool CodePageTables::to_wide(const char *s, char16_t *out, std::size_t cap) const noexcept
{
    if (cap == 0)
        return false;
    auto *p = reinterpret_cast<const unsigned char *>(s);
    std::size_t n = 0;
    for (; *p; ++n) {
        char16_t u = lead[*p] ? (p[1] ? pairs[*p << 8 | p[1]] : kNoUnit) : single[*p];
        if (u == kNoUnit || n + 1 >= cap)
            return false;
        out[n] = u;
        p += lead[*p] ? 2 : 1;
    }
    out[n] = 0;
    return true;
}

bool CodePageTables::to_narrow(const char16_t *s, char *out, std::size_t cap) const noexcept
{
    if (cap == 0)
        return false;
    std::size_t n = 0;
    for (; *s; ++s) {
        uint16_t e = encode[*s];
        std::size_t len = e == 0 ? 0 : e < 256 ? 1 : 2;
        if (len == 0 || n + len >= cap)
            return false;
        if (len == 2)
            out[n++] = static_cast<char>(e >> 8);
        out[n++] = static_cast<char>(e);
    }
    out[n] = 0;
    return true;
}

}  // namespace tvx
