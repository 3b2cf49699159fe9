/*
 * Searches and measures narrow strings byte by byte through the C library, with no regard to the
 * locale.
 */
#include "internal.h"

#include <cstring>

char *TAVIX_CALL Strchr(const char *str, int32_t c)
{
    // Only the low byte of c counts: 0x141 finds 'A', and 0 finds the terminator.
    return const_cast<char *>(std::strchr(str, static_cast<unsigned char>(c)));
}

char *TAVIX_CALL Strrchr(const char *str, int32_t c)
{
    return const_cast<char *>(std::strrchr(str, static_cast<unsigned char>(c)));
}

char *TAVIX_CALL Strstr(const char *str, const char *sub)
{
    return const_cast<char *>(std::strstr(str, sub));
}

uint32_t TAVIX_CALL Strspn(const char *str, const char *set)
{
    return static_cast<uint32_t>(std::strspn(str, set));
}

uint32_t TAVIX_CALL Strcspn(const char *str, const char *set)
{
    // Without a match this is the whole length of str, not a failure value.
    return static_cast<uint32_t>(std::strcspn(str, set));
}

char *TAVIX_CALL Strpbrk(const char *str, const char *set)
{
    return const_cast<char *>(std::strpbrk(str, set));
}

uint32_t TAVIX_CALL Strlen(const char *str)
{
    return static_cast<uint32_t>(std::strlen(str));
}
