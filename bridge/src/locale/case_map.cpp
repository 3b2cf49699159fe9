// SPDX-License-Identifier: MIT
// Case mapping of whole strings outside the "C" locale: through UTF-16 and
// back, one unit to one unit, so a string keeps its length.
#include "locale/ctype_tables.h"
#include "locale/state.h"
#include "unit_access.h"
#include "unit_buffer.h"

#include <cstring>

namespace tvx {

void map_case_narrow(const LocaleUse &loc, char *str, bool upper) noexcept
{
    const CtypeView &ct = loc.ctype();
    const char16_t *map = upper ? ct.wide_upper : ct.wide_lower;
    std::size_t bytes = std::strlen(str);
    UnitBuffer<> work(bytes + 1);
    char16_t *w = work.get();
    if (!w)
        return;
    std::size_t n = ct.code_page->decode(str, bytes, w, bytes);
    for (std::size_t i = 0; i < n; ++i)
        w[i] = map[w[i]];
    // Each mapped character must come back as many bytes as it had.
    auto *p = reinterpret_cast<unsigned char *>(str);
    std::size_t at = 0;
    for (std::size_t i = 0; i < n; ++i) {
        std::size_t had = ct.code_page->lead[p[at]] && p[at + 1] ? 2 : 1;
        uint16_t e = ct.code_page->encode[w[i]];
        if (e == 0 || (e < 256 ? 1u : 2u) != had)
            return;
        at += had;
    }
    for (std::size_t i = 0, out = 0; i < n; ++i) {
        uint16_t e = ct.code_page->encode[w[i]];
        if (e >= 256)
            p[out++] = static_cast<unsigned char>(e >> 8);
        p[out++] = static_cast<unsigned char>(e);
    }
}

void map_case_wide(const LocaleUse &loc, char16_t *str, bool upper) noexcept
{
    const char16_t *map = upper ? loc.ctype().wide_upper : loc.ctype().wide_lower;
    for (char16_t u; (u = read_unit(str)) != 0; ++str)
        write_unit(str, map[u]);
}

}  // namespace tvx
