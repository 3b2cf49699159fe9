#include "ascii_blocks.h"
#include "internal.h"
#include "locale_state.h"
#include "unit_access.h"
#include "wide_kernels.h"

#include <atomic>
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

// Units checked one by one, past a difference that folding settled, before
// the block scan takes over again: text whose case differs throughout costs
// no restart of the scan per unit.
constexpr std::size_t kFoldedRun = 16;

// Whether a locale's fold maps the ASCII units as "C" does, so that blocks
// of them may be folded without it. Tables live as long as the process: the
// last one found so is remembered.
template <typename T, typename Lower>
bool folds_ascii_as_c(const T *table, Lower lower) noexcept
{
    static std::atomic<const T *> known{nullptr};
    if (known.load(std::memory_order_relaxed) == table)
        return true;
    for (unsigned u = 0; u < 0x80; ++u)
        if (lower(static_cast<T>(u)) != tvx::ascii::fold(static_cast<T>(u)))
            return false;
    known.store(table, std::memory_order_relaxed);
    return true;
}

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

template <bool Terminated, typename Unit, typename T, typename Lower>
std::size_t locale_stop(const Unit *a, const Unit *b, std::size_t n, const T *table, Lower lower) noexcept
{
    if (folds_ascii_as_c(table, lower))
        return first_folded_stop<Fold::ascii, Terminated>(a, b, n, lower);
    return first_folded_stop<Fold::none, Terminated>(a, b, n, lower);
}

// Outside "C", out of line: the "C" paths below stay free of its set-up.
template <bool Terminated>
[[gnu::noinline]] std::size_t locale_narrow_stop(const tvx::LocaleUse &loc, const unsigned char *a,
                                                 const unsigned char *b, std::size_t n) noexcept
{
    const uint8_t *lower = loc.ctype().narrow_lower;
    return locale_stop<Terminated>(a, b, n, lower, [lower](unsigned char u) { return lower[u]; });
}

template <bool Terminated>
__attribute__((always_inline)) inline std::size_t narrow_stop(const tvx::LocaleUse &loc, const unsigned char *a,
                                                              const unsigned char *b, std::size_t n) noexcept
{
    if (loc.ctype().is_c)
        return tvx::ascii::first_stop<Fold::ascii, Terminated>(a, b, n);
    return locale_narrow_stop<Terminated>(loc, a, b, n);
}

[[gnu::noinline]] int32_t locale_wide_icompare(const tvx::LocaleUse &loc, const char16_t *a, const char16_t *b,
                                               std::size_t limit) noexcept
{
    auto lower = [&loc](char16_t u) { return loc.fold_wide(u); };
    std::size_t i = locale_stop<true>(a, b, limit, loc.ctype().wide_lower, lower);
    if (i == limit)
        return 0;
    return int32_t{lower(tvx::read_unit(a + i))} - int32_t{lower(tvx::read_unit(b + i))};
}

__attribute__((always_inline)) inline int32_t wide_icompare(const char16_t *a, const char16_t *b,
                                                            std::size_t limit) noexcept
{
    tvx::LocaleUse loc;
    if (!loc.ctype().is_c)
        return locale_wide_icompare(loc, a, b, limit);
    std::size_t i = tvx::ascii::first_stop<Fold::ascii, true>(a, b, limit);
    if (i == limit)
        return 0;
    return int32_t{tvx::ascii::fold(tvx::read_unit(a + i))} - int32_t{tvx::ascii::fold(tvx::read_unit(b + i))};
}

}  // namespace

char *TAVIX_CALL _Strupr(char *str) { return map_narrow(str, true); }
char *TAVIX_CALL _Strlwr(char *str) { return map_narrow(str, false); }
char16_t *TAVIX_CALL _Wcsupr(char16_t *str) { return map_wide(str, true); }
char16_t *TAVIX_CALL _Wcslwr(char16_t *str) { return map_wide(str, false); }

int32_t TAVIX_CALL _Memicmp(const void *buf1, const void *buf2, uint32_t count)
{
    auto *a = static_cast<const unsigned char *>(buf1);
    auto *b = static_cast<const unsigned char *>(buf2);
    tvx::LocaleUse loc;
    std::size_t i = 0;  // head_order leaves it past the blocks it found equal
    int32_t head;
    if (loc.ctype().is_c && tvx::ascii::head_order<false>(a, b, count, i, head))
        return head;
    i += narrow_stop<false>(loc, a + i, b + i, count - i);
    if (i == count)
        return 0;
    const uint8_t *lower = loc.ctype().narrow_lower;
    return order(lower[a[i]], lower[b[i]]);
}

int32_t TAVIX_CALL _Stricmp(const char *str1, const char *str2)
{
    auto *a = reinterpret_cast<const unsigned char *>(str1);
    auto *b = reinterpret_cast<const unsigned char *>(str2);
    tvx::LocaleUse loc;
    std::size_t i = 0;  // head_order leaves it past the blocks it found equal
    int32_t head;
    if (loc.ctype().is_c && tvx::ascii::head_order<true>(a, b, kUnbounded, i, head))
        return head;
    i += narrow_stop<true>(loc, a + i, b + i, kUnbounded - i);
    const uint8_t *lower = loc.ctype().narrow_lower;
    return a[i] == b[i] ? 0 : order(lower[a[i]], lower[b[i]]);
}

int32_t TAVIX_CALL _Strnicmp(const char *str1, const char *str2, uint32_t count)
{
    auto *a = reinterpret_cast<const unsigned char *>(str1);
    auto *b = reinterpret_cast<const unsigned char *>(str2);
    if (count == 0)
        return 0;
    tvx::LocaleUse loc;
    std::size_t i = 0;  // head_order leaves it past the blocks it found equal
    int32_t head;  // in "C" a terminator orders as its fold does
    if (loc.ctype().is_c && tvx::ascii::head_order<true>(a, b, count, i, head))
        return head;
    i += narrow_stop<true>(loc, a + i, b + i, count - i);
    if (i == count || a[i] == b[i])
        return 0;
    if (a[i] == 0 || b[i] == 0)  // a terminator decides unfolded
        return order(a[i], b[i]);
    const uint8_t *lower = loc.ctype().narrow_lower;
    return order(lower[a[i]], lower[b[i]]);
}

int32_t TAVIX_CALL _Wcsicmp(const char16_t *str1, const char16_t *str2)
{
    return wide_icompare(str1, str2, kUnbounded);
}

int32_t TAVIX_CALL _Wcsnicmp(const char16_t *str1, const char16_t *str2, uint32_t count)
{
    return wide_icompare(str1, str2, count);
}
