// SPDX-License-Identifier: MIT
// What the integer and floating-point conversions share: leading white space
// and the end cell, for narrow and wide text alike.
#pragma once

#include "locale/state.h"
#include "unit_access.h"

namespace tvx {

// A narrow byte or wide unit as the unsigned code the locale classifies.
inline char16_t unit_code(char u) noexcept { return static_cast<unsigned char>(u); }
inline char16_t unit_code(char16_t u) noexcept { return u; }

// Narrow text reads the locale's byte table directly; wide text asks the
// locale, whose wide white space may reach beyond one byte.
inline const char *skip_space(const LocaleUse &loc, const char *p) noexcept
{
    const uint8_t *space = loc.ctype().narrow_space;
    while (space[static_cast<unsigned char>(*p)])
        ++p;
    return p;
}

inline const char16_t *skip_space(const LocaleUse &loc, const char16_t *p) noexcept
{
    while (loc.is_space(read_unit(p)))
        ++p;
    return p;
}

template <class Unit>
void report_end(Unit **end, const Unit *at) noexcept
{
    if (end)
        *end = const_cast<Unit *>(at);
}

}  // namespace tvx
