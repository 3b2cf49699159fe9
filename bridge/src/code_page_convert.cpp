// Text conversion through a code page's tables.
#include "ctype_tables.h"
#include "unit_access.h"
#include "vector_policy.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#if defined(TVX_SSE2)
#include <emmintrin.h>
#endif

namespace tvx {

// Whole blocks of 16 bytes from p + n up to limit that hold no terminator,
// where ASCII bytes are their own units: widened at once, only the other
// bytes looked up. A block is read only when it lies within one page, so no
// read reaches a page the string does not. Returns where it stopped.
std::size_t CodePageTables::widen_blocks(const unsigned char *p, std::size_t n, std::size_t limit,
                                         char16_t *out) const noexcept
{
#if defined(TVX_SSE2)
    const __m128i zero = _mm_setzero_si128();
    while (n + 16 <= limit && within_page(p + n, 16)) {
        __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + n));
        if (_mm_movemask_epi8(_mm_cmpeq_epi8(v, zero)) != 0)
            break;
        _mm_storeu_si128(reinterpret_cast<__m128i *>(out + n), _mm_unpacklo_epi8(v, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(out + n + 8), _mm_unpackhi_epi8(v, zero));
        for (unsigned high = static_cast<unsigned>(_mm_movemask_epi8(v)); high; high &= high - 1) {
            unsigned at = static_cast<unsigned>(__builtin_ctz(high));
            out[n + at] = decoded[p[n + at]];
        }
        n += 16;
    }
#else
    (void)p, (void)limit, (void)out;
#endif
    return n;
}

// One byte, one unit: short text byte by byte; longer text in blocks where
// they can be had, up to 16 single bytes between (to a page's end, or to the
// end of the text).
std::size_t CodePageTables::decode_single(const unsigned char *p, std::size_t max_chars, char16_t *out,
                                          std::size_t cap) const noexcept
{
    std::size_t n = 0, limit = std::min(max_chars, cap);
    for (std::size_t first = std::min(limit, std::size_t{16}); n < first; ++n) {
        if (p[n] == 0)
            return n;
        out[n] = decoded[p[n]];
    }
    for (;;) {
        if (ascii_same)
            n = widen_blocks(p, n, limit, out);
        for (std::size_t stop = n + 16; n < stop; ++n) {
            if (n == max_chars || p[n] == 0)
                return n;
            if (n == cap) {  // no room: only the length is wanted now
                const char *rest = reinterpret_cast<const char *>(p + n);
                return n + (max_chars == SIZE_MAX ? std::strlen(rest) : strnlen(rest, max_chars - n));
            }
            out[n] = decoded[p[n]];
        }
    }
}

std::size_t CodePageTables::decode(const char *s, std::size_t max_chars, char16_t *out,
                                   std::size_t cap) const noexcept
{
    auto *p = reinterpret_cast<const unsigned char *>(s);
    if (!two_byte)
        return decode_single(p, max_chars, out, cap);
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
    for (; read_unit(s); ++s) {
        uint16_t e = encode[read_unit(s)];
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
