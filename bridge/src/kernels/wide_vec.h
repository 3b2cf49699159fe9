// SPDX-License-Identifier: MIT
// The vector forms of the wide kernels, written once over a vector traits
// type V that each level's file supplies. Each must give what its plain
// loop in tvx::ref gives (wlen, wnlen, wchr, wrchr, wdiff; the export-shaped
// entries those results cut or signed). Everything here has internal
// linkage, as a level's region needs (dispatch.h).
//
// Reads: no read touches a page that the plain loop would not. Each one is
// an aligned vector, or a few vectors checked to stay in one page (or to end
// a byte into the next where the first unit itself crosses into it),
// starting at or around a unit that the plain loop reads. Reads past the
// terminator or before the start stay inside such vectors.
#pragma once

#include "unit_access.h"
#include "kernels/wide.h"

#include <bit>
#include <cstdint>


namespace tvx {
namespace {

using Mask = std::uint32_t;  // one bit per byte of a vector
constexpr std::uintptr_t kNoLimit = UINTPTR_MAX;

inline std::uintptr_t addr(const void *p) noexcept { return reinterpret_cast<std::uintptr_t>(p); }
inline const char16_t *unit_at(std::uintptr_t a) noexcept { return reinterpret_cast<const char16_t *>(a); }
// Unit index of the lowest and of the highest set bit of a byte mask.
template <class M>
inline unsigned first(M m) noexcept
{
    return static_cast<unsigned>(std::countr_zero(m)) / 2;
}
template <class M>
inline unsigned last(M m) noexcept
{
    return static_cast<unsigned>(std::bit_width(m) - 1) / 2;
}
inline std::size_t at_most(std::size_t i, std::size_t n) noexcept { return i < n ? i : n; }

// n, cut so that s + n stays inside the address space.
inline std::size_t clamp(const char16_t *s, std::size_t n) noexcept { return at_most(n, (kNoLimit - addr(s)) / 2); }

template <class V>
struct Kernels {
    using Vec = typename V::Vec;
    static constexpr std::uintptr_t B = V::kBytes;
    static constexpr std::uintptr_t U = B / 2;  // units per vector

    static TVX_VECTOR_STEP Vec at(std::uintptr_t p) noexcept { return V::load(unit_at(p)); }
    static TVX_VECTOR_STEP Mask zeros(Vec v) noexcept { return V::mask(V::eq(v, V::splat(0))); }

    // The masks of two adjacent vectors as one.
    static TVX_VECTOR_STEP std::uint64_t pair(Mask lo, Mask hi) noexcept { return lo | std::uint64_t{hi} << B; }

    // Unit index of the first zero lane in four vectors that hold one.
    static TVX_VECTOR_STEP std::size_t first4(Vec a, Vec b, Vec c, Vec d) noexcept
    {
        if (std::uint64_t m = pair(zeros(a), zeros(b)))
            return first(m);
        return 2 * U + first(pair(zeros(c), zeros(d)));
    }

    // The head: 64 bytes at the start of a string, read as one 64-bit mask,
    // a bit per byte, with no loop and no taken branch on the usual paths (a
    // short string's whole call is a few cycles, and each taken branch costs
    // one). It starts back bytes before the string, back even so that the
    // lanes hold the string's units, and sees head_seen(back) units of it,
    // most short strings whole.
    static constexpr std::uintptr_t kHead = 64;
    static constexpr std::size_t kHeadVecs = kHead / B;
    static TVX_VECTOR_STEP std::size_t head_seen(std::uintptr_t back) noexcept { return (kHead - back) / 2; }
    // One string: from its vector's start, in aligned vectors, which cross
    // no cache line. They serve a string at an even address that does not
    // start in the page's last vectors, past which they would read; one
    // test tells both, and the loops take the others.
    static TVX_VECTOR_STEP bool aligned_head_serves(const char16_t *s) noexcept
    {
        std::uintptr_t x = addr(s) & ((kPage - B) | 1);  // the vector's place in the page, and oddness
        return ((x + (kHead - B)) & (kPage | 1)) == 0;
    }
    static TVX_VECTOR_STEP std::uintptr_t aligned_back(const char16_t *s) noexcept { return addr(s) & (B - 1); }
    // The head's vector i of a string at s.
    static TVX_VECTOR_STEP Vec aligned_vec(const char16_t *s, std::uintptr_t back, std::size_t i) noexcept
    {
        return at(addr(s) - back + i * B);
    }
    static TVX_VECTOR_STEP std::uintptr_t offset(const char16_t *s) noexcept { return addr(s) & (kPage - 1); }
    // The head's vectors keep_of(i) as one mask of their zero units, a bit
    // per unit: fewer steps than a bit per byte, and its index needs no halving.
    template <class KeepOf>
    static TVX_VECTOR_STEP std::uint32_t head_units(KeepOf keep_of) noexcept
    {
        static_assert(kHead / 2 == 32, "a bit per unit of the head");
        std::uint32_t m = 0;
        for (std::size_t i = 0; i < kHeadVecs; i += 2)
            m |= std::uint32_t{V::zero_units(keep_of(i), keep_of(i + 1))} << (i * U);
        return m;
    }
    // head_units of a string's aligned head, from back bytes on.
    template <class KeepOf>
    static TVX_VECTOR_STEP std::uint32_t aligned_units(std::uintptr_t back, KeepOf keep_of) noexcept
    {
        return head_units(keep_of) >> (back / 2);
    }
    // The masks mask_of(i) of the head's vectors as one, from back bytes on.
    template <class MaskOf>
    static TVX_VECTOR_STEP std::uint64_t head_mask(std::uintptr_t back, MaskOf mask_of) noexcept
    {
        std::uint64_t m = 0;
        for (std::size_t i = 0; i < kHeadVecs; ++i)
            m |= std::uint64_t{mask_of(i)} << (i * B);
        return m >> back;
    }

    // First unit at or after s, below limit, where keep() gives a zero lane;
    // null when there is none below limit. keep() must give zero at the
    // terminator, and the unit at s must be one the plain loop reads.
    template <class Keep>
    static TVX_VECTOR_STEP const char16_t *find(const char16_t *s, std::uintptr_t limit, Keep keep) noexcept
    {
        std::uintptr_t p = addr(s) & ~(B - 1);
        if (within_page(unit_at(p), 2 * B)) {  // two vectors at once: short strings end within them
            if (std::uint64_t m = pair(zeros(keep(at(p))), zeros(keep(at(p + B)))) >> (addr(s) - p))
                return s + first(m);
            p += B;
        } else if (Mask m = zeros(keep(at(p))) >> (addr(s) - p)) {
            return s + first(m);
        }
        // Then 128 bytes at a time, which no page's end divides.
        constexpr std::uintptr_t kRun = 128, kEights = kRun / B / 4;
        for (p += B; p < limit && (p & (kRun - 1)); p += B)
            if (Mask m = zeros(keep(at(p))))
                return unit_at(p) + first(m);
        for (; p < limit; p += kRun) {
            Vec k0 = keep(at(p)), k1 = keep(at(p + B)), k2 = keep(at(p + 2 * B)), k3 = keep(at(p + 3 * B));
            if constexpr (kEights == 1) {
                if (V::any_zero4(k0, k1, k2, k3))
                    return unit_at(p) + first4(k0, k1, k2, k3);
            } else {
                std::uintptr_t q = p + 4 * B;
                Vec k4 = keep(at(q)), k5 = keep(at(q + B)), k6 = keep(at(q + 2 * B)), k7 = keep(at(q + 3 * B));
                if (V::any_zero8(k0, k1, k2, k3, k4, k5, k6, k7)) [[unlikely]] {
                    if (V::any_zero4(k0, k1, k2, k3))
                        return unit_at(p) + first4(k0, k1, k2, k3);
                    return unit_at(q) + first4(k4, k5, k6, k7);
                }
            }
        }
        return nullptr;
    }

    // wlen(s) where no unit of s before s + seen is the terminator.
    TVX_OUT_OF_LINE static std::size_t length_rest(const char16_t *s, std::size_t seen) noexcept
    {
        const char16_t *p = s + seen;
        if (addr(p) & 1)
            return seen + ref::wlen(p);
        return static_cast<std::size_t>(find(p, kNoLimit, [](Vec v) { return v; }) - s);
    }
    static TVX_VECTOR_STEP std::size_t length(const char16_t *s) noexcept
    {
        // One call of the loops, so that only it pays for a frame.
        std::size_t seen = 0;
        if (aligned_head_serves(s)) [[likely]] {
            std::uintptr_t back = aligned_back(s);
            if (std::uint32_t m = aligned_units(back, [=](std::size_t i) { return aligned_vec(s, back, i); }))
                [[likely]]
                return V::lowest(m);
            seen = head_seen(back);
        }
        return length_rest(s, seen);
    }
    static std::size_t wlen(const char16_t *s) noexcept { return length(s); }
    static std::uint32_t wcslen(const char16_t *s) noexcept { return static_cast<std::uint32_t>(length(s)); }

    static std::size_t wnlen(const char16_t *s, std::size_t n) noexcept
    {
        if (n == 0 || (addr(s) & 1))
            return ref::wnlen(s, n);
        n = clamp(s, n);
        const char16_t *end = find(s, addr(s) + 2 * n, [](Vec v) { return v; });
        return end ? at_most(static_cast<std::size_t>(end - s), n) : n;
    }

    // Zero where v holds c or the terminator.
    static TVX_VECTOR_STEP Vec not_c_nor_end(Vec v, Vec cc) noexcept { return V::andnot(V::eq(v, cc), v); }

    TVX_OUT_OF_LINE static const char16_t *chr_rest(const char16_t *s, char16_t c) noexcept
    {
        if (addr(s) & 1)
            return ref::wchr(s, c);
        const Vec cc = V::splat(c);
        const char16_t *p = find(s, kNoLimit, [cc](Vec v) { return not_c_nor_end(v, cc); });
        return read_unit(p) == c ? p : nullptr;
    }
    static TVX_VECTOR_STEP const char16_t *chr(const char16_t *s, char16_t c) noexcept
    {
        std::size_t seen = 0;
        if (aligned_head_serves(s)) [[likely]] {
            std::uintptr_t back = aligned_back(s);
            const Vec cc = V::splat(c);
            if (std::uint32_t m =
                    aligned_units(back, [=](std::size_t i) { return not_c_nor_end(aligned_vec(s, back, i), cc); }))
                [[likely]] {
                const char16_t *p = s + V::lowest(m);
                return read_unit(p) == c ? p : nullptr;
            }
            seen = head_seen(back);
        }
        return chr_rest(s + seen, c);
    }
    static const char16_t *wchr(const char16_t *s, char16_t c) noexcept { return chr(s, c); }
    static char16_t *wcschr(const char16_t *s, std::int32_t c) noexcept
    {
        return const_cast<char16_t *>(chr(s, static_cast<char16_t>(c)));
    }

    // One vector of wrchr starting at base: keeps the last c up to the first
    // terminator in found, and tells whether the terminator was there.
    template <class M>
    static TVX_VECTOR_STEP bool last_before_end(const char16_t *base, M ends, M cs, const char16_t *&found) noexcept
    {
        if (ends)
            cs &= ends ^ (ends - 1);
        if (cs)
            found = base + last(cs);
        return ends != 0;
    }
    static TVX_VECTOR_STEP bool last_before_end(const char16_t *base, Vec v, Vec cc, const char16_t *&found) noexcept
    {
        return last_before_end(base, zeros(v), V::mask(V::eq(v, cc)), found);
    }

    // wrchr(s, c), or found where it gives null; found is the last c before s.
    TVX_OUT_OF_LINE static const char16_t *rchr_rest(const char16_t *s, char16_t c, const char16_t *found) noexcept
    {
        if (addr(s) & 1) {
            const char16_t *later = ref::wrchr(s, c);
            return later ? later : found;
        }
        const Vec cc = V::splat(c);
        std::uintptr_t p = addr(s) & ~(B - 1), skip = addr(s) - p;
        if (within_page(unit_at(p), 2 * B)) {  // two vectors at once, as in find
            Vec v0 = at(p), v1 = at(p + B);
            std::uint64_t ends = pair(zeros(v0), zeros(v1)) >> skip;
            std::uint64_t cs = pair(V::mask(V::eq(v0, cc)), V::mask(V::eq(v1, cc))) >> skip;
            if (last_before_end(s, ends, cs, found))
                return found;
            p += B;
        } else if (Vec v = at(p); last_before_end(s, zeros(v) >> skip, V::mask(V::eq(v, cc)) >> skip, found)) {
            return found;
        }
        for (p += B; p & (4 * B - 1); p += B)
            if (last_before_end(unit_at(p), at(p), cc, found))
                return found;
        for (;; p += 4 * B) {
            Vec w0 = at(p), w1 = at(p + B), w2 = at(p + 2 * B), w3 = at(p + 3 * B);
            if (!V::any_zero4(not_c_nor_end(w0, cc), not_c_nor_end(w1, cc), not_c_nor_end(w2, cc),
                              not_c_nor_end(w3, cc)))
                continue;
            if (last_before_end(unit_at(p), w0, cc, found) || last_before_end(unit_at(p + B), w1, cc, found) ||
                last_before_end(unit_at(p + 2 * B), w2, cc, found) ||
                last_before_end(unit_at(p + 3 * B), w3, cc, found))
                return found;
        }
    }
    static TVX_VECTOR_STEP const char16_t *rchr(const char16_t *s, char16_t c) noexcept
    {
        std::size_t seen = 0;
        const char16_t *found = nullptr;
        if (aligned_head_serves(s)) [[likely]] {
            std::uintptr_t back = aligned_back(s);
            const Vec cc = V::splat(c);
            std::uint64_t ends = head_mask(back, [=](std::size_t i) { return zeros(aligned_vec(s, back, i)); });
            std::uint64_t cs =
                head_mask(back, [=](std::size_t i) { return V::mask(V::eq(aligned_vec(s, back, i), cc)); });
            if (last_before_end(s, ends, cs, found)) [[likely]]
                return found;
            seen = head_seen(back);
        }
        return rchr_rest(s + seen, c, found);
    }
    static const char16_t *wrchr(const char16_t *s, char16_t c) noexcept { return rchr(s, c); }
    static char16_t *wcsrchr(const char16_t *s, std::int32_t c) noexcept
    {
        return const_cast<char16_t *>(rchr(s, static_cast<char16_t>(c)));
    }

    // Zero where the comparison stops: the units differ or are the terminator.
    // b, the unaligned operand, is the one loaded into a register anyway.
    static TVX_VECTOR_STEP Vec same(Vec a, Vec b) noexcept { return V::and_(V::eq(a, b), b); }

    // wdiff over four vectors from a (aligned to four) and b; 4 * U when all go on.
    static TVX_VECTOR_STEP std::size_t diff4(const char16_t *a, const char16_t *b) noexcept
    {
        Vec k0 = same(V::load(a), V::loadu(b)), k1 = same(V::load(a + U), V::loadu(b + U)),
            k2 = same(V::load(a + 2 * U), V::loadu(b + 2 * U)), k3 = same(V::load(a + 3 * U), V::loadu(b + 3 * U));
        return V::any_zero4(k0, k1, k2, k3) ? first4(k0, k1, k2, k3) : 4 * U;
    }

    // ref::wdiff, inline so that the vector loops around it keep their
    // registers; it runs over a few units only.
    static TVX_VECTOR_STEP std::size_t alike(const char16_t *a, const char16_t *b, std::size_t n) noexcept
    {
        std::size_t i = 0;
        for (char16_t u; i < n && (u = read_unit(a + i)) == read_unit(b + i) && u != 0;)
            ++i;
        return i;
    }

    // a's units up to its next aligned vector, then aligned vectors of a
    // beside b read as it lies: unaligned, unit by unit where a vector of b
    // would cross into the next page.
    static TVX_VECTOR_STEP std::size_t diff(const char16_t *a, const char16_t *b, std::size_t n) noexcept
    {
        if (addr(a) & 1) {  // the result does not depend on the order
            const char16_t *t = a;
            a = b;
            b = t;
        }
        if (n == 0 || (addr(a) & 1))
            return ref::wdiff(a, b, n);
        std::size_t i = (B - (addr(a) & (B - 1))) / 2;
        if (within_page(a, 2 * B) && within_page(b, 2 * B)) {  // two vectors at once, as in find
            Vec k0 = same(V::loadu(a), V::loadu(b)), k1 = same(V::loadu(a + U), V::loadu(b + U));
            if (std::uint64_t m = pair(zeros(k0), zeros(k1)))
                return at_most(first(m), n);
            i += U;
        } else if (std::size_t k = alike(a, b, at_most(i, n)); k < at_most(i, n)) {
            return k;
        }
        return diff_aligned(a, b, i, n);
    }

    // diff from i on, where a + i is aligned and no unit before i stops it.
    static TVX_VECTOR_STEP std::size_t diff_aligned(const char16_t *a, const char16_t *b, std::size_t i,
                                                    std::size_t n) noexcept
    {
        while (i < n) {
            if (!(addr(a + i) & (4 * B - 1))) {
                // Blocks of four that b's page holds whole, none starting at or past n.
                std::size_t blocks = at_most(page_room(b + i) / (4 * B), (n - i - 1) / (4 * U) + 1);
                for (; blocks; --blocks, i += 4 * U)
                    if (std::size_t k = diff4(a + i, b + i); k < 4 * U)
                        return at_most(i + k, n);
                if (i >= n)
                    break;
            }
            std::size_t span = at_most(U, n - i), k;
            if (within_page(b + i, B)) {
                Mask m = zeros(same(V::load(a + i), V::loadu(b + i)));
                k = m ? first(m) : U;
            } else {
                k = alike(a + i, b + i, span);
            }
            if (k < span)
                return at_most(i + k, n);
            i += U;
        }
        return n;
    }
    static std::size_t wdiff(const char16_t *a, const char16_t *b, std::size_t n) noexcept { return diff(a, b, n); }
    static TVX_VECTOR_STEP std::int32_t sign_at(const char16_t *a, const char16_t *b, std::size_t i) noexcept
    {
        char16_t x = read_unit(a + i), y = read_unit(b + i);
        return (x > y) - (x < y);
    }
    static TVX_VECTOR_STEP std::int32_t diff_at(const char16_t *a, const char16_t *b, std::size_t i,
                                                std::size_t n) noexcept
    {
        return i == n ? 0 : std::int32_t{read_unit(a + i)} - std::int32_t{read_unit(b + i)};
    }
    // The loops, out of line, so that only they pay for a frame.
    TVX_OUT_OF_LINE static std::int32_t cmp_loops(const char16_t *a, const char16_t *b) noexcept
    {
        return sign_at(a, b, diff(a, b, SIZE_MAX));
    }
    TVX_OUT_OF_LINE static std::int32_t ncmp_loops(const char16_t *a, const char16_t *b, std::size_t n) noexcept
    {
        return diff_at(a, b, diff(a, b, n), n);
    }
    // Two strings at any addresses are read as they lie: from both starts,
    // or where a head would cross its page's end, from as far before both as
    // makes the reads end at that end.
    //
    // Whether the heads of both, read from their starts, stay in their pages:
    // the page bit flips from a string's start to its head's last byte where
    // they would not. Four instructions, and the usual case needs no more.
    static TVX_VECTOR_STEP bool heads_fit(const char16_t *a, const char16_t *b) noexcept
    {
        return ((((addr(a) + kHead - 1) ^ addr(a)) | ((addr(b) + kHead - 1) ^ addr(b))) & kPage) == 0;
    }
    // The stops in the heads of a and b, a bit per unit, read k units before
    // both where the page of either ends less than a head after its string
    // starts (so 1 <= k <= 32: none of the string is seen where its first
    // unit itself crosses that end). 0 where the other string's page starts
    // too close behind it for that; the loops then go on from the start.
    static TVX_VECTOR_STEP std::uint64_t heads_near_end(const char16_t *a, const char16_t *b, std::size_t &seen) noexcept
    {
        // oa & ob is at most the smaller offset, and cheaper.
        std::uintptr_t oa = offset(a), ob = offset(b), last = oa > ob ? oa : ob;
        std::uintptr_t k = (last - (kPage - kHead - 1)) / 2;
        if (2 * k > (oa & ob)) [[unlikely]] {
            seen = 0;
            return 0;
        }
        seen = kHead / 2 - k;
        const char16_t *ha = unit_at(addr(a) - 2 * k), *hb = unit_at(addr(b) - 2 * k);
        std::uint64_t m =
            head_units([=](std::size_t i) { return same(V::loadu_operand(ha + i * U), V::loadu(hb + i * U)); });
        return m >> k;
    }
    // stop(i) for the unit index i of the first stop in the heads of a and
    // b, or rest(seen) where both heads go on, for the units they hold.
    template <class Stop, class Rest>
    static TVX_VECTOR_STEP std::int32_t at_head_stop(const char16_t *a, const char16_t *b, Stop stop, Rest rest) noexcept
    {
        if (heads_fit(a, b)) [[likely]] {
            if (std::uint32_t m = head_units(
                    [=](std::size_t i) { return same(V::loadu_operand(a + i * U), V::loadu(b + i * U)); })) [[likely]]
                return stop(V::lowest(m));
            return rest(kHead / 2);
        }
        std::size_t seen;
        if (std::uint32_t m = static_cast<std::uint32_t>(heads_near_end(a, b, seen))) [[likely]]
            return stop(V::lowest(m));
        return rest(seen);
    }
    static std::int32_t wcscmp(const char16_t *a, const char16_t *b) noexcept
    {
        return at_head_stop(
            a, b, [=](std::size_t i) { return sign_at(a, b, i); },
            [=](std::size_t seen) { return cmp_loops(a + seen, b + seen); });
    }
    static std::int32_t wcsncmp(const char16_t *a, const char16_t *b, std::uint32_t n) noexcept
    {
        if (n == 0)
            return 0;
        return at_head_stop(
            a, b,
            [=](std::size_t i) {
                // The head read the units at i, wherever n falls; no branch
                // on n (the compiler would make the choice one, and taken).
                std::int32_t d = std::int32_t{read_unit(a + i)} - std::int32_t{read_unit(b + i)};
                return d & -static_cast<std::int32_t>(i < n);
            },
            [=](std::size_t seen) { return n <= seen ? 0 : ncmp_loops(a + seen, b + seen, n - seen); });
    }
};

template <class V>
constexpr WideKernels wide_forms = {Kernels<V>::wlen,   Kernels<V>::wnlen,  Kernels<V>::wchr,   Kernels<V>::wrchr,
                                     Kernels<V>::wdiff,  Kernels<V>::wcslen, Kernels<V>::wcschr, Kernels<V>::wcsrchr,
                                     Kernels<V>::wcscmp, Kernels<V>::wcsncmp};

}  // namespace
}  // namespace tvx
