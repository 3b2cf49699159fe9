#include "internal.h"

#include <cstring>

// memmove gives what a front-to-back byte copy gives whenever that copy is
// bounded (dest at or below an overlapping src); with dest above it such a
// copy would never meet the terminator, so nothing sounder is lost there.
char *TAVIX_CALL Strcpy(char *dest, const char *src)
{
    return static_cast<char *>(std::memmove(dest, src, std::strlen(src) + 1));
}

char *TAVIX_CALL Strcat(char *dest, const char *src)
{
    Strcpy(dest + std::strlen(dest), src);
    return dest;
}

char *TAVIX_CALL Strncpy(char *dest, const char *src, uint32_t count)
{
    return std::strncpy(dest, src, count);
}

char *TAVIX_CALL Strncat(char *dest, const char *src, uint32_t count)
{
    return std::strncat(dest, src, count);
}
