// SPDX-License-Identifier: MIT
// The case-blind comparison exports (_Memicmp, _Stricmp, _Strnicmp,
// _Wcsicmp, _Wcsnicmp), written once over one level's blocks B. Each level's
// forms must give what the plain level's give, this template over the plain
// loops, on every input; they read what B's head and scans read.
//
// For a level's file, after ascii_blocks.h, locale/state.h and
// unit_access.h: it includes nothing and has internal linkage, so that it
// may be instantiated inside the AVX2 region. B gives:
//   head<Terminated>(a, b)        the first 32 bytes as an ascii::Head
//   scan<F, Terminated>(a, b, n)  ascii::first_stop_plain, a block at a time
//   kBlocks                       whether scan reads blocks, so that the
//                                 two first ones are worth reading inline
#pragma once

namespace tvx::ascii {
namespace {

// Units checked one by one, past a difference that folding settled, before
// the block scan takes over again: text whose case differs throughout costs
// no restart of the scan per unit.
constexpr std::size_t kFoldedRun = 16;
constexpr std::size_t kUnbounded = SIZE_MAX;

inline std::int32_t order(unsigned char a, unsigned char b) noexcept { return a < b ? -1 : 1; }

// The head's stop at, in "C" or between two ASCII units: whether the "C"
// fold decides there, and the order it gives. Bytes have it in the head's
// bits; wide units are read again.
TVX_VECTOR_STEP bool c_decides(const Head &h, const unsigned char *, const unsigned char *, std::size_t at) noexcept
{
    return !(h.high >> at & 1);
}
TVX_VECTOR_STEP std::int32_t c_order(const Head &h, const unsigned char *, const unsigned char *,
                                     std::size_t at) noexcept
{
    return static_cast<std::int32_t>(h.ge >> at & 1) - static_cast<std::int32_t>(h.le >> at & 1);
}
TVX_VECTOR_STEP bool c_decides(const Head &, const char16_t *a, const char16_t *b, std::size_t at) noexcept
{
    return (read_unit(a + at) | read_unit(b + at)) < 0x80;
}
TVX_VECTOR_STEP std::int32_t c_order(const Head &, const char16_t *a, const char16_t *b, std::size_t at) noexcept
{
    return std::int32_t{fold(read_unit(a + at))} - std::int32_t{fold(read_unit(b + at))};
}

template <class B>
struct CaseBlind {
    template <Fold F, bool Terminated, typename Unit>
    static TVX_VECTOR_STEP std::size_t stop(const Unit *a, const Unit *b, std::size_t n) noexcept
    {
        auto scan = [](const Unit *x, const Unit *y, std::size_t m) { return B::template scan<F, Terminated>(x, y, m); };
        if constexpr (B::kBlocks)
            return first_stop<F, Terminated>(a, b, n, scan);
        else
            return scan(a, b, n);
    }

    // The first i < n at which a[i] and b[i] differ under the locale's fold
    // lower (or a[i] is the terminator, with Terminated). Blocks are scanned
    // with F and lower settles where they stop.
    template <Fold F, bool Terminated, typename Unit, typename Lower>
    static std::size_t first_folded_stop(const Unit *a, const Unit *b, std::size_t n, Lower lower) noexcept
    {
        for (std::size_t i = 0;;) {
            i += stop<F, Terminated>(a + i, b + i, n - i);
            for (std::size_t end = n - i < kFoldedRun ? n : i + kFoldedRun; i < end; ++i) {
                Unit x = read_unit(a + i), y = read_unit(b + i);
                if ((x != y && lower(x) != lower(y)) || (Terminated && x == 0))
                    return i;
            }
            if (i == n)
                return n;
        }
    }

    // The stop at or past i, where the units before i are alike under ct's
    // fold: in "C" by the blocks alone, elsewhere with the table settling
    // where they stop.
    template <bool Terminated, typename Unit, typename Lower>
    static std::size_t stop_from(const CtypeView &ct, const Unit *a, const Unit *b, std::size_t n, std::size_t i,
                                 Lower lower) noexcept
    {
        if (ct.is_c)
            return i + stop<Fold::ascii, Terminated>(a + i, b + i, n - i);
        if (ct.folds_ascii_as_c)
            return i + first_folded_stop<Fold::ascii, Terminated>(a + i, b + i, n - i, lower);
        return i + first_folded_stop<Fold::none, Terminated>(a + i, b + i, n - i, lower);
    }

    template <bool Terminated>
    static std::size_t narrow_stop_from(const CtypeView &ct, const unsigned char *a, const unsigned char *b,
                                        std::size_t n, std::size_t i) noexcept
    {
        const std::uint8_t *lower = ct.narrow_lower;
        return stop_from<Terminated>(ct, a, b, n, i, [lower](unsigned char u) { return lower[u]; });
    }

    // What the heads leave open, out of line: the exports' own frames stay
    // free of the long scans and the tables.
    [[gnu::noinline]] static std::int32_t memicmp_rest(const CtypeView &ct, const unsigned char *a,
                                                       const unsigned char *b, std::size_t n, std::size_t i) noexcept
    {
        i = narrow_stop_from<false>(ct, a, b, n, i);
        return i == n ? 0 : order(ct.narrow_lower[a[i]], ct.narrow_lower[b[i]]);
    }

    [[gnu::noinline]] static std::int32_t stricmp_rest(const CtypeView &ct, const unsigned char *a,
                                                       const unsigned char *b, std::size_t i) noexcept
    {
        i = narrow_stop_from<true>(ct, a, b, kUnbounded, i);
        return a[i] == b[i] ? 0 : order(ct.narrow_lower[a[i]], ct.narrow_lower[b[i]]);
    }

    [[gnu::noinline]] static std::int32_t strnicmp_rest(const CtypeView &ct, const unsigned char *a,
                                                        const unsigned char *b, std::size_t n, std::size_t i) noexcept
    {
        i = narrow_stop_from<true>(ct, a, b, n, i);
        if (i == n || a[i] == b[i])
            return 0;
        if (a[i] == 0 || b[i] == 0)  // a terminator decides unfolded
            return order(a[i], b[i]);
        return order(ct.narrow_lower[a[i]], ct.narrow_lower[b[i]]);
    }

    [[gnu::noinline]] static std::int32_t wide_rest(const CtypeView &ct, const char16_t *a, const char16_t *b,
                                                    std::size_t n, std::size_t i) noexcept
    {
        const char16_t *table = ct.wide_lower;  // null in "C"
        auto lower = [table](char16_t u) { return table ? table[u] : fold(u); };
        i = stop_from<true>(ct, a, b, n, i, lower);
        if (i == n)
            return 0;
        return std::int32_t{lower(read_unit(a + i))} - std::int32_t{lower(read_unit(b + i))};
    }

    // An export from its head h, of which at most n units count (n > 0).
    // Where the locale folds ASCII as "C" does and the head stops on two
    // ASCII units, or in "C" on any, the "C" fold decides there; past the
    // head, or where the table must decide, rest(ct, i) goes on from the i
    // units found alike. The set-up and the long paths lie out of line,
    // reached by a tail call, so that the exports stay leaves.
    template <typename Unit, typename Rest>
    static TVX_VECTOR_STEP std::int32_t from_head(Head h, const Unit *a, const Unit *b, std::size_t n,
                                                  Rest rest) noexcept
    {
        constexpr std::size_t kSeen = 32 / sizeof(Unit);
        LocaleUse loc;
        const CtypeView &ct = loc.ctype();
        std::size_t i = 0;
        if (h.read && ct.folds_ascii_as_c) [[likely]] {
            if (h.stops) [[likely]] {
                std::size_t at = static_cast<unsigned>(__builtin_ctz(h.stops)) / sizeof(Unit);
                if (at >= n)
                    return 0;
                if (c_decides(h, a, b, at) || ct.is_c) [[likely]]
                    return c_order(h, a, b, at);
                i = at;
            } else {
                if (n <= kSeen)
                    return 0;
                i = kSeen;
            }
        }
        return rest(ct, i);
    }

    static const unsigned char *bytes(const void *p) noexcept { return static_cast<const unsigned char *>(p); }

    static std::int32_t memicmp(const void *buf1, const void *buf2, std::uint32_t count) noexcept
    {
        const unsigned char *a = bytes(buf1), *b = bytes(buf2);
        std::size_t n = count;
        if (n == 0) [[unlikely]]  // nothing may be read
            return 0;
        return from_head(B::template head<false>(a, b), a, b, n,
                         [=](const CtypeView &ct, std::size_t i) { return memicmp_rest(ct, a, b, n, i); });
    }
    static std::int32_t stricmp(const char *str1, const char *str2) noexcept
    {
        const unsigned char *a = bytes(str1), *b = bytes(str2);
        return from_head(B::template head<true>(a, b), a, b, kUnbounded,
                         [=](const CtypeView &ct, std::size_t i) { return stricmp_rest(ct, a, b, i); });
    }
    static std::int32_t strnicmp(const char *str1, const char *str2, std::uint32_t count) noexcept
    {
        const unsigned char *a = bytes(str1), *b = bytes(str2);
        std::size_t n = count;
        if (n == 0) [[unlikely]]  // nothing may be read
            return 0;
        return from_head(B::template head<true>(a, b), a, b, n,
                         [=](const CtypeView &ct, std::size_t i) { return strnicmp_rest(ct, a, b, n, i); });
    }
    static std::int32_t wcsnicmp(const char16_t *a, const char16_t *b, std::uint32_t count) noexcept
    {
        std::size_t n = count;
        if (n == 0) [[unlikely]]  // nothing may be read
            return 0;
        return from_head(B::template head<true>(a, b), a, b, n,
                         [=](const CtypeView &ct, std::size_t i) { return wide_rest(ct, a, b, n, i); });
    }
    static std::int32_t wcsicmp(const char16_t *a, const char16_t *b) noexcept
    {
        return from_head(B::template head<true>(a, b), a, b, kUnbounded,
                         [=](const CtypeView &ct, std::size_t i) { return wide_rest(ct, a, b, kUnbounded, i); });
    }
};

template <class B>
constexpr CaseForms case_forms = {CaseBlind<B>::memicmp, CaseBlind<B>::stricmp, CaseBlind<B>::strnicmp,
                                  CaseBlind<B>::wcsicmp, CaseBlind<B>::wcsnicmp};

}  // namespace
}  // namespace tvx::ascii
