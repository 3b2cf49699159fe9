// SPDX-License-Identifier: MIT
#include "lcid.h"

#include <cstring>

namespace tvx::plat {
namespace {

struct Entry {
    const char *language, *region, *variant;
    uint32_t lcid;
};

constexpr Entry kEntries[] = {
#define L(language, region, variant, lcid) {language, region, variant, lcid},
#include "lcids.inc"
#undef L
};

constexpr uint32_t kInvariant = 0x007F;  // the default sort, as no locale tailors it

bool is_alpha(char c) noexcept { return (c | 0x20) >= 'a' && (c | 0x20) <= 'z'; }
bool is_sep(char c) noexcept { return c == '-' || c == '_'; }

// Copies the subtag at s (letters only, case as it stands) into out, when it
// has between min and max letters; returns the end of the subtag.
const char *subtag(const char *s, char *out, std::size_t min, std::size_t max) noexcept
{
    std::size_t n = 0;
    while (is_alpha(s[n]))
        ++n;
    if (n < min || n > max || (s[n] && !is_sep(s[n])))
        return nullptr;
    std::memcpy(out, s, n);
    out[n] = 0;
    return s + n;
}

bool same_letters(const char *a, const char *b) noexcept
{
    for (; *a && *b; ++a, ++b)
        if ((*a | 0x20) != (*b | 0x20))
            return false;
    return *a == *b;
}

}  // namespace

uint32_t lcid_of(const char *tag) noexcept
{
    if (same_letters(tag, "und"))
        return kInvariant;
    char language[4], script[5], region[3];
    const char *s = subtag(tag, language, 2, 3);
    if (!s || !is_sep(*s))
        return 0;
    if (const char *after = subtag(s + 1, script, 4, 4))
        s = after;
    s = is_sep(*s) ? subtag(s + 1, region, 2, 2) : nullptr;
    if (!s)
        return 0;
    // The traditional collation selects the Windows sort of that name.
    const char *variant = std::strstr(s, "-co-trad") ? "tradnl" : "";
    uint32_t plain = 0;
    for (const Entry &e : kEntries) {
        if (!same_letters(e.language, language) || !same_letters(e.region, region))
            continue;
        if (std::strcmp(e.variant, variant) == 0)
            return e.lcid;
        if (!*e.variant)
            plain = e.lcid;
    }
    return plain;
}

}  // namespace tvx::plat
