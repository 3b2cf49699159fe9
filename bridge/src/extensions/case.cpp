// SPDX-License-Identifier: MIT
#include "kernels/ascii_blocks.h"
#include "internal.h"
#include "locale/state.h"
#include "unit_access.h"
#include "kernels/wide.h"

#include <cstring>
#include <limits>

namespace {

constexpr std::size_t kUnbounded = std::numeric_limits<std::size_t>::max();

char *map_narrow(char *str, bool upper) noexcept
{
    tvx::LocaleUse loc;
    if (loc.ctype().is_c)
        tvx::ascii::map(reinterpret_cast<unsigned char *>(str), std::strlen(str), upper);
    else
        tvx::map_case_narrow(loc, str, upper);
    return str;
}

char16_t *map_wide(char16_t *str, bool upper) noexcept
{
    tvx::LocaleUse loc;
    if (loc.ctype().is_c)
        tvx::ascii::map(str, tvx::wk::wlen(str), upper);
    else
        tvx::map_case_wide(loc, str, upper);
    return str;
}

int32_t order(unsigned char a, unsigned char b) noexcept { return a < b ? -1 : 1; }

using tvx::ascii::Fold;
using tvx::ascii::Head;

// Units checked one by one, past a difference that folding settled, before
// the block scan takes over again: text whose case differs throughout costs
// no restart of the scan per unit.
constexpr std::size_t kFoldedRun = 16;

// The first i < n at which a[i] and b[i] differ under the locale's fold
// lower (or a[i] is the terminator, with Terminated). Blocks are scanned
// with F and lower settles where they stop.
template <Fold F, bool Terminated, typename Unit, typename Lower>
std::size_t first_folded_stop(const Unit *a, const Unit *b, std::size_t n, Lower lower) noexcept
{
    for (std::size_t i = 0;;) {
        i += tvx::ascii::first_stop<F, Terminated>(a + i, b + i, n - i);
        for (std::size_t end = n - i < kFoldedRun ? n : i + kFoldedRun; i < end; ++i) {
            Unit x = tvx::read_unit(a + i), y = tvx::read_unit(b + i);
            if ((x != y && lower(x) != lower(y)) || (Terminated && x == 0))
                return i;
        }
        if (i == n)
            return n;
    }
}

// The stop at or past i, where the units before i are alike under ct's
// fold: in "C" by the blocks alone, elsewhere with the table settling where
// they stop.
template <bool Terminated, typename Unit, typename Lower>
std::size_t stop_from(const tvx::CtypeView &ct, const Unit *a, const Unit *b, std::size_t n, std::size_t i,
                      Lower lower) noexcept
{
    if (ct.is_c)
        return i + tvx::ascii::first_stop<Fold::ascii, Terminated>(a + i, b + i, n - i);
    if (ct.folds_ascii_as_c)
        return i + first_folded_stop<Fold::ascii, Terminated>(a + i, b + i, n - i, lower);
    return i + first_folded_stop<Fold::none, Terminated>(a + i, b + i, n - i, lower);
}

template <bool Terminated>
std::size_t narrow_stop_from(const tvx::CtypeView &ct, const unsigned char *a, const unsigned char *b, std::size_t n,
                             std::size_t i) noexcept
{
    const uint8_t *lower = ct.narrow_lower;
    return stop_from<Terminated>(ct, a, b, n, i, [lower](unsigned char u) { return lower[u]; });
}

// What the heads below leave open, out of line: the exports' own frames
// stay free of the long scans and the tables.
[[gnu::noinline]] int32_t memicmp_rest(const tvx::CtypeView &ct, const unsigned char *a, const unsigned char *b,
                                       std::size_t n, std::size_t i) noexcept
{
    i = narrow_stop_from<false>(ct, a, b, n, i);
    return i == n ? 0 : order(ct.narrow_lower[a[i]], ct.narrow_lower[b[i]]);
}

[[gnu::noinline]] int32_t stricmp_rest(const tvx::CtypeView &ct, const unsigned char *a, const unsigned char *b,
                                       std::size_t i) noexcept
{
    i = narrow_stop_from<true>(ct, a, b, kUnbounded, i);
    return a[i] == b[i] ? 0 : order(ct.narrow_lower[a[i]], ct.narrow_lower[b[i]]);
}

[[gnu::noinline]] int32_t strnicmp_rest(const tvx::CtypeView &ct, const unsigned char *a, const unsigned char *b,
                                        std::size_t n, std::size_t i) noexcept
{
    i = narrow_stop_from<true>(ct, a, b, n, i);
    if (i == n || a[i] == b[i])
        return 0;
    if (a[i] == 0 || b[i] == 0)  // a terminator decides unfolded
        return order(a[i], b[i]);
    return order(ct.narrow_lower[a[i]], ct.narrow_lower[b[i]]);
}

[[gnu::noinline]] int32_t wide_rest(const tvx::CtypeView &ct, const char16_t *a, const char16_t *b, std::size_t n,
                                    std::size_t i) noexcept
{
    const char16_t *table = ct.wide_lower;  // null in "C"
    auto lower = [table](char16_t u) { return table ? table[u] : tvx::ascii::fold(u); };
    i = stop_from<true>(ct, a, b, n, i, lower);
    if (i == n)
        return 0;
    return int32_t{lower(tvx::read_unit(a + i))} - int32_t{lower(tvx::read_unit(b + i))};
}

// The exports from their head, of which at most n units count (n > 0).
// Where the locale folds ASCII as "C" does and the head stops on two ASCII
// units, or in "C" on any, the "C" fold decides there; past the head, or
// where the table must decide, the rest goes on from the units found alike.
// The set-up and the long paths lie out of line, reached by a tail call, so
// that these stay leaves.
enum class Narrow { mem, str, strn };  // _Memicmp, _Stricmp (n unbounded), _Strnicmp

template <Narrow K>
__attribute__((always_inline)) inline int32_t narrow_from(Head h, const unsigned char *a, const unsigned char *b,
                                                          std::size_t n) noexcept
{
    tvx::LocaleUse loc;
    const tvx::CtypeView &ct = loc.ctype();
    std::size_t i = 0;
    if (h.read && ct.folds_ascii_as_c) [[likely]] {
        if (h.stops) [[likely]] {
            unsigned at = static_cast<unsigned>(__builtin_ctz(h.stops));
            if (K != Narrow::str && at >= n)
                return 0;
            // The folded bytes' order; in the string forms a terminator
            // orders as its fold does, and two of them are equal.
            if (!(h.high >> at & 1) || ct.is_c) [[likely]]
                return static_cast<int32_t>(h.ge >> at & 1) - static_cast<int32_t>(h.le >> at & 1);
            i = at;
        } else {
            if (K != Narrow::str && n <= 32)
                return 0;
            i = 32;
        }
    }
    if (K == Narrow::mem)
        return memicmp_rest(ct, a, b, n, i);
    return K == Narrow::str ? stricmp_rest(ct, a, b, i) : strnicmp_rest(ct, a, b, n, i);
}

__attribute__((always_inline)) inline int32_t wide_from(Head h, const char16_t *a, const char16_t *b,
                                                        std::size_t n) noexcept
{
    tvx::LocaleUse loc;
    const tvx::CtypeView &ct = loc.ctype();
    std::size_t i = 0;
    if (h.read && ct.folds_ascii_as_c) [[likely]] {
        if (h.stops) [[likely]] {
            unsigned at = static_cast<unsigned>(__builtin_ctz(h.stops)) / 2;
            if (at >= n)
                return 0;
            char16_t x = tvx::read_unit(a + at), y = tvx::read_unit(b + at);
            if ((x | y) < 0x80 || ct.is_c) [[likely]]
                return int32_t{tvx::ascii::fold(x)} - int32_t{tvx::ascii::fold(y)};
            i = at;
        } else {
            if (n <= 16)
                return 0;
            i = 16;
        }
    }
    return wide_rest(ct, a, b, n, i);
}

const unsigned char *bytes(const void *p) noexcept { return static_cast<const unsigned char *>(p); }

template <bool Terminated, typename Unit>
Head no_head(const Unit *, const Unit *) noexcept
{
    return {0, 0, 0, 0, false};
}

// The exports with one head: the plain one where no blocks are built, else
// SSE2 and, bound at load time on ELF x86-64 where the CPU has it, AVX2.
// clang-format off
#define TVX_CASE_FORMS(form, head, ...)                                                                          \
    __VA_ARGS__ int32_t memicmp_##form(const void *buf1, const void *buf2, uint32_t count) noexcept              \
    {                                                                                                            \
        const unsigned char *a = bytes(buf1), *b = bytes(buf2);                                                  \
        return count == 0 ? 0 : narrow_from<Narrow::mem>(head<false>(a, b), a, b, count);                        \
    }                                                                                                            \
    __VA_ARGS__ int32_t stricmp_##form(const char *str1, const char *str2) noexcept                              \
    {                                                                                                            \
        const unsigned char *a = bytes(str1), *b = bytes(str2);                                                  \
        return narrow_from<Narrow::str>(head<true>(a, b), a, b, kUnbounded);                                     \
    }                                                                                                            \
    __VA_ARGS__ int32_t strnicmp_##form(const char *str1, const char *str2, uint32_t count) noexcept             \
    {                                                                                                            \
        const unsigned char *a = bytes(str1), *b = bytes(str2);                                                  \
        return count == 0 ? 0 : narrow_from<Narrow::strn>(head<true>(a, b), a, b, count);                        \
    }                                                                                                            \
    __VA_ARGS__ int32_t wcsicmp_##form(const char16_t *a, const char16_t *b) noexcept                            \
    {                                                                                                            \
        return wide_from(head<true>(a, b), a, b, kUnbounded);                                                    \
    }                                                                                                            \
    __VA_ARGS__ int32_t wcsnicmp_##form(const char16_t *a, const char16_t *b, uint32_t count) noexcept           \
    {                                                                                                            \
        return count == 0 ? 0 : wide_from(head<true>(a, b), a, b, count);                                        \
    }
// clang-format on

#if !defined(TVX_SSE2)
TVX_CASE_FORMS(base, no_head, inline)
#else
TVX_CASE_FORMS(base, tvx::ascii::head_sse2, __attribute__((aligned(64))) inline)
#if defined(__ELF__) && defined(__x86_64__) && !defined(TVX_FUZZING)
#define TVX_CASE_BOUND 1
TVX_CASE_FORMS(avx2, tvx::ascii::head_avx2, __attribute__((target("avx2"), aligned(64))))
#endif
#endif
#undef TVX_CASE_FORMS

}  // namespace

char *TAVIX_CALL _Strupr(char *str) { return map_narrow(str, true); }
char *TAVIX_CALL _Strlwr(char *str) { return map_narrow(str, false); }
char16_t *TAVIX_CALL _Wcsupr(char16_t *str) { return map_wide(str, true); }
char16_t *TAVIX_CALL _Wcslwr(char16_t *str) { return map_wide(str, false); }

// clang-format off
#if defined(TVX_CASE_BOUND)
#define TVX_CASE_EXPORT(type, name, form, params, args)                                                          \
    extern "C" __attribute__((visibility("hidden"))) decltype(&name) tvx_resolve_##name() noexcept               \
    {                                                                                                            \
        return tvx::ascii::cpu_has_avx2() ? &form##_avx2 : &form##_base;                                         \
    }                                                                                                            \
    type name params __attribute__((ifunc("tvx_resolve_" #name)));
#else
#define TVX_CASE_EXPORT(type, name, form, params, args)                                                          \
    type TAVIX_CALL name params { return form##_base args; }
#endif
// clang-format on

TVX_CASE_EXPORT(int32_t, _Memicmp, memicmp, (const void *buf1, const void *buf2, uint32_t count), (buf1, buf2, count))
TVX_CASE_EXPORT(int32_t, _Stricmp, stricmp, (const char *str1, const char *str2), (str1, str2))
TVX_CASE_EXPORT(int32_t, _Strnicmp, strnicmp, (const char *str1, const char *str2, uint32_t count), (str1, str2, count))
TVX_CASE_EXPORT(int32_t, _Wcsicmp, wcsicmp, (const char16_t *str1, const char16_t *str2), (str1, str2))
TVX_CASE_EXPORT(int32_t, _Wcsnicmp, wcsnicmp, (const char16_t *str1, const char16_t *str2, uint32_t count),
                (str1, str2, count))
