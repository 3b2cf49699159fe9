// What the integer and floating-point conversions share: leading white space
// and the end cell, for narrow and wide text alike.
#pragma once

#include "locale_state.h"

namespace tvx {

// A narrow byte or wide unit as the unsigned code the locale classifies.
inline char16_t unit_code(char u) noexcept { return static_cast<unsigned char>(u); }
inline char16_t unit_code(char16_t u) noexcept { return u; }

template <class Unit>
const Unit *skip_space(const LocaleUse &loc, const Unit *p) noexcept
{
    while (loc.is_space(unit_code(*p)))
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
