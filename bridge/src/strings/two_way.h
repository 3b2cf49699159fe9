// SPDX-License-Identifier: MIT
// Substring search in linear time for wide strings (the two-way algorithm of
// Crochemore and Perrin), skipping to candidates with the unit scanner.
#pragma once

#include <cstddef>

namespace tvx {

// First occurrence of needle[0, m) in the string hay, or null; m >= 1 and no
// unit of the needle is 0.
const char16_t *two_way(const char16_t *hay, const char16_t *needle, std::size_t m) noexcept;

}  // namespace tvx
