// SPDX-License-Identifier: MIT
// The case-blind comparison exports (_Memicmp, _Stricmp, _Strnicmp,
// _Wcsicmp, _Wcsnicmp), written once over one level's blocks B. Each level's
// forms must give what the plain level's give, this template over the plain
// loops, on every input; they read what B's head and scans read.
//
// In "C" the blocks fold as "C" does and the head decides at its first stop.
// Elsewhere they fold by the locale's pairs (case_folds.h), which stop at
// every unit where the locale's table might tell the texts apart, and the
// table decides there: it orders the units, or finds them alike and the
// scan goes on.
//
// For a level's file, after ascii_blocks.h, locale/state.h and
// unit_access.h: it includes nothing and has internal linkage, so that it
// may be instantiated inside the AVX2 region. B gives (ascii_blocks.h):
//   head<Terminated>(a, b)                    the "C" head, an ascii::Head
//   head_stop<F, Terminated>(a, b, n, i, p)   the first stop in the head
//   scan<F, Terminated>(a, b, n, p)           first_stop_plain, in blocks
//   kBlocks                                   whether head_stop and scan
//                                             read blocks at all
//   kHeadOrders                               whether head gives the order
//                                             of the bytes at its stop
#pragma once

namespace tvx::ascii {
namespace {

// Units checked one by one, past a stop that the table found alike, before
// the block scan takes over again: text that stops often costs no restart
// of the scan per unit.
constexpr std::size_t kFoldedRun = 16;
constexpr std::size_t kUnbounded = SIZE_MAX;

inline std::int32_t order(unsigned char a, unsigned char b) noexcept { return a < b ? -1 : 1; }

// The order of the "C" head's stop at: for bytes in the head's bits where
// it has them, else from the units, read again.
template <bool HeadOrders>
TVX_VECTOR_STEP std::int32_t c_order(const Head &h, const unsigned char *a, const unsigned char *b,
                                     std::size_t at) noexcept
{
    if constexpr (HeadOrders)
        return static_cast<std::int32_t>(h.ge >> at & 1) - static_cast<std::int32_t>(h.le >> at & 1);
    unsigned char x = a[at], y = b[at];
    if (x == y)  // two terminators, as equal strings end
        return 0;
    x = fold(x), y = fold(y);
    return (x > y) - (x < y);
}
template <bool HeadOrders>
TVX_VECTOR_STEP std::int32_t c_order(const Head &, const char16_t *a, const char16_t *b, std::size_t at) noexcept
{
    char16_t x = read_unit(a + at), y = read_unit(b + at);
    if (x == y)  // two terminators, as equal strings end
        return 0;
    return std::int32_t{fold(x)} - std::int32_t{fold(y)};
}

// The locale's fold of a unit, by its table (ascii::fold in "C").
struct NarrowLower {
    const std::uint8_t *table;
    unsigned char operator()(unsigned char u) const noexcept { return table[u]; }
};
struct WideLower {
    const char16_t *table;  // null in "C"
    char16_t operator()(char16_t u) const noexcept { return table ? table[u] : fold(u); }
};
inline NarrowLower lower_of(const CtypeView &ct, const unsigned char *) noexcept { return {ct.narrow_lower}; }
inline WideLower lower_of(const CtypeView &ct, const char16_t *) noexcept { return {ct.wide_lower}; }

template <class B>
struct CaseBlind {
    template <Fold F, bool Terminated, typename Unit>
    static TVX_VECTOR_STEP std::size_t stop(const Unit *a, const Unit *b, std::size_t n, const PairFolds *p) noexcept
    {
        auto scan = [](const Unit *x, const Unit *y, std::size_t m, const PairFolds *q) {
            return B::template scan<F, Terminated>(x, y, m, q);
        };
        if constexpr (B::kBlocks)
            return first_stop<F, Terminated>(a, b, n, p, scan);
        else
            return scan(a, b, n, p);
    }

    // The first i < n at which a[i] and b[i] differ under the locale's table
    // (or a[i] is the terminator, with Terminated): the pairs' stops, each
    // settled by the table, and the units past one it found alike one by
    // one for a while.
    template <bool Terminated, typename Unit>
    static std::size_t first_folded_stop(const CtypeView &ct, const Unit *a, const Unit *b, std::size_t n) noexcept
    {
        const auto lower = lower_of(ct, a);
        for (std::size_t i = 0;;) {
            i += stop<Fold::pairs, Terminated>(a + i, b + i, n - i, ct.pairs);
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
    // fold.
    template <bool Terminated, typename Unit>
    static std::size_t stop_from(const CtypeView &ct, const Unit *a, const Unit *b, std::size_t n,
                                 std::size_t i) noexcept
    {
        if (ct.is_c)
            return i + stop<Fold::ascii, Terminated>(a + i, b + i, n - i, nullptr);
        return i + first_folded_stop<Terminated>(ct, a + i, b + i, n - i);
    }

    // Each export's result at a stop i < n where the units differ under the
    // table (or a[i] is the terminator, with Terminated).
    static std::int32_t mem_at(const CtypeView &ct, const unsigned char *a, const unsigned char *b,
                               std::size_t i) noexcept
    {
        return order(ct.narrow_lower[a[i]], ct.narrow_lower[b[i]]);
    }
    static std::int32_t str_at(const CtypeView &ct, const unsigned char *a, const unsigned char *b,
                               std::size_t i) noexcept
    {
        return a[i] == b[i] ? 0 : mem_at(ct, a, b, i);
    }
    static std::int32_t strn_at(const CtypeView &ct, const unsigned char *a, const unsigned char *b,
                                std::size_t i) noexcept
    {
        if (a[i] == b[i])
            return 0;
        if (a[i] == 0 || b[i] == 0)  // a terminator decides unfolded
            return order(a[i], b[i]);
        return mem_at(ct, a, b, i);
    }
    static std::int32_t wide_at(const CtypeView &ct, const char16_t *a, const char16_t *b, std::size_t i) noexcept
    {
        const WideLower lower = lower_of(ct, a);
        return std::int32_t{lower(read_unit(a + i))} - std::int32_t{lower(read_unit(b + i))};
    }

    // What the heads leave open, out of line: the exports' own frames stay
    // free of the long scans and the tables. at(ct, a, b, i) gives the
    // result at the stop.
    template <bool Terminated, typename Unit, typename At>
    [[gnu::noinline]] static std::int32_t rest(const CtypeView &ct, const Unit *a, const Unit *b, std::size_t n,
                                               std::size_t i, At at) noexcept
    {
        i = stop_from<Terminated>(ct, a, b, n, i);
        return i == n ? 0 : at(ct, a, b, i);
    }

    // Outside "C", from the pairs' first stop in the head: the table orders
    // the units there, or finds them alike and the rest goes on past them.
    template <bool Terminated, typename Unit, typename At>
    [[gnu::noinline]] static std::int32_t by_pairs(const CtypeView &ct, const Unit *a, const Unit *b,
                                                   std::size_t n, At at) noexcept
    {
        std::size_t i;
        if (B::template head_stop<Fold::pairs, Terminated>(a, b, n, i, ct.pairs)) {
            if (i == n)
                return 0;
            const auto lower = lower_of(ct, a);
            Unit x = read_unit(a + i), y = read_unit(b + i);
            if (lower(x) != lower(y) || (Terminated && x == 0))
                return at(ct, a, b, i);
        }
        return rest<Terminated>(ct, a, b, n, i, at);
    }

    // An export from its "C" head h, of which at most n units count (n > 0).
    // The set-up and the long paths lie out of line, reached by a tail
    // call, so that the exports stay leaves.
    template <bool Terminated, typename Unit, typename At>
    static TVX_VECTOR_STEP std::int32_t from_head(Head h, const Unit *a, const Unit *b, std::size_t n, At at) noexcept
    {
        constexpr std::size_t kSeen = 32 / sizeof(Unit);
        LocaleUse loc;
        const CtypeView &ct = loc.ctype();
        if (!ct.is_c) [[unlikely]]
            return by_pairs<Terminated>(ct, a, b, n, at);
        std::size_t i = 0;
        if (h.read) [[likely]] {
            if (h.stops) [[likely]] {
                std::size_t at_stop = static_cast<unsigned>(__builtin_ctz(h.stops)) / sizeof(Unit);
                return at_stop >= n ? 0 : c_order<B::kHeadOrders>(h, a, b, at_stop);
            }
            if (n <= kSeen)
                return 0;
            i = kSeen;
        }
        return rest<Terminated>(ct, a, b, n, i, at);
    }

    static const unsigned char *bytes(const void *p) noexcept { return static_cast<const unsigned char *>(p); }

    static std::int32_t memicmp(const void *buf1, const void *buf2, std::uint32_t count) noexcept
    {
        const unsigned char *a = bytes(buf1), *b = bytes(buf2);
        std::size_t n = count;
        if (n == 0) [[unlikely]]  // nothing may be read
            return 0;
        return from_head<false>(B::template head<false>(a, b), a, b, n, [](const auto &...args) { return mem_at(args...); });
    }
    static std::int32_t stricmp(const char *str1, const char *str2) noexcept
    {
        const unsigned char *a = bytes(str1), *b = bytes(str2);
        return from_head<true>(B::template head<true>(a, b), a, b, kUnbounded, [](const auto &...args) { return str_at(args...); });
    }
    static std::int32_t strnicmp(const char *str1, const char *str2, std::uint32_t count) noexcept
    {
        const unsigned char *a = bytes(str1), *b = bytes(str2);
        std::size_t n = count;
        if (n == 0) [[unlikely]]  // nothing may be read
            return 0;
        return from_head<true>(B::template head<true>(a, b), a, b, n, [](const auto &...args) { return strn_at(args...); });
    }
    static std::int32_t wcsnicmp(const char16_t *a, const char16_t *b, std::uint32_t count) noexcept
    {
        std::size_t n = count;
        if (n == 0) [[unlikely]]  // nothing may be read
            return 0;
        return from_head<true>(B::template head<true>(a, b), a, b, n, [](const auto &...args) { return wide_at(args...); });
    }
    static std::int32_t wcsicmp(const char16_t *a, const char16_t *b) noexcept
    {
        return from_head<true>(B::template head<true>(a, b), a, b, kUnbounded, [](const auto &...args) { return wide_at(args...); });
    }
};

template <class B>
constexpr CaseForms case_forms = {CaseBlind<B>::memicmp, CaseBlind<B>::stricmp, CaseBlind<B>::strnicmp,
                                  CaseBlind<B>::wcsicmp, CaseBlind<B>::wcsnicmp};

}  // namespace
}  // namespace tvx::ascii
