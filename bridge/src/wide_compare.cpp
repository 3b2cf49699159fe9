#include "internal.h"
#include "wide_kernels.h"

#include <cstdint>

int32_t TAVIX_CALL Wcscmp(const char16_t *str1, const char16_t *str2)
{
    int32_t d = tvx::wk::wcmp(str1, str2, SIZE_MAX);
    return (d > 0) - (d < 0);
}

int32_t TAVIX_CALL Wcsncmp(const char16_t *str1, const char16_t *str2, uint32_t count)
{
    return tvx::wk::wcmp(str1, str2, count);  // a tail call: no frame of our own
}
