// SPDX-License-Identifier: MIT
// The wide copies, by the length the level's kernels find and block moves
// that keep a front-to-back copy's result.
#include "internal.h"
#include "kernels/copy_forward.h"
#include "unit_access.h"
#include "kernels/wide.h"

#include <cstring>

using tvx::wk::wlen;
using tvx::wk::wnlen;

char16_t *TAVIX_CALL Wcscpy(char16_t *dest, const char16_t *src)
{
    tvx::copy_forward(dest, src, wnlen);
    return dest;
}

char16_t *TAVIX_CALL Wcscat(char16_t *dest, const char16_t *src)
{
    Wcscpy(dest + wlen(dest), src);
    return dest;
}

char16_t *TAVIX_CALL Wcsncpy(char16_t *dest, const char16_t *src, uint32_t count)
{
    std::size_t n = wnlen(src, count);
    tvx::copy_units(dest, src, n);
    std::memset(dest + n, 0, (count - n) * sizeof(char16_t));
    return dest;
}

char16_t *TAVIX_CALL Wcsncat(char16_t *dest, const char16_t *src, uint32_t count)
{
    char16_t *end = dest + wlen(dest);
    std::size_t n = wnlen(src, count);
    tvx::copy_units(end, src, n);
    tvx::write_unit(end + n, char16_t{0});
    return dest;
}
