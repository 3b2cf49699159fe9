#include "internal.h"
#include "wide_kernels.h"

#include <cstdint>

int32_t TAVIX_CALL Wcscmp(const char16_t *str1, const char16_t *str2)
{
    std::size_t i = tvx::wk::wdiff(str1, str2, SIZE_MAX);
    return (str1[i] > str2[i]) - (str1[i] < str2[i]);
}

int32_t TAVIX_CALL Wcsncmp(const char16_t *str1, const char16_t *str2, uint32_t count)
{
    std::size_t i = tvx::wk::wdiff(str1, str2, count);
    return i == count ? 0 : int32_t{str1[i]} - int32_t{str2[i]};
}
