// SPDX-License-Identifier: MIT
// Scanning kernels under the wide string exports. tvx::ref holds the plain
// loops, the definition of each kernel (wide_plain.cpp); tvx::wk calls the
// forms of the level the library runs (dispatch.h), which must agree with
// ref on every input.
#pragma once

#include "kernels/dispatch.h"

#include <cstddef>
#include <cstdint>

namespace tvx {

namespace ref {
std::size_t wlen(const char16_t *s) noexcept;
// wlen(s), but at most n: reads no unit at or past s + n.
std::size_t wnlen(const char16_t *s, std::size_t n) noexcept;
// First unit equal to c, or null when the terminator comes first (c == 0
// finds the terminator).
const char16_t *wchr(const char16_t *s, char16_t c) noexcept;
// Last unit equal to c before or at the terminator, or null.
const char16_t *wrchr(const char16_t *s, char16_t c) noexcept;
// Index of the first position i < n where a[i] != b[i] or a[i] == 0; n when
// there is none.
std::size_t wdiff(const char16_t *a, const char16_t *b, std::size_t n) noexcept;
}  // namespace ref

namespace wk {
inline std::size_t wlen(const char16_t *s) noexcept { return forms().wide.wlen(s); }
inline std::size_t wnlen(const char16_t *s, std::size_t n) noexcept { return forms().wide.wnlen(s, n); }
inline const char16_t *wchr(const char16_t *s, char16_t c) noexcept { return forms().wide.wchr(s, c); }
inline const char16_t *wrchr(const char16_t *s, char16_t c) noexcept { return forms().wide.wrchr(s, c); }
inline std::size_t wdiff(const char16_t *a, const char16_t *b, std::size_t n) noexcept
{
    return forms().wide.wdiff(a, b, n);
}
}  // namespace wk

}  // namespace tvx
