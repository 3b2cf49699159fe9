// SPDX-License-Identifier: MIT
// Narrow text into UTF-16 through a code page's tables: a character at a
// time, and a block at a time where the vector step serves the page.
#include "locale/ctype_tables.h"
#include "kernels/vector_policy.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#if defined(TVX_SSE2)
#include <emmintrin.h>
#endif

namespace tvx {

// One character at a time: the form that defines decode, and the one built
// where no vector path is.
std::size_t CodePageTables::decode_plain(const char *s, std::size_t max_chars, char16_t *out, std::size_t cap,
                                         bool &ascii) const noexcept
{
    auto *p = reinterpret_cast<const unsigned char *>(s);
    std::size_t n = 0;
    ascii = true;
    for (; n < max_chars && *p; ++n) {
        char16_t u;
        if (lead[*p] && p[1]) {
            u = pairs[*p << 8 | p[1]];
            u = u == kNoUnit ? u'\uFFFD' : u;
            p += 2;
            ascii = false;
        } else {
            u = decoded[*p];
            ascii &= *p < 0x80 && u == *p;
            ++p;
        }
        if (n < cap)
            out[n] = u;
    }
    return n;
}

CodePageTables::Pair CodePageTables::decode_pair_plain(const char *a, const char *b, std::size_t max_chars,
                                                       char16_t *out_a, char16_t *out_b, std::size_t cap) const noexcept
{
    bool ascii_a, ascii_b;
    std::size_t na = decode_plain(a, max_chars, out_a, cap, ascii_a);
    std::size_t nb = decode_plain(b, max_chars, out_b, cap, ascii_b);
    return {na, nb, ascii_a && ascii_b};
}

#if defined(TVX_SSE2)

namespace {

// Bits of the first n of 16 places.
inline unsigned first_bits(std::size_t n) noexcept { return (1u << n) - 1; }

inline __m128i load(const unsigned char *p) noexcept { return _mm_loadu_si128(reinterpret_cast<const __m128i *>(p)); }
inline void store(char16_t *out, __m128i v) noexcept { _mm_storeu_si128(reinterpret_cast<__m128i *>(out), v); }

// A decoder's place in one text: the next byte, which starts a character,
// and the count of characters before it.
struct Place {
    const unsigned char *p;
    std::size_t n;
    bool ascii;
};

// The vector steps of one code page, over 16 bytes at a character's start
// with room for 16 units. A block without lead bytes is widened at once and
// only its other bytes looked up; a block that starts with two-byte
// characters is looked up a pair at a time as far as they go; a block with
// lead bytes elsewhere is widened up to the first of them, where the next
// step starts. The last few characters of a text that ends in a block are
// taken one at a time. No step reads past its block. Built for the page's kind, so that no step asks it again; it
// copies what it reads of the tables, so that they stay in registers across
// the stores into out, which might alias anything.
template <bool TwoByte, bool AsciiSame>
class Blocks {
public:
    explicit Blocks(const CodePageTables &cp) noexcept
        : lead_(cp.lead), decoded_(cp.decoded), pairs_(cp.pairs.get()), lo0_(at(cp.lead_first[0])),
          span0_(at(cp.lead_span[0])), lo1_(at(cp.lead_first[1])), span1_(at(cp.lead_span[1]))
    {}

    static constexpr bool kTwoByte = TwoByte;

    // Whether v holds eight two-byte characters: a lead on every even place
    // and no terminator.
    __attribute__((always_inline)) bool eight_pairs(__m128i v) const noexcept
    {
        if (!TwoByte)
            return false;
        return (_mm_movemask_epi8(leads(v)) & 0x5555) == 0x5555 &&
            _mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_setzero_si128())) == 0;
    }

    // The units of the eight pairs of lead and trail in v.
    __attribute__((always_inline)) __m128i pair_units(__m128i v) const noexcept
    {
        const char16_t *unit = pairs_;
        const __m128i zero = _mm_setzero_si128();
        __m128i index = _mm_or_si128(_mm_slli_epi16(v, 8), _mm_srli_epi16(v, 8));
        // Four chains of two insertions each, not one of eight: each waits
        // for the one before it.
        __m128i u0 = _mm_insert_epi16(zero, unit[_mm_extract_epi16(index, 0)], 0);
        __m128i u1 = _mm_insert_epi16(zero, unit[_mm_extract_epi16(index, 1)], 1);
        __m128i u2 = _mm_insert_epi16(zero, unit[_mm_extract_epi16(index, 2)], 2);
        __m128i u3 = _mm_insert_epi16(zero, unit[_mm_extract_epi16(index, 3)], 3);
        u0 = _mm_insert_epi16(u0, unit[_mm_extract_epi16(index, 4)], 4);
        u1 = _mm_insert_epi16(u1, unit[_mm_extract_epi16(index, 5)], 5);
        u2 = _mm_insert_epi16(u2, unit[_mm_extract_epi16(index, 6)], 6);
        u3 = _mm_insert_epi16(u3, unit[_mm_extract_epi16(index, 7)], 7);
        __m128i u = _mm_or_si128(_mm_or_si128(u0, u1), _mm_or_si128(u2, u3));
        // kNoUnit, 0xFFFF, becomes U+FFFD.
        __m128i none = _mm_cmpeq_epi16(u, _mm_set1_epi16(-1));
        return _mm_add_epi16(u, _mm_and_si128(none, _mm_set1_epi16(-2)));
    }

    enum Outcome { kGoOn, kEnded };

    // One step over the block v at at, writing from out[at.n]; at most
    // max_chars characters in all.
    __attribute__((always_inline)) Outcome step(Place &at, __m128i v, std::size_t max_chars,
                                                char16_t *out) const noexcept
    {
        unsigned zeros = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_setzero_si128())));
        // A whole block of single bytes, the common case, as a branch: the
        // next block's address then waits on no compare of this one.
        if (zeros == 0 && max_chars - at.n >= 16 && (!TwoByte || _mm_movemask_epi8(leads(v)) == 0)) {
            widen(at, v, 16, out);
            return kGoOn;
        }
        std::size_t end = zeros ? static_cast<std::size_t>(__builtin_ctz(zeros)) : 16;
        std::size_t take = std::min(end, max_chars - at.n);
        unsigned lead = TwoByte ? static_cast<unsigned>(_mm_movemask_epi8(leads(v))) & first_bits(take) : 0;
        if (lead == 0) {
            widen(at, v, take, out);
            return take < 16 ? kEnded : kGoOn;
        }
        if (zeros != 0) {  // the text's last few characters: quicker one at a time
            while (at.n < max_chars && one(at, out, SIZE_MAX)) {}
            return kEnded;
        }
        // Two-byte characters from the start, up to the first even place
        // without a lead: their trails come before the end, so none is 0.
        unsigned no_lead = ~lead & 0x5555 & first_bits(take);
        std::size_t pair_bytes = no_lead ? static_cast<std::size_t>(__builtin_ctz(no_lead)) : take & ~std::size_t{1};
        if (pair_bytes > 0) {
            store(out + at.n, pair_units(v));
            at.p += pair_bytes;
            at.n += pair_bytes / 2;
            at.ascii = false;
            return at.n == max_chars ? kEnded : kGoOn;
        }
        if (std::size_t first = static_cast<std::size_t>(__builtin_ctz(lead))) {
            widen(at, v, first, out);
            return kGoOn;
        }
        // A lead first with room for one character only: that one on its own.
        one(at, out, SIZE_MAX);
        return at.n == max_chars ? kEnded : kGoOn;
    }

    // The character at at on its own; false at the terminator.
    __attribute__((always_inline)) bool one(Place &at, char16_t *out, std::size_t cap) const noexcept
    {
        unsigned c = *at.p;
        if (c == 0)
            return false;
        char16_t u;
        if (lead_[c] && at.p[1]) {
            u = pairs_[c << 8 | at.p[1]];
            u = u == kNoUnit ? u'\uFFFD' : u;
            at.p += 2;
            at.ascii = false;
        } else {
            u = decoded_[c];
            at.ascii &= c < 0x80 && u == c;
            ++at.p;
        }
        if (at.n < cap)
            out[at.n] = u;
        ++at.n;
        return true;
    }

private:
    static __m128i at(const uint8_t (&bytes)[16]) noexcept
    {
        return _mm_load_si128(reinterpret_cast<const __m128i *>(bytes));
    }
    // Bytes in [lo, lo + span].
    static __m128i in_range(__m128i v, __m128i lo, __m128i span) noexcept
    {
        return _mm_cmpeq_epi8(_mm_subs_epu8(_mm_sub_epi8(v, lo), span), _mm_setzero_si128());
    }
    __m128i leads(__m128i v) const noexcept
    {
        return _mm_or_si128(in_range(v, lo0_, span0_), in_range(v, lo1_, span1_));
    }

    // The first upto bytes of v, each a character of its own.
    void widen(Place &at, __m128i v, std::size_t upto, char16_t *out) const noexcept
    {
        const __m128i zero = _mm_setzero_si128();
        store(out + at.n, _mm_unpacklo_epi8(v, zero));
        store(out + at.n + 8, _mm_unpackhi_epi8(v, zero));
        __m128i other = v;  // high bytes, and the controls where those move
        if (!AsciiSame)
            other = _mm_or_si128(
                other, _mm_or_si128(_mm_cmplt_epi8(v, _mm_set1_epi8(0x20)), _mm_cmpeq_epi8(v, _mm_set1_epi8(0x7F))));
        for (unsigned look = static_cast<unsigned>(_mm_movemask_epi8(other)) & first_bits(upto); look;
             look &= look - 1) {
            unsigned i = static_cast<unsigned>(__builtin_ctz(look));
            unsigned c = at.p[i];
            char16_t u = decoded_[c];
            out[at.n + i] = u;
            at.ascii &= c < 0x80 && u == c;
        }
        at.p += upto;
        at.n += upto;
    }

    const bool *lead_;
    const char16_t *decoded_, *pairs_;
    __m128i lo0_, span0_, lo1_, span1_;
};

// Bytes readable from p and q alike without entering a page neither would
// read next.
inline std::size_t room_of(const unsigned char *p, const unsigned char *q) noexcept
{
    return std::min(page_room(p), page_room(q));
}

// Runs of eight two-byte characters a block, the common text of the pages
// that have them, in a loop of their own: from at, while room bytes are
// readable and out has room. Shared, they go into copy too, for as long as
// the block at q equals the one at at.
template <bool Shared, class Blocks>
__attribute__((always_inline)) inline void pair_run(const Blocks &blocks, Place &at, std::size_t &room,
                                                    std::size_t max_chars, char16_t *out, std::size_t cap,
                                                    const unsigned char *&q, char16_t *copy) noexcept
{
    if (!Blocks::kTwoByte)
        return;
    const unsigned char *p = at.p, *r = q;
    std::size_t n = at.n, left = room;
    // Blocks while all of one lies in room, out holds its eight units and
    // max_chars its eight characters; the caller leaves room in out.
    for (std::size_t blocks_left = std::min({left / 16, (cap - n) / 8, (max_chars - n) / 8}); blocks_left > 0;
         --blocks_left) {
        __m128i v = load(p);
        if (Shared && _mm_movemask_epi8(_mm_cmpeq_epi8(v, load(r))) != 0xFFFF)
            break;
        if (!blocks.eight_pairs(v))
            break;
        __m128i u = blocks.pair_units(v);
        store(out + n, u);
        if (Shared) {
            store(copy + n, u);
            r += 16;
        }
        p += 16;
        n += 8;
    }
    if (n != at.n)
        at.ascii = false;
    room = left - (p - at.p);
    at.p = p;
    at.n = n;
    q = r;
}

// Decodes from at to the end, as decode_plain does from there; vector steps
// where a block lies within one page and out has room for it, the
// characters one at a time elsewhere.
template <class Blocks>
__attribute__((always_inline)) inline std::size_t decode_from(const Blocks &blocks, Place at, std::size_t max_chars,
                                                              char16_t *out, std::size_t cap, bool &ascii) noexcept
{
    std::size_t room = page_room(at.p);
    const unsigned char *none = nullptr;
    while (at.n < max_chars) {
        if (room < 16)
            room = page_room(at.p);
        if (at.n + 16 <= cap && room >= 16) {
            pair_run<false>(blocks, at, room, max_chars, out, cap, none, nullptr);
            if (room < 16 || at.n + 16 > cap || at.n >= max_chars)
                continue;
            const unsigned char *from = at.p;
            if (blocks.step(at, load(at.p), max_chars, out) == Blocks::kEnded)
                break;
            room -= std::min<std::size_t>(room, at.p - from);
            continue;
        }
        if (at.n >= cap && !Blocks::kTwoByte) {  // no room: only the length is wanted now
            const char *rest = reinterpret_cast<const char *>(at.p);
            at.n += max_chars == SIZE_MAX ? std::strlen(rest) : strnlen(rest, max_chars - at.n);
            break;
        }
        if (!blocks.one(at, out, cap))
            break;
        room = 0;
    }
    ascii = at.ascii;
    return at.n;
}

// Side by side while the two texts' blocks are equal, each block of two-byte
// characters decoded once; on their own from the first that differs. Where
// every character is a byte, widening a block costs no more than copying
// it, and each text goes on its own from the start.
template <class Blocks>
CodePageTables::Pair decode_pair_by(const Blocks &blocks, const char *a, const char *b, std::size_t max_chars,
                                    char16_t *out_a, char16_t *out_b, std::size_t cap) noexcept
{
    Place at{reinterpret_cast<const unsigned char *>(a), 0, true};
    const unsigned char *q = reinterpret_cast<const unsigned char *>(b);  // as far into b as at is into a
    for (std::size_t room = room_of(at.p, q); Blocks::kTwoByte && at.n < max_chars && at.n + 16 <= cap && room >= 16;) {
        pair_run<true>(blocks, at, room, max_chars, out_a, cap, q, out_b);
        if (room < 16) {
            room = room_of(at.p, q);
            continue;
        }
        if (at.n >= max_chars || at.n + 16 > cap)
            break;
        const unsigned char *from = at.p;
        __m128i v = load(at.p), w = load(q);
        if (_mm_movemask_epi8(_mm_cmpeq_epi8(v, w)) != 0xFFFF) {
            // Where the texts part, most often near their ends: a step each
            // on the blocks at hand.
            Place bt{q, at.n, at.ascii};
            bool ended_a = blocks.step(at, v, max_chars, out_a) == Blocks::kEnded;
            bool ended_b = blocks.step(bt, w, max_chars, out_b) == Blocks::kEnded;
            bool ascii_a = at.ascii, ascii_b = bt.ascii;
            std::size_t na = ended_a ? at.n : decode_from(blocks, at, max_chars, out_a, cap, ascii_a);
            std::size_t nb = ended_b ? bt.n : decode_from(blocks, bt, max_chars, out_b, cap, ascii_b);
            return {na, nb, ascii_a && ascii_b};
        }
        std::size_t n = at.n;
        // A step reads nothing past the block the two share, and writes at
        // most 16 units, into room for them.
        auto o = blocks.step(at, v, max_chars, out_a);
        store(out_b + n, _mm_loadu_si128(reinterpret_cast<const __m128i *>(out_a + n)));
        store(out_b + n + 8, _mm_loadu_si128(reinterpret_cast<const __m128i *>(out_a + n + 8)));
        q += at.p - from;
        if (o == Blocks::kEnded)
            return {at.n, at.n, at.ascii};
        room -= at.p - from;
    }
    Place bt{q, at.n, at.ascii};
    bool ascii_a, ascii_b;
    std::size_t na = decode_from(blocks, at, max_chars, out_a, cap, ascii_a);
    std::size_t nb = decode_from(blocks, bt, max_chars, out_b, cap, ascii_b);
    return {na, nb, ascii_a && ascii_b};
}

// The steps of one kind of page, each kind a function of its own.
template <bool TwoByte, bool AsciiSame>
std::size_t decode_as(const CodePageTables &cp, const char *s, std::size_t max_chars, char16_t *out, std::size_t cap,
                      bool &ascii) noexcept
{
    const Blocks<TwoByte, AsciiSame> blocks(cp);
    return decode_from(blocks, {reinterpret_cast<const unsigned char *>(s), 0, true}, max_chars, out, cap, ascii);
}

template <bool TwoByte, bool AsciiSame>
CodePageTables::Pair decode_pair_as(const CodePageTables &cp, const char *a, const char *b, std::size_t max_chars,
                                    char16_t *out_a, char16_t *out_b, std::size_t cap) noexcept
{
    const Blocks<TwoByte, AsciiSame> blocks(cp);
    return decode_pair_by(blocks, a, b, max_chars, out_a, out_b, cap);
}

// The kind of page the steps take: 0 to 3 by two_byte and ascii_same, or -1
// where they cannot serve it, as its ASCII text or its leads are not as a
// vector sees them.
int kind_of(const CodePageTables &cp) noexcept
{
    if (!cp.printable_same || (cp.two_byte && !cp.lead_ranges))
        return -1;
    return cp.two_byte * 2 + cp.ascii_same;
}

}  // namespace

std::size_t CodePageTables::decode(const char *s, std::size_t max_chars, char16_t *out, std::size_t cap,
                                   bool &ascii) const noexcept
{
    switch (kind_of(*this)) {
    case 0:
        return decode_as<false, false>(*this, s, max_chars, out, cap, ascii);
    case 1:
        return decode_as<false, true>(*this, s, max_chars, out, cap, ascii);
    case 2:
        return decode_as<true, false>(*this, s, max_chars, out, cap, ascii);
    case 3:
        return decode_as<true, true>(*this, s, max_chars, out, cap, ascii);
    default:
        return decode_plain(s, max_chars, out, cap, ascii);
    }
}

CodePageTables::Pair CodePageTables::decode_pair(const char *a, const char *b, std::size_t max_chars, char16_t *out_a,
                                                 char16_t *out_b, std::size_t cap) const noexcept
{
    switch (kind_of(*this)) {
    case 0:
        return decode_pair_as<false, false>(*this, a, b, max_chars, out_a, out_b, cap);
    case 1:
        return decode_pair_as<false, true>(*this, a, b, max_chars, out_a, out_b, cap);
    case 2:
        return decode_pair_as<true, false>(*this, a, b, max_chars, out_a, out_b, cap);
    case 3:
        return decode_pair_as<true, true>(*this, a, b, max_chars, out_a, out_b, cap);
    default:
        return decode_pair_plain(a, b, max_chars, out_a, out_b, cap);
    }
}

#else

std::size_t CodePageTables::decode(const char *s, std::size_t max_chars, char16_t *out, std::size_t cap,
                                   bool &ascii) const noexcept
{
    return decode_plain(s, max_chars, out, cap, ascii);
}

CodePageTables::Pair CodePageTables::decode_pair(const char *a, const char *b, std::size_t max_chars, char16_t *out_a,
                                                 char16_t *out_b, std::size_t cap) const noexcept
{
    return decode_pair_plain(a, b, max_chars, out_a, out_b, cap);
}

#endif

}  // namespace tvx
