// SPDX-License-Identifier: MIT
// Finds two adjacent code units, the candidate filter of the substring search.
#pragma once

namespace tvx {

// First position k of s with s[k] == a and s[k + 1] == b, or null when the
// terminator comes first; a and b are not 0.
const char16_t *find_pair(const char16_t *s, char16_t a, char16_t b) noexcept;

}  // namespace tvx
