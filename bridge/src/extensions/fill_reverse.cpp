// SPDX-License-Identifier: MIT
// Fills and reversal in place (_Strset, _Strnset, _Strrev and the wide
// twins): nothing at or past a terminator is written.
#include "internal.h"
#include "unit_access.h"
#include "kernels/wide.h"

#include <algorithm>
#include <cstring>
#include <string.h>  // strnlen

namespace {

void fill_units(char16_t *s, std::size_t n, int32_t c) noexcept
{
    const auto u = static_cast<char16_t>(c);
    for (std::size_t i = 0; i < n; ++i)
        tvx::write_unit(s + i, u);
}

void reverse_units(char16_t *s, std::size_t n) noexcept
{
    for (char16_t *lo = s, *hi = s + n; hi - lo > 1;) {
        --hi;
        char16_t a = tvx::read_unit(lo), b = tvx::read_unit(hi);
        tvx::write_unit(lo++, b);
        tvx::write_unit(hi, a);
    }
}

}  // namespace

char *TAVIX_CALL _Strset(char *str, int32_t c)
{
    std::memset(str, c, std::strlen(str));
    return str;
}

char16_t *TAVIX_CALL _Wcsset(char16_t *str, int32_t c)
{
    fill_units(str, tvx::wk::wlen(str), c);
    return str;
}

char *TAVIX_CALL _Strnset(char *str, int32_t c, uint32_t count)
{
    std::memset(str, c, strnlen(str, count));
    return str;
}

char16_t *TAVIX_CALL _Wcsnset(char16_t *str, int32_t c, uint32_t count)
{
    fill_units(str, tvx::wk::wnlen(str, count), c);
    return str;
}

char *TAVIX_CALL _Strrev(char *str)
{
    std::reverse(str, str + std::strlen(str));
    return str;
}

char16_t *TAVIX_CALL _Wcsrev(char16_t *str)
{
    reverse_units(str, tvx::wk::wlen(str));
    return str;
}
