// SPDX-License-Identifier: MIT
// A wide string may start at any byte address, so its units are read and
// written through these: the same single moves as a plain access, with no
// claim on alignment.
#pragma once

#include <cstring>

namespace tvx {

template <class C>
inline C read_unit(const C *p) noexcept
{
    C u;
    std::memcpy(&u, p, sizeof u);
    return u;
}

template <class C>
inline void write_unit(C *p, C u) noexcept
{
    std::memcpy(p, &u, sizeof u);
}

}  // namespace tvx
