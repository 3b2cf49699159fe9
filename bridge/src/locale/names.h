// SPDX-License-Identifier: MIT
// Expansion of locale names into language locale, country locale and code
// page. Call only while holding the locale change lock.
#pragma once

#include "locale/data.h"

#include <cstdint>
#include <string_view>

namespace tvx {

inline constexpr std::size_t kMaxNameLength = 131;  // of a name asked for
inline constexpr std::size_t kMaxExpandedLength = 63 + 1 + 63 + 1 + 4;  // of a name made

struct Expansion {
    bool is_c = true;
    LocaleId lang{}, country{};
    uint32_t code_page = 0;
    const char *name = "C";  // library-owned, valid for the life of the process
};

// False when the name has a syntax error, names no key, or asks for a code
// page or locale the platform does not have. Remembers the last success.
bool expand(std::string_view name, Expansion &out);

// The library-owned copy of text, the same address for equal texts.
const char *intern(std::string_view text);

}  // namespace tvx
