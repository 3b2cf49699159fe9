#include "internal.h"
#include "locale_state.h"
#include "wide_kernels.h"

#include <cstring>
#include <limits>

namespace {

// "C"-locale case of 64-bit words holding several units (bytes or 16-bit
// code units) side by side, so the common case needs no table and no branch.
template <typename Unit>
struct Lanes {
    static constexpr int bits = 8 * sizeof(Unit);
    static constexpr uint64_t ones = ~uint64_t{0} / ((uint64_t{1} << bits) - 1);
    static constexpr uint64_t top = ones << (bits - 1);
    static constexpr uint64_t low = top - ones;  // every bit of a lane below the top one

    // The top bit of each lane whose unit lies in [lo, hi]: the lane's low
    // bits plus a bias cannot carry into the next lane.
    static uint64_t in_range(uint64_t w, Unit lo, Unit hi) noexcept
    {
        uint64_t h = w & low;
        uint64_t ge = h + (top - lo * ones);
        uint64_t gt = h + (low - hi * ones);
        return ge & ~gt & ~w & top;
    }
    static uint64_t case_bits(uint64_t w, bool upper) noexcept
    {
        uint64_t letters = upper ? in_range(w, 'a', 'z') : in_range(w, 'A', 'Z');
        return letters >> (bits - 1 - 5);  // 0x20 in each letter's lane
    }
};

template <typename Unit>
Unit ascii_case(Unit u, bool upper) noexcept
{
    if (upper)
        return static_cast<Unit>(u >= 'a' && u <= 'z' ? u - 0x20 : u);
    return static_cast<Unit>(u >= 'A' && u <= 'Z' ? u + 0x20 : u);
}

template <typename Unit>
void ascii_map(Unit *s, std::size_t n, bool upper) noexcept
{
    constexpr std::size_t per_word = sizeof(uint64_t) / sizeof(Unit);
    std::size_t i = 0;
    for (; i + per_word <= n; i += per_word) {
        uint64_t w;
        std::memcpy(&w, s + i, sizeof w);
        w ^= Lanes<Unit>::case_bits(w, upper);
        std::memcpy(s + i, &w, sizeof w);
    }
    for (; i < n; ++i)
        s[i] = ascii_case(s[i], upper);
}

char *map_narrow(char *str, bool upper) noexcept
{
    tvx::LocaleUse loc;
    if (loc.ctype().is_c)
        ascii_map(reinterpret_cast<unsigned char *>(str), std::strlen(str), upper);
    else
        tvx::map_case_narrow(loc, str, upper);
    return str;
}

char16_t *map_wide(char16_t *str, bool upper) noexcept
{
    tvx::LocaleUse loc;
    if (loc.ctype().is_c)
        ascii_map(str, tvx::wk::wlen(str), upper);
    else
        tvx::map_case_wide(loc, str, upper);
    return str;
}

int32_t order(unsigned char a, unsigned char b) noexcept { return a < b ? -1 : 1; }

// Index of the first of n bytes where a and b differ even after folding both
// to lower case in the "C" locale; words that match that way are skipped
// whole, the first that does not is settled byte by byte.
std::size_t ascii_skip_equal(const unsigned char *a, const unsigned char *b, std::size_t n) noexcept
{
    using L = Lanes<unsigned char>;
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        uint64_t x, y;
        std::memcpy(&x, a + i, 8);
        std::memcpy(&y, b + i, 8);
        if (x != y && (x | L::case_bits(x, false)) != (y | L::case_bits(y, false)))
            break;
    }
    return i;
}

using LooseWord = uint64_t __attribute__((may_alias, aligned(1)));

bool word_in_page(const unsigned char *p) noexcept
{
    return (reinterpret_cast<uintptr_t>(p) & 4095) <= 4096 - 8;
}

// As ascii_skip_equal for strings: also stops at a word holding a 0 byte of
// a. A word that holds a terminator may reach past it, but never into the
// next page, so the read cannot fault; the bytes past it never decide.
__attribute__((no_sanitize("address"))) std::size_t
ascii_skip_equal_str(const unsigned char *a, const unsigned char *b, std::size_t n) noexcept
{
    using L = Lanes<unsigned char>;
    std::size_t i = 0;
    for (; n - i >= 8 && word_in_page(a + i) && word_in_page(b + i); i += 8) {
        uint64_t x = *reinterpret_cast<const LooseWord *>(a + i);
        uint64_t y = *reinterpret_cast<const LooseWord *>(b + i);
        bool zero = ((x - L::ones) & ~x & L::top) != 0;
        if (zero || (x != y && (x | L::case_bits(x, false)) != (y | L::case_bits(y, false))))
            break;
    }
    return i;
}

// Folded units' difference at the first position, of at most limit, where
// they differ or the first string's folded unit is 0.
template <typename Fold>
int32_t wide_fold_compare(const char16_t *a, const char16_t *b, std::size_t limit, Fold fold) noexcept
{
    int32_t fa = 0, fb = 0;
    for (std::size_t i = 0; i < limit; ++i) {
        fa = fold(a[i]);
        fb = fold(b[i]);
        if (fa == 0 || fa != fb)
            break;
    }
    return fa - fb;
}

int32_t wide_icompare(const char16_t *a, const char16_t *b, std::size_t limit) noexcept
{
    tvx::LocaleUse loc;
    if (loc.ctype().is_c)
        return wide_fold_compare(a, b, limit, [](char16_t u) { return ascii_case(u, false); });
    return wide_fold_compare(a, b, limit, [&loc](char16_t u) { return loc.fold_wide(u); });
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
    const uint8_t *lower = loc.ctype().narrow_lower;
    std::size_t i = loc.ctype().is_c ? ascii_skip_equal(a, b, count) : 0;
    for (; i < count; ++i) {
        if (a[i] != b[i] && lower[a[i]] != lower[b[i]])
            return order(lower[a[i]], lower[b[i]]);
    }
    return 0;
}

int32_t TAVIX_CALL _Stricmp(const char *str1, const char *str2)
{
    auto *a = reinterpret_cast<const unsigned char *>(str1);
    auto *b = reinterpret_cast<const unsigned char *>(str2);
    tvx::LocaleUse loc;
    const uint8_t *lower = loc.ctype().narrow_lower;
    const bool ascii = loc.ctype().is_c;
    for (std::size_t i = 0;; ++i) {
        if (ascii)
            i += ascii_skip_equal_str(a + i, b + i, ~std::size_t{0} - i);
        if (a[i] == b[i]) {
            if (a[i] == 0)
                return 0;
        } else if (lower[a[i]] != lower[b[i]]) {
            return order(lower[a[i]], lower[b[i]]);
        }
    }
}

int32_t TAVIX_CALL _Strnicmp(const char *str1, const char *str2, uint32_t count)
{
    auto *a = reinterpret_cast<const unsigned char *>(str1);
    auto *b = reinterpret_cast<const unsigned char *>(str2);
    if (count == 0)
        return 0;
    tvx::LocaleUse loc;
    const uint8_t *lower = loc.ctype().narrow_lower;
    const bool ascii = loc.ctype().is_c;
    for (std::size_t i = 0; i < count; ++i) {
        if (ascii && (i += ascii_skip_equal_str(a + i, b + i, count - i)) == count)
            break;
        if (a[i] == 0 || b[i] == 0)  // a terminator decides unfolded
            return a[i] == b[i] ? 0 : order(a[i], b[i]);
        if (lower[a[i]] != lower[b[i]])
            return order(lower[a[i]], lower[b[i]]);
    }
    return 0;
}

int32_t TAVIX_CALL _Wcsicmp(const char16_t *str1, const char16_t *str2)
{
    return wide_icompare(str1, str2, std::numeric_limits<std::size_t>::max());
}

int32_t TAVIX_CALL _Wcsnicmp(const char16_t *str1, const char16_t *str2, uint32_t count)
{
    return wide_icompare(str1, str2, count);
}
