// The vector kernels, written once over a vector traits type V that each
// instruction set's file supplies. Everything here has internal linkage, so
// code built for wider instructions never stands in for the baseline's at
// link time.
//
// Every read is an aligned vector (or an unaligned one checked to stay in
// its page) that holds a unit the plain loop reads, so no read touches a
// page the plain loop would not; reads past the terminator or before the
// start stay inside such vectors.
#pragma once

#include "wide_kernels.h"

#include <cstdint>

// The address sanitizer would flag the reads around the ends; it checks the
// plain loops, and the tests check these against them.
#define TVX_VECTOR_KERNEL __attribute__((no_sanitize("address")))
#define TVX_VECTOR_STEP __attribute__((no_sanitize("address"), always_inline)) inline

namespace tvx {
namespace {

using Mask = std::uint32_t;  // one bit per byte of a vector
constexpr std::uintptr_t kPage = 4096;
constexpr std::uintptr_t kNoLimit = UINTPTR_MAX;

inline std::uintptr_t addr(const void *p) noexcept { return reinterpret_cast<std::uintptr_t>(p); }
inline const char16_t *unit_at(std::uintptr_t a) noexcept { return reinterpret_cast<const char16_t *>(a); }
inline unsigned first(Mask m) noexcept { return static_cast<unsigned>(__builtin_ctz(m)) / 2; }
inline unsigned last(Mask m) noexcept { return (31 - static_cast<unsigned>(__builtin_clz(m))) / 2; }
inline std::size_t at_most(std::size_t i, std::size_t n) noexcept { return i < n ? i : n; }

// n, cut so that s + n stays inside the address space.
inline std::size_t clamp(const char16_t *s, std::size_t n) noexcept
{
    return at_most(n, (kNoLimit - addr(s)) / 2);
}

// Whether bytes from p stay in p's page.
inline bool fits(const char16_t *p, std::uintptr_t bytes) noexcept
{
    return (addr(p) & (kPage - 1)) <= kPage - bytes;
}

template <class V>
struct Kernels {
    using Vec = typename V::Vec;
    static constexpr std::uintptr_t B = V::kBytes;
    static constexpr std::uintptr_t U = B / 2;  // units per vector
    static constexpr Mask kFull = B == 32 ? ~Mask{0} : (Mask{1} << B) - 1;

    static TVX_VECTOR_STEP Vec at(std::uintptr_t p) noexcept { return V::load(unit_at(p)); }

    // First unit at or after s, below limit, where hit() has its lanes set;
    // null when there is none below limit. hit() must hold at the terminator,
    // and the unit at s must be one the plain loop reads.
    template <class Hit>
    static TVX_VECTOR_STEP const char16_t *find(const char16_t *s, std::uintptr_t limit, Hit hit) noexcept
    {
        std::uintptr_t p = addr(s) & ~(B - 1);
        if (Mask m = V::mask(hit(at(p))) >> (addr(s) - p))
            return s + first(m);
        for (p += B; p < limit && (p & (4 * B - 1)); p += B)
            if (Mask m = V::mask(hit(at(p))))
                return unit_at(p) + first(m);
        for (; p < limit; p += 4 * B) {
            Vec h[4] = {hit(at(p)), hit(at(p + B)), hit(at(p + 2 * B)), hit(at(p + 3 * B))};
            if (!V::mask(V::or_(V::or_(h[0], h[1]), V::or_(h[2], h[3]))))
                continue;
            for (std::uintptr_t k = 0;; ++k)
                if (Mask m = V::mask(h[k]))
                    return unit_at(p + k * B) + first(m);
        }
        return nullptr;
    }

    static TVX_VECTOR_KERNEL std::size_t wlen(const char16_t *s) noexcept
    {
        if (addr(s) & 1)
            return ref::wlen(s);
        const Vec zero = V::splat(0);
        return static_cast<std::size_t>(find(s, kNoLimit, [zero](Vec v) { return V::eq(v, zero); }) - s);
    }

    static TVX_VECTOR_KERNEL std::size_t wnlen(const char16_t *s, std::size_t n) noexcept
    {
        if (n == 0 || (addr(s) & 1))
            return ref::wnlen(s, n);
        n = clamp(s, n);
        const Vec zero = V::splat(0);
        const char16_t *end = find(s, addr(s) + 2 * n, [zero](Vec v) { return V::eq(v, zero); });
        return end ? at_most(static_cast<std::size_t>(end - s), n) : n;
    }

    static TVX_VECTOR_KERNEL const char16_t *wchr(const char16_t *s, char16_t c) noexcept
    {
        if (addr(s) & 1)
            return ref::wchr(s, c);
        const Vec zero = V::splat(0), cc = V::splat(c);
        const char16_t *p = find(s, kNoLimit, [zero, cc](Vec v) { return V::or_(V::eq(v, zero), V::eq(v, cc)); });
        return *p == c ? p : nullptr;
    }

    // One vector of wrchr starting at base: keeps the last c up to the first
    // terminator in found, and tells whether the terminator was there.
    static TVX_VECTOR_STEP bool last_before_end(const char16_t *base, Mask zeros, Mask cs,
                                                const char16_t *&found) noexcept
    {
        if (zeros)
            cs &= zeros ^ (zeros - 1);
        if (cs)
            found = base + last(cs);
        return zeros != 0;
    }

    static TVX_VECTOR_KERNEL const char16_t *wrchr(const char16_t *s, char16_t c) noexcept
    {
        if (addr(s) & 1)
            return ref::wrchr(s, c);
        const Vec zero = V::splat(0), cc = V::splat(c);
        const char16_t *found = nullptr;
        std::uintptr_t p = addr(s) & ~(B - 1), skip = addr(s) - p;
        Vec v = at(p);
        if (last_before_end(s, V::mask(V::eq(v, zero)) >> skip, V::mask(V::eq(v, cc)) >> skip, found))
            return found;
        for (p += B; p & (4 * B - 1); p += B)
            if (v = at(p); last_before_end(unit_at(p), V::mask(V::eq(v, zero)), V::mask(V::eq(v, cc)), found))
                return found;
        for (;; p += 4 * B) {
            Vec w[4] = {at(p), at(p + B), at(p + 2 * B), at(p + 3 * B)}, any = zero;
            for (Vec x : w)
                any = V::or_(any, V::or_(V::eq(x, zero), V::eq(x, cc)));
            if (!V::mask(any))
                continue;
            for (std::uintptr_t k = 0; k < 4; ++k)
                if (last_before_end(unit_at(p + k * B), V::mask(V::eq(w[k], zero)), V::mask(V::eq(w[k], cc)), found))
                    return found;
        }
    }

    // Lanes where the comparison goes on: the units are equal and not the terminator.
    static TVX_VECTOR_STEP Vec same(Vec a, Vec b) noexcept
    {
        return V::andnot(V::eq(a, V::splat(0)), V::eq(a, b));
    }
    static TVX_VECTOR_STEP Mask stops(Vec a, Vec b) noexcept { return ~V::mask(same(a, b)) & kFull; }

    // wdiff over four vectors from a (aligned) and b; U * 4 when all go on.
    static TVX_VECTOR_STEP std::size_t diff4(const char16_t *a, const char16_t *b) noexcept
    {
        Vec s[4];
        for (std::uintptr_t k = 0; k < 4; ++k)
            s[k] = same(V::load(a + k * U), V::loadu(b + k * U));
        if (V::mask(V::and_(V::and_(s[0], s[1]), V::and_(s[2], s[3]))) == kFull)
            return 4 * U;
        std::uintptr_t k = 0;
        while (V::mask(s[k]) == kFull)
            ++k;
        return k * U + first(~V::mask(s[k]) & kFull);
    }

    // a's units up to its next aligned vector, b read as it lies: unaligned,
    // unit by unit where a vector of b would cross into the next page.
    static TVX_VECTOR_KERNEL std::size_t wdiff(const char16_t *a, const char16_t *b, std::size_t n) noexcept
    {
        if (addr(a) & 1) {  // the result does not depend on the order
            const char16_t *t = a;
            a = b;
            b = t;
        }
        if (n == 0 || (addr(a) & 1))
            return ref::wdiff(a, b, n);
        std::size_t i = (B - (addr(a) & (B - 1))) / 2;
        if (fits(a, B) && fits(b, B)) {
            if (Mask m = stops(V::loadu(a), V::loadu(b)))
                return at_most(first(m), n);
        } else if (std::size_t k = ref::wdiff(a, b, at_most(i, n)); k < at_most(i, n)) {
            return k;
        }
        while (i < n) {
            std::size_t k, span;
            if (fits(a + i, 4 * B) && fits(b + i, 4 * B)) {
                span = 4 * U;
                k = diff4(a + i, b + i);
            } else if (fits(b + i, B)) {
                span = U;
                Mask m = stops(V::load(a + i), V::loadu(b + i));
                k = m ? first(m) : U;
            } else {
                span = at_most(U, n - i);
                k = ref::wdiff(a + i, b + i, span);
            }
            if (k < span)
                return at_most(i + k, n);
            i += span;
        }
        return n;
    }
};

template <class V>
constexpr WideKernels kernels_for = {Kernels<V>::wlen, Kernels<V>::wnlen, Kernels<V>::wchr, Kernels<V>::wrchr,
                                     Kernels<V>::wdiff};

}  // namespace
}  // namespace tvx
