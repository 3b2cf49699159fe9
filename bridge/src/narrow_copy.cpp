#include "internal.h"
#include "copy_forward.h"

#include <cstring>

// Only a dest below src can overlap it in a way that a forward copy defines;
// any other overlap would never meet the terminator, so the C library's
// one-pass copy serves there.
char *TAVIX_CALL Strcpy(char *dest, const char *src)
{
    if (dest <= src)
        tvx::copy_forward(dest, src, strnlen);
    else
        std::strcpy(dest, src);
    return dest;
}

char *TAVIX_CALL Strcat(char *dest, const char *src)
{
    Strcpy(dest + std::strlen(dest), src);
    return dest;
}

char *TAVIX_CALL Strncpy(char *dest, const char *src, uint32_t count) { return std::strncpy(dest, src, count); }

char *TAVIX_CALL Strncat(char *dest, const char *src, uint32_t count) { return std::strncat(dest, src, count); }
