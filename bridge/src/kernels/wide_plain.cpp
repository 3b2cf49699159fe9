// SPDX-License-Identifier: MIT
// The plain loops that define the wide scanning kernels: every faster form
// must give their results, and they read no unit past the one that decides.
#include "unit_access.h"
#include "kernels/wide.h"

namespace tvx::ref {

std::size_t wlen(const char16_t *s) noexcept
{
    const char16_t *p = s;
    while (read_unit(p))
        ++p;
    return static_cast<std::size_t>(p - s);
}

std::size_t wnlen(const char16_t *s, std::size_t n) noexcept
{
    std::size_t i = 0;
    while (i < n && read_unit(s + i))
        ++i;
    return i;
}

const char16_t *wchr(const char16_t *s, char16_t c) noexcept
{
    for (;; ++s) {
        char16_t u = read_unit(s);
        if (u == c)
            return s;
        if (u == 0)
            return nullptr;
    }
}

const char16_t *wrchr(const char16_t *s, char16_t c) noexcept
{
    const char16_t *found = nullptr;
    for (;; ++s) {
        char16_t u = read_unit(s);
        if (u == c)
            found = s;
        if (u == 0)
            return found;
    }
}

std::size_t wdiff(const char16_t *a, const char16_t *b, std::size_t n) noexcept
{
    std::size_t i = 0;
    for (; i < n; ++i) {
        char16_t u = read_unit(a + i);
        if (u != read_unit(b + i) || u == 0)
            break;
    }
    return i;
}

}  // namespace tvx::ref
