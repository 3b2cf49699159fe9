// SPDX-License-Identifier: MIT
// Installed locales, the user's default, numeric conventions, case and space.
#include "../backend.h"

#include "lcid.h"

#include <windows.h>

namespace tvx::plat {
namespace {

// Maps one block of code units at a time: the whole range would not fit on
// the stack, and the calls may not map a string in place.
void map_range(LCID lcid, DWORD flags, char16_t *table) noexcept
{
    constexpr int kBlock = 4096;
    WCHAR source[kBlock];
    for (uint32_t base = 0; base < 0x10000; base += kBlock) {
        for (int i = 0; i < kBlock; ++i)
            source[i] = static_cast<WCHAR>(base + i);
        auto *dest = reinterpret_cast<LPWSTR>(table + base);
        if (LCMapStringW(lcid, flags, source, kBlock, dest, kBlock) != kBlock)
            for (int i = 0; i < kBlock; ++i)
                table[base + i] = static_cast<char16_t>(base + i);
    }
    for (uint32_t u = 0xD800; u <= 0xDFFF; ++u)
        table[u] = static_cast<char16_t>(u);
}

// The first character of a locale value, 0 when it is empty or missing. The
// locale's own value, not the user's customisation of it: a name set gives
// the same conventions on every machine, as the ICU backend does.
char16_t first_char(LCID lcid, LCTYPE type) noexcept
{
    WCHAR value[16];
    return GetLocaleInfoW(lcid, type | LOCALE_NOUSEROVERRIDE, value, 16) > 1 ? static_cast<char16_t>(value[0]) : u'\0';
}

}  // namespace

bool Backend::installed(const char *tag) const noexcept
{
    LCID lcid = lcid_of(tag);
    return lcid && IsValidLocale(lcid, LCID_INSTALLED);
}

void Backend::user_default(char (&language)[9], char (&region)[4]) const noexcept
{
    LCID lcid = GetUserDefaultLCID();
    if (GetLocaleInfoA(lcid, LOCALE_SISO639LANGNAME, language, sizeof language) == 0 ||
        GetLocaleInfoA(lcid, LOCALE_SISO3166CTRYNAME, region, sizeof region) == 0)
        language[0] = region[0] = 0;
}

bool Backend::numeric(const char *tag, Numeric &out) const noexcept
{
    LCID lcid = lcid_of(tag);
    char16_t decimal = lcid ? first_char(lcid, LOCALE_SDECIMAL) : u'\0';
    if (decimal == 0)
        return false;
    char16_t grouping = first_char(lcid, LOCALE_SGROUPING);  // "3;0", "3;2;0"
    out.decimal = decimal;
    out.thousands = first_char(lcid, LOCALE_STHOUSAND);
    out.grouping = static_cast<uint8_t>(grouping >= u'1' && grouping <= u'9' ? grouping - u'0' : 0);
    return true;
}

void Backend::case_tables(const char *tag, char16_t *lower, char16_t *upper) const noexcept
{
    LCID lcid = lcid_of(tag);
    if (!lcid)
        lcid = LOCALE_INVARIANT;
    map_range(lcid, LCMAP_LOWERCASE | LCMAP_LINGUISTIC_CASING, lower);
    map_range(lcid, LCMAP_UPPERCASE | LCMAP_LINGUISTIC_CASING, upper);
}

bool Backend::is_space(char16_t unit) const noexcept
{
    WCHAR u = static_cast<WCHAR>(unit);
    WORD type = 0;
    return GetStringTypeW(CT_CTYPE1, &u, 1, &type) && (type & C1_SPACE);
}

}  // namespace tvx::plat
