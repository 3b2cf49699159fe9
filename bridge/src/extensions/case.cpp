// SPDX-License-Identifier: MIT
// Case change in place (_Strupr, _Strlwr, _Wcsupr, _Wcslwr) and the
// case-blind comparisons, whose forms each level gives (case_forms.h).
#include "kernels/ascii_blocks.h"
#include "kernels/dispatch.h"
#include "kernels/wide.h"
#include "internal.h"
#include "locale/state.h"

#include <cstring>

namespace {

// Case mapping rewrites the caller's string in place and returns the same pointer, so the text
// must be writable and terminated. Narrow and wide text each have one helper, which picks the
// ASCII mapping or the locale's own; the exports add only the direction. The comparisons go
// through the dispatch table instead.
char *map_narrow(char *str, bool upper) noexcept
{
    tvx::LocaleUse loc;
    // The same loc decides the branch and is handed to the mapping. Only the ASCII kernel needs a
    // length, which leaves out the terminator.
    if (loc.ctype().is_c)
        tvx::ascii::map(reinterpret_cast<unsigned char *>(str), std::strlen(str), upper);
    else
        tvx::map_case_narrow(loc, str, upper);
    return str;
}

char16_t *map_wide(char16_t *str, bool upper) noexcept
{
    tvx::LocaleUse loc;
    if (loc.ctype().is_c)
        tvx::ascii::map(str, tvx::wk::wlen(str), upper);
    else
        tvx::map_case_wide(loc, str, upper);
    return str;
}

}  // namespace

char *TAVIX_CALL _Strupr(char *str) { return map_narrow(str, true); }
char *TAVIX_CALL _Strlwr(char *str) { return map_narrow(str, false); }
char16_t *TAVIX_CALL _Wcsupr(char16_t *str) { return map_wide(str, true); }
char16_t *TAVIX_CALL _Wcslwr(char16_t *str) { return map_wide(str, false); }

// Parameters are listed twice, as declared and as passed on, and both lists must keep the same
// order.
TVX_DISPATCH_EXPORT(int32_t, _Memicmp, (const void *buf1, const void *buf2, uint32_t count), (buf1, buf2, count),
                    tvx::forms().fold.memicmp)
TVX_DISPATCH_EXPORT(int32_t, _Stricmp, (const char *str1, const char *str2), (str1, str2),
                    tvx::forms().fold.stricmp)
TVX_DISPATCH_EXPORT(int32_t, _Strnicmp, (const char *str1, const char *str2, uint32_t count), (str1, str2, count),
                    tvx::forms().fold.strnicmp)
TVX_DISPATCH_EXPORT(int32_t, _Wcsicmp, (const char16_t *str1, const char16_t *str2), (str1, str2),
                    tvx::forms().fold.wcsicmp)
TVX_DISPATCH_EXPORT(int32_t, _Wcsnicmp, (const char16_t *str1, const char16_t *str2, uint32_t count),
                    (str1, str2, count), tvx::forms().fold.wcsnicmp)
