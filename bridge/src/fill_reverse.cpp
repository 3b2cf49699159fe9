#include "internal.h"
#include "wide_kernels.h"

#include <algorithm>
#include <cstring>
#include <string.h>  // strnlen

char *TAVIX_CALL _Strset(char *str, int32_t c)
{
    std::memset(str, c, std::strlen(str));
    return str;
}

char16_t *TAVIX_CALL _Wcsset(char16_t *str, int32_t c)
{
    std::fill_n(str, tvx::wk::wlen(str), static_cast<char16_t>(c));
    return str;
}

char *TAVIX_CALL _Strnset(char *str, int32_t c, uint32_t count)
{
    std::memset(str, c, strnlen(str, count));
    return str;
}

char16_t *TAVIX_CALL _Wcsnset(char16_t *str, int32_t c, uint32_t count)
{
    std::fill_n(str, tvx::wk::wnlen(str, count), static_cast<char16_t>(c));
    return str;
}

char *TAVIX_CALL _Strrev(char *str)
{
    std::reverse(str, str + std::strlen(str));
    return str;
}

char16_t *TAVIX_CALL _Wcsrev(char16_t *str)
{
    std::reverse(str, str + tvx::wk::wlen(str));
    return str;
}
