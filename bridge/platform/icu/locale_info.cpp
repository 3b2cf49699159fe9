// SPDX-License-Identifier: MIT
// Installed locales, the user's default, numeric conventions, case and space.
#include "../backend.h"

#include <unicode/uchar.h>
#include <unicode/uloc.h>
#include <unicode/unum.h>

#include <cstdlib>
#include <cstring>

namespace tvx::plat {
namespace {

// ICU's id of a tag, without keywords, e.g. "de_AT".
bool base_id(const char *tag, char (&id)[ULOC_FULLNAME_CAPACITY]) noexcept
{
    UErrorCode err = U_ZERO_ERROR;
    char full[ULOC_FULLNAME_CAPACITY];
    // Both ICU calls share err: a failure in the first makes the second return at once, so one
    // test at the end covers the two.
    uloc_forLanguageTag(tag, full, sizeof full, nullptr, &err);
    uloc_getBaseName(full, id, sizeof id, &err);
    // The not-terminated warning passes U_SUCCESS, yet it means the name filled id with no room
    // for its 0, and callers use id as a C string.
    return U_SUCCESS(err) && err != U_STRING_NOT_TERMINATED_WARNING;
}

// Copies the run of letters at s into out, up to its size less one.
template <std::size_t N>
const char *take_letters(const char *s, char (&out)[N]) noexcept
{
    std::size_t n = 0;
    // Setting bit 0x20 folds ASCII capitals without consulting the C locale. Letters that do not
    // fit are still stepped over, so the returned pointer is at the first non-letter.
    for (; ((*s | 0x20) >= 'a' && (*s | 0x20) <= 'z'); ++s)
        if (n + 1 < N)
            out[n++] = *s;
    out[n] = 0;
    return s;
}

}  // namespace

bool Backend::installed(const char *tag) const noexcept
{
    char id[ULOC_FULLNAME_CAPACITY], lang[ULOC_LANG_CAPACITY];
    if (!base_id(tag, id))
        return false;
    UErrorCode err = U_ZERO_ERROR;
    uloc_getLanguage(id, lang, sizeof lang, &err);
    for (int32_t i = 0, n = uloc_countAvailable(); i < n; ++i) {
        const char *avail = uloc_getAvailable(i);
        // The bare language is enough: de-AT passes when ICU lists either de_AT or just de.
        if (std::strcmp(avail, id) == 0 || std::strcmp(avail, lang) == 0)
            return true;
    }
    return false;
}

// The way POSIX programs find it: LC_ALL, then LC_CTYPE, then LANG, each of
// the form language[_REGION][.codeset][@modifier].
void Backend::user_default(char (&language)[9], char (&region)[4]) const noexcept
{
    language[0] = region[0] = 0;
    const char *value = nullptr;
    for (const char *var : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        value = std::getenv(var);
        // An empty variable counts as unset and the search goes on to the next.
        if (value && *value)
            break;
    }
    if (!value)
        return;
    const char *rest = take_letters(value, language);
    if (*rest == '_')
        rest = take_letters(rest + 1, region);
    // Text left over voids both parts: de_DE.UTF-8 stops at the dot and gives de and DE, while
    // es_419 stops at the 4 and gives two empty strings.
    if (*rest != 0 && *rest != '.' && *rest != '@')
        language[0] = region[0] = 0;
}

bool Backend::numeric(const char *tag, Numeric &out) const noexcept
{
    char id[ULOC_FULLNAME_CAPACITY];
    if (!base_id(tag, id))
        return false;
    UErrorCode err = U_ZERO_ERROR;
    UNumberFormat *fmt = unum_open(UNUM_DECIMAL, nullptr, 0, id, nullptr, &err);
    UChar dec[8] = {}, group[8] = {};
    unum_getSymbol(fmt, UNUM_DECIMAL_SEPARATOR_SYMBOL, dec, 8, &err);
    unum_getSymbol(fmt, UNUM_GROUPING_SEPARATOR_SYMBOL, group, 8, &err);
    int32_t size = unum_getAttribute(fmt, UNUM_GROUPING_SIZE);
    unum_close(fmt);
    if (U_FAILURE(err) || dec[0] == 0)
        return false;
    out.decimal = dec[0];
    out.thousands = group[0];
    // A size outside 1 to 9 is stored as 0.
    out.grouping = static_cast<uint8_t>(size > 0 && size < 10 ? size : 0);
    return true;
}

void Backend::case_tables(const char *tag, char16_t *lower, char16_t *upper) const noexcept
{
    for (uint32_t u = 0; u < 0x10000; ++u) {
        bool surrogate = u >= 0xD800 && u <= 0xDFFF;
        UChar32 lo = surrogate ? u : u_tolower(u), up = surrogate ? u : u_toupper(u);
        // An entry holds one unit, so a character whose partner lies above U+FFFF maps to itself,
        // as surrogates do. Both tables need 65536 entries.
        lower[u] = static_cast<char16_t>(lo < 0x10000 ? lo : u);
        upper[u] = static_cast<char16_t>(up < 0x10000 ? up : u);
    }
    // The dotted and dotless i of Turkish and Azeri pair differently.
    char lang[ULOC_LANG_CAPACITY] = {};
    UErrorCode err = U_ZERO_ERROR;
    uloc_getLanguage(tag, lang, sizeof lang, &err);
    if (std::strcmp(lang, "tr") == 0 || std::strcmp(lang, "az") == 0) {
        lower[u'I'] = u'\u0131';
        lower[u'\u0130'] = u'i';
        upper[u'i'] = u'\u0130';
        upper[u'\u0131'] = u'I';
    }
}

// The Unicode White_Space property includes the no-break space U+00A0, which u_isWhitespace would
// leave out.
bool Backend::is_space(char16_t unit) const noexcept { return (unit >= 0x09 && unit <= 0x0D) || u_isUWhiteSpace(unit); }

}  // namespace tvx::plat
