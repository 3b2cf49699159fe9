// Collation and sort keys under LC_COLLATE. In "C" they are the plain
// comparisons and copies.
#include "internal.h"
#include "locale_state.h"

#include <cstring>

// The comparisons pass their arguments on unchanged, and the two key functions copy the source and
// return its length. No locale is read, so keys copied whole and compared with Strcmp or Wcscmp
// order just as Strcoll or Wcscoll would.
int32_t TAVIX_CALL Strcoll(const char *str1, const char *str2)
{
    return Strcmp(str1, str2);
}

int32_t TAVIX_CALL _Stricoll(const char *str1, const char *str2)
{
    return _Stricmp(str1, str2);
}

int32_t TAVIX_CALL _Strncoll(const char *str1, const char *str2, uint32_t count)
{
    return Strncmp(str1, str2, count);
}

int32_t TAVIX_CALL _Strnicoll(const char *str1, const char *str2, uint32_t count)
{
    return _Strnicmp(str1, str2, count);
}

int32_t TAVIX_CALL Wcscoll(const char16_t *str1, const char16_t *str2)
{
    return Wcscmp(str1, str2);
}

int32_t TAVIX_CALL _Wcsicoll(const char16_t *str1, const char16_t *str2)
{
    return _Wcsicmp(str1, str2);
}

int32_t TAVIX_CALL _Wcsncoll(const char16_t *str1, const char16_t *str2, uint32_t count)
{
    return Wcsncmp(str1, str2, count);
}

int32_t TAVIX_CALL _Wcsnicoll(const char16_t *str1, const char16_t *str2, uint32_t count)
{
    return _Wcsnicmp(str1, str2, count);
}

uint32_t TAVIX_CALL Strxfrm(char *dest, const char *src, uint32_t count)
{
    Strncpy(dest, src, count);
    // The length ignores count: "abc" with count 2 still gives 3, so a result of count or more
    // means the key and its terminator did not fit.
    return static_cast<uint32_t>(std::strlen(src));
}

uint32_t TAVIX_CALL Wcsxfrm(char16_t *dest, const char16_t *src, uint32_t count)
{
    Wcsncpy(dest, src, count);
    return Wcslen(src);
}
