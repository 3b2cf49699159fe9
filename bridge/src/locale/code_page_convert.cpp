// SPDX-License-Identifier: MIT
// Narrow text through a code page's tables: the scans for ASCII, and the
// strict conversions of names. Decoding is in decode.cpp.
#include "locale/ctype_tables.h"
#include "unit_access.h"
#include "kernels/vector_policy.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#if defined(TVX_SSE2)
#include <emmintrin.h>
#endif

namespace tvx {

#if defined(TVX_SSE2)

namespace {

// Bits of the first n of 16 places.
inline unsigned first_bits(std::size_t n) noexcept { return (1u << n) - 1; }

}  // namespace

// Counts the bytes before the first 0, stopping at max, or gives kNotAscii when a byte of 0x80 or
// more comes before both. A high byte after the terminator or past max does not matter.
std::size_t ascii_length(const char *s, std::size_t max) noexcept
{
    auto *p = reinterpret_cast<const unsigned char *>(s);
    std::size_t n = 0;
    while (n < max) {
        // A 16-byte load may run past the terminator, which is harmless inside the page but could
        // fault in the next one. Near the page's end the scan goes byte by byte until a whole load
        // fits again.
        if (!within_page(p + n, 16)) {
            if (p[n] == 0)
                return n;
            if (p[n] >= 0x80)
                return kNotAscii;
            ++n;
            continue;
        }
        __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + n));
        unsigned ends = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_setzero_si128())));
        unsigned high = static_cast<unsigned>(_mm_movemask_epi8(v));
        // The load takes 16 bytes even when fewer remain, so stops past max are masked away: with
        // 5 left, first_bits gives 0x1F and only places 0 to 4 count.
        std::size_t take = std::min<std::size_t>(16, max - n);
        if (unsigned stops = (ends | high) & first_bits(take)) {
            unsigned at = static_cast<unsigned>(__builtin_ctz(stops));
            // The lowest stop decides: a high byte there rejects the text, otherwise it is the
            // terminator and n + at is the length.
            return high >> at & 1 ? kNotAscii : n + at;
        }
        n += take;
    }
    return n;
}

namespace {

// Whether 32 bytes of a and of b from n on hold neither a 0 nor a high byte.
inline bool plain_ascii_32(const unsigned char *p, const unsigned char *q, std::size_t n) noexcept
{
    __m128i u0 = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + n));
    __m128i u1 = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + n + 16));
    __m128i v0 = _mm_loadu_si128(reinterpret_cast<const __m128i *>(q + n));
    __m128i v1 = _mm_loadu_si128(reinterpret_cast<const __m128i *>(q + n + 16));
    // The OR has a byte's top bit set if any of the four inputs has it, and the unsigned minimum
    // is 0 where any input is 0, so one mask answers for all 64 bytes.
    __m128i high = _mm_or_si128(_mm_or_si128(u0, u1), _mm_or_si128(v0, v1));
    __m128i low = _mm_min_epu8(_mm_min_epu8(u0, u1), _mm_min_epu8(v0, v1));
    return _mm_movemask_epi8(_mm_or_si128(high, _mm_cmpeq_epi8(low, _mm_setzero_si128()))) == 0;
}

// The end of an ASCII text in a block's stops, or kNotAscii.
inline std::size_t ascii_end(std::size_t n, unsigned stops, unsigned high) noexcept
{
    // stops must be nonzero, since __builtin_ctz is undefined for 0.
    unsigned at = static_cast<unsigned>(__builtin_ctz(stops));
    return high >> at & 1 ? kNotAscii : n + at;
}

}  // namespace

// Both texts a block at a time side by side, two blocks at a time past the
// first; the one that goes on past the other's end on its own.
bool ascii_lengths(const char *a, const char *b, std::size_t max, std::size_t &na, std::size_t &nb) noexcept
{
    auto *p = reinterpret_cast<const unsigned char *>(a), *q = reinterpret_cast<const unsigned char *>(b);
    const __m128i zero = _mm_setzero_si128();
    std::size_t n = 0;
    // Both loads must stay in their pages; when either would cross, the loop ends and the single
    // scans below finish from n.
    while (n < max && within_page(p + n, 16) && within_page(q + n, 16)) {
        __m128i u = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + n));
        __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(q + n));
        std::size_t take = std::min<std::size_t>(16, max - n);
        unsigned in = first_bits(take);
        unsigned high_a = static_cast<unsigned>(_mm_movemask_epi8(u)) & in;
        unsigned high_b = static_cast<unsigned>(_mm_movemask_epi8(v)) & in;
        unsigned stops_a = (static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(u, zero))) & in) | high_a;
        unsigned stops_b = (static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, zero))) & in) | high_b;
        std::size_t rest = n + take;  // a text with no stop in this block goes on after it
        if ((stops_a | stops_b) == 0) {
            if (rest == max) {  // both cut by the count
                na = nb = max;
                return true;
            }
            n = rest;
            // n is below max here, so max - n cannot wrap. The run may bring n exactly to max; the
            // outer loop then ends and the scans below add 0 to each length.
            while (max - n >= 32 && within_page(p + n, 32) && within_page(q + n, 32) && plain_ascii_32(p, q, n))
                n += 32;
            continue;
        }
        auto end = [&](const char *s, unsigned stops, unsigned high) {
            if (stops)
                return ascii_end(n, stops, high);
            // With rest equal to max this scans nothing and returns 0, so the text's length is
            // max.
            std::size_t more = ascii_length(s + rest, max - rest);
            return more == kNotAscii ? kNotAscii : rest + more;
        };
        na = end(a, stops_a, high_a);
        // b is not examined once a has failed, so a false result says nothing about b.
        nb = na == kNotAscii ? kNotAscii : end(b, stops_b, high_b);
        return nb != kNotAscii;
    }
    // Both texts are known to be plain ASCII up to n, so only the remainder is scanned. The
    // lengths mean something only when the function returns true.
    std::size_t ra = ascii_length(a + n, max - n), rb = ra == kNotAscii ? kNotAscii : ascii_length(b + n, max - n);
    na = n + ra;
    nb = n + rb;
    return ra != kNotAscii && rb != kNotAscii;
}

#else

std::size_t ascii_length(const char *s, std::size_t max) noexcept { return ascii_length_plain(s, max); }

bool ascii_lengths(const char *a, const char *b, std::size_t max, std::size_t &na, std::size_t &nb) noexcept
{
    return ascii_lengths_plain(a, b, max, na, nb);
}

#endif

std::size_t ascii_length_plain(const char *s, std::size_t max) noexcept
{
    auto *p = reinterpret_cast<const unsigned char *>(s);
    std::size_t n = 0;
    for (; n < max && p[n] != 0; ++n)
        if (p[n] >= 0x80)
            return kNotAscii;
    return n;
}

bool ascii_lengths_plain(const char *a, const char *b, std::size_t max, std::size_t &na, std::size_t &nb) noexcept
{
    // The && skips b when a is not ASCII, and nb then keeps whatever the caller had in it.
    return (na = ascii_length_plain(a, max)) != kNotAscii && (nb = ascii_length_plain(b, max)) != kNotAscii;
}

// Fails on a byte or pair without a mapping, on a lead byte cut off by the terminator, and when
// out is too small. A failure may leave units already written and no terminator.
bool CodePageTables::to_wide(const char *s, char16_t *out, std::size_t cap) const noexcept
{
    if (cap == 0)
        return false;
    auto *p = reinterpret_cast<const unsigned char *>(s);
    std::size_t n = 0;
    for (; *p; ++n) {
        // Bytes 0x81 0x40 look up pairs[0x8140]. Testing p[1] first keeps the two-byte step below
        // from jumping over the terminator.
        char16_t u = lead[*p] ? (p[1] ? pairs[*p << 8 | p[1]] : kNoUnit) : single[*p];
        // One place is kept for the terminator, so a cap of 4 takes at most 3 units.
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
        // An entry of 0 means no mapping; the terminator itself never gets here, as it ends the
        // loop.
        std::size_t len = e == 0 ? 0 : e < 256 ? 1 : 2;
        // Counts the whole character before writing, so a pair is never split: with cap 3, one
        // pair fits beside the terminator and a further byte fails.
        if (len == 0 || n + len >= cap)
            return false;
        // The high byte goes first, the order in which to_wide reads a pair.
        if (len == 2)
            out[n++] = static_cast<char>(e >> 8);
        out[n++] = static_cast<char>(e);
    }
    out[n] = 0;
    return true;
}

}  // namespace tvx
