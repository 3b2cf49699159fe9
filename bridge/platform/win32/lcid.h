// SPDX-License-Identifier: MIT
// Locale tags to Windows locale identifiers.
#pragma once

#include <cstdint>

namespace tvx::plat {

// The identifier of a tag ("de-AT", "zh-Hant-TW", "es-ES-u-co-trad"; "und"
// for the invariant locale), or 0 when the tag names none of the supported
// locales.
uint32_t lcid_of(const char *tag) noexcept;

}  // namespace tvx::plat
