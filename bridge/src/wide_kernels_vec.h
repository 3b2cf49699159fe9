// The vector kernels, written once over a vector traits type V that each
// instruction set's file supplies. Everything here has internal linkage, so
// code built for wider instructions never stands in for the baseline's at
// link time.
//
// No read touches a page that the plain loop would not: each one is an
// aligned vector, or a few vectors checked to stay in one page, starting at
// or around a unit that the plain loop reads. Reads past the terminator or
// before the start stay inside such vectors.
#pragma once

#include "unit_access.h"
#include "wide_kernels.h"

#include <bit>
#include <cstdint>

#define TVX_VECTOR_STEP __attribute__((always_inline)) inline

namespace tvx {
namespace {

using Mask = std::uint32_t;  // one bit per byte of a vector
constexpr std::uintptr_t kNoLimit = UINTPTR_MAX;

inline std::uintptr_t addr(const void *p) noexcept { return reinterpret_cast<std::uintptr_t>(p); }
inline const char16_t *unit_at(std::uintptr_t a) noexcept { return reinterpret_cast<const char16_t *>(a); }
// Unit index of the lowest and of the highest set bit of a byte mask.
template <class M>
inline unsigned first(M m) noexcept { return static_cast<unsigned>(std::countr_zero(m)) / 2; }
template <class M>
inline unsigned last(M m) noexcept { return static_cast<unsigned>(std::bit_width(m) - 1) / 2; }
inline std::size_t at_most(std::size_t i, std::size_t n) noexcept { return i < n ? i : n; }

// n, cut so that s + n stays inside the address space.
inline std::size_t clamp(const char16_t *s, std::size_t n) noexcept
{
    return at_most(n, (kNoLimit - addr(s)) / 2);
}


// Bytes by which a read of bytes from p would run past p's page; 0 for none.
inline std::uintptr_t overrun(const char16_t *p, std::uintptr_t bytes) noexcept
{
    std::uintptr_t room = page_room(p);
    return bytes > room ? bytes - room : 0;
}

template <class V>
struct Kernels {
    using Vec = typename V::Vec;
    static constexpr std::uintptr_t B = V::kBytes;
    static constexpr std::uintptr_t U = B / 2;  // units per vector

    static TVX_VECTOR_STEP Vec at(std::uintptr_t p) noexcept { return V::load(unit_at(p)); }
    static TVX_VECTOR_STEP Mask zeros(Vec v) noexcept { return V::mask(V::eq(v, V::splat(0))); }
    static TVX_VECTOR_STEP Vec min4(Vec a, Vec b, Vec c, Vec d) noexcept { return V::min(V::min(a, b), V::min(c, d)); }

    // The masks of two adjacent vectors as one.
    static TVX_VECTOR_STEP std::uint64_t pair(Mask lo, Mask hi) noexcept { return lo | std::uint64_t{hi} << B; }

    // Unit index of the first zero lane in four vectors that hold one.
    static TVX_VECTOR_STEP std::size_t first4(Vec a, Vec b, Vec c, Vec d) noexcept
    {
        if (std::uint64_t m = pair(zeros(a), zeros(b)))
            return first(m);
        return 2 * U + first(pair(zeros(c), zeros(d)));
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
        for (p += B; p < limit && (p & (4 * B - 1)); p += B)
            if (Mask m = zeros(keep(at(p))))
                return unit_at(p) + first(m);
        for (; p < limit; p += 4 * B) {
            Vec k0 = keep(at(p)), k1 = keep(at(p + B)), k2 = keep(at(p + 2 * B)), k3 = keep(at(p + 3 * B));
            if (zeros(min4(k0, k1, k2, k3)))
                return unit_at(p) + first4(k0, k1, k2, k3);
        }
        return nullptr;
    }

    static TVX_VECTOR_STEP std::size_t length(const char16_t *s) noexcept
    {
        if (addr(s) & 1)
            return ref::wlen(s);
        return static_cast<std::size_t>(find(s, kNoLimit, [](Vec v) { return v; }) - s);
    }
    static std::size_t wlen(const char16_t *s) noexcept { return length(s); }
    static std::uint32_t wcslen(const char16_t *s) noexcept
    {
        return static_cast<std::uint32_t>(length(s));
    }

    static std::size_t wnlen(const char16_t *s, std::size_t n) noexcept
    {
        if (n == 0 || (addr(s) & 1))
            return ref::wnlen(s, n);
        n = clamp(s, n);
        const char16_t *end = find(s, addr(s) + 2 * n, [](Vec v) { return v; });
        return end ? at_most(static_cast<std::size_t>(end - s), n) : n;
    }

    // Zero where v holds c or the terminator.
    static TVX_VECTOR_STEP Vec not_c_nor_end(Vec v, Vec cc) noexcept { return V::min(v, V::xor_(v, cc)); }

    static TVX_VECTOR_STEP const char16_t *chr(const char16_t *s, char16_t c) noexcept
    {
        if (addr(s) & 1)
            return ref::wchr(s, c);
        const Vec cc = V::splat(c);
        const char16_t *p = find(s, kNoLimit, [cc](Vec v) { return not_c_nor_end(v, cc); });
        return *p == c ? p : nullptr;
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

    static TVX_VECTOR_STEP const char16_t *rchr(const char16_t *s, char16_t c) noexcept
    {
        if (addr(s) & 1)
            return ref::wrchr(s, c);
        const Vec cc = V::splat(c);
        const char16_t *found = nullptr;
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
            if (!zeros(min4(not_c_nor_end(w0, cc), not_c_nor_end(w1, cc), not_c_nor_end(w2, cc),
                            not_c_nor_end(w3, cc))))
                continue;
            if (last_before_end(unit_at(p), w0, cc, found) || last_before_end(unit_at(p + B), w1, cc, found) ||
                last_before_end(unit_at(p + 2 * B), w2, cc, found) ||
                last_before_end(unit_at(p + 3 * B), w3, cc, found))
                return found;
        }
    }
    static const char16_t *wrchr(const char16_t *s, char16_t c) noexcept { return rchr(s, c); }
    static char16_t *wcsrchr(const char16_t *s, std::int32_t c) noexcept
    {
        return const_cast<char16_t *>(rchr(s, static_cast<char16_t>(c)));
    }

    // Zero where the comparison stops: the units differ or are the terminator.
    // b, the unaligned operand, is the one loaded into a register anyway.
    static TVX_VECTOR_STEP Vec same(Vec a, Vec b) noexcept { return V::min(b, V::eq(a, b)); }

    // wdiff over four vectors from a (aligned to four) and b; 4 * U when all go on.
    static TVX_VECTOR_STEP std::size_t diff4(const char16_t *a, const char16_t *b) noexcept
    {
        Vec k0 = same(V::load(a), V::loadu(b)), k1 = same(V::load(a + U), V::loadu(b + U)),
            k2 = same(V::load(a + 2 * U), V::loadu(b + 2 * U)), k3 = same(V::load(a + 3 * U), V::loadu(b + 3 * U));
        return zeros(min4(k0, k1, k2, k3)) ? first4(k0, k1, k2, k3) : 4 * U;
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
    static std::size_t wdiff(const char16_t *a, const char16_t *b, std::size_t n) noexcept
    {
        return diff(a, b, n);
    }
    // Where a comparison stops among the units from a and b on, read in two
    // vectors from each that start back bytes before them.
    static TVX_VECTOR_STEP std::uint64_t stops_from(const char16_t *a, const char16_t *b, std::uintptr_t back) noexcept
    {
        const char16_t *ea = unit_at(addr(a) - back), *eb = unit_at(addr(b) - back);
        Vec k0 = same(V::loadu(ea), V::loadu(eb)), k1 = same(V::loadu(ea + U), V::loadu(eb + U));
        return pair(zeros(k0), zeros(k1)) >> back;
    }
    // stops_from(a, b, 0) where both pages hold the reads, as for most short
    // strings; 0 where they do not.
    static TVX_VECTOR_STEP std::uint64_t near_stops(const char16_t *a, const char16_t *b) noexcept
    {
        return within_page(a, 2 * B) && within_page(b, 2 * B) ? stops_from(a, b, 0) : 0;
    }
    // stops_from with the reads ending at the end of whichever page ends
    // within them; read is how many units they see (0 for none: odd
    // addresses, or a page that starts too close).
    static TVX_VECTOR_STEP std::uint64_t head_stops(const char16_t *a, const char16_t *b, std::size_t &read) noexcept
    {
        std::uintptr_t back = overrun(a, 2 * B), ob = overrun(b, 2 * B);
        back = back > ob ? back : ob;
        read = 0;
        if ((addr(a) | addr(b)) & 1 || back > (addr(a) & (kPage - 1)) || back > (addr(b) & (kPage - 1)))
            return 0;
        read = (2 * B - back) / 2;
        return stops_from(a, b, back);
    }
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
    // head_stops, then near_stops where it ended at a page's end. True with
    // i where the comparison stops (at most n); false with i, the units seen
    // and found alike, for the loops to go on from.
    static TVX_VECTOR_STEP bool short_stop(const char16_t *a, const char16_t *b, std::size_t n, std::size_t &i) noexcept
    {
        std::size_t read;
        std::uint64_t m = head_stops(a, b, read);
        if (!m && read && read < n)
            if (std::uint64_t next = near_stops(a + read, b + read)) {
                i = at_most(read + first(next), n);
                return true;
            }
        i = m ? at_most(first(m), n) : at_most(read, n);
        return m || i == n;
    }
    // The compares try near_stops first, then short_stop, then the loops,
    // each step a tail call of the next, so that only the loops pay for a
    // frame.
    [[gnu::noinline]] static std::int32_t cmp_loops(const char16_t *a, const char16_t *b) noexcept
    {
        return sign_at(a, b, diff(a, b, SIZE_MAX));
    }
    [[gnu::noinline]] static std::int32_t ncmp_loops(const char16_t *a, const char16_t *b,
                                                                       std::size_t n) noexcept
    {
        return diff_at(a, b, diff(a, b, n), n);
    }
    [[gnu::noinline]] static std::int32_t cmp_rest(const char16_t *a, const char16_t *b) noexcept
    {
        std::size_t i;
        return short_stop(a, b, SIZE_MAX, i) ? sign_at(a, b, i) : cmp_loops(a + i, b + i);
    }
    [[gnu::noinline]] static std::int32_t ncmp_rest(const char16_t *a, const char16_t *b,
                                                                      std::size_t n) noexcept
    {
        std::size_t i;
        return short_stop(a, b, n, i) ? diff_at(a, b, i, n) : ncmp_loops(a + i, b + i, n - i);
    }
    static std::int32_t wcscmp(const char16_t *a, const char16_t *b) noexcept
    {
        if (std::uint64_t m = near_stops(a, b))
            return sign_at(a, b, first(m));
        return cmp_rest(a, b);
    }
    static std::int32_t wcsncmp(const char16_t *a, const char16_t *b, std::uint32_t n) noexcept
    {
        if (n == 0)
            return 0;
        if (std::uint64_t m = near_stops(a, b))
            return diff_at(a, b, at_most(first(m), n), n);
        return ncmp_rest(a, b, n);
    }
};

template <class V>
constexpr WideKernels kernels_for = {Kernels<V>::wlen,   Kernels<V>::wnlen,  Kernels<V>::wchr,
                                     Kernels<V>::wrchr,  Kernels<V>::wdiff,  Kernels<V>::wcslen,
                                     Kernels<V>::wcschr, Kernels<V>::wcsrchr, Kernels<V>::wcscmp,
                                     Kernels<V>::wcsncmp};

}  // namespace
}  // namespace tvx
