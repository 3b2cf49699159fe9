#include "ascii_blocks.h"
#include "internal.h"
#include "locale_state.h"
#include "wide_kernels.h"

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
    if (!loc.ctype().is_c)
        return wide_fold_compare(a, b, limit, [&loc](char16_t u) { return loc.fold_wide(u); });
    std::size_t skip = tvx::ascii::skip_equal_str(a, b, limit);
    return wide_fold_compare(a + skip, b + skip, limit - skip, [](char16_t u) {
        return u >= 'A' && u <= 'Z' ? u + 0x20 : u;
    });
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
    std::size_t i = loc.ctype().is_c ? tvx::ascii::skip_equal(a, b, count) : 0;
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
            i += tvx::ascii::skip_equal_str(a + i, b + i, kUnbounded - i);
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
        if (ascii && (i += tvx::ascii::skip_equal_str(a + i, b + i, count - i)) == count)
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
    return wide_icompare(str1, str2, kUnbounded);
}

int32_t TAVIX_CALL _Wcsnicmp(const char16_t *str1, const char16_t *str2, uint32_t count)
{
    return wide_icompare(str1, str2, count);
}
