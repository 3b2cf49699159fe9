#include "internal.h"

#include <cstring>

// The C library orders bytes as unsigned but may return any magnitude.
static int32_t sign(int v) noexcept { return (v > 0) - (v < 0); }

int32_t TAVIX_CALL Strcmp(const char *str1, const char *str2)
{
    return sign(std::strcmp(str1, str2));
}

int32_t TAVIX_CALL Strncmp(const char *str1, const char *str2, uint32_t count)
{
    return count == 0 ? 0 : sign(std::strncmp(str1, str2, count));
}
