// SPDX-License-Identifier: MIT
// What a case-blind comparison of at most n units gives when the export is
// asked of each pair of units alone, as the locale folds one unit on its own:
// the blocks that the exports scan must find the same stop. strings stops at
// a terminator, as the string forms do.
#pragma once

#include <tavix/tavix.h>

#include <cstddef>
#include <cstdint>
#include <string>

template <typename Unit>
int32_t case_blind_pair(Unit x, Unit y)
{
    if constexpr (sizeof(Unit) == 1) {
        const char a[2] = {static_cast<char>(x), 0}, b[2] = {static_cast<char>(y), 0};
        return _Memicmp(a, b, 1);
    } else {
        const char16_t a[2] = {x, 0}, b[2] = {y, 0};
        return _Wcsnicmp(a, b, 1);
    }
}

template <typename Unit>
int32_t case_blind_loop(const std::basic_string<Unit> &a, const std::basic_string<Unit> &b, std::size_t n,
                        bool strings)
{
    for (std::size_t i = 0; i < n; ++i) {
        const Unit x = i < a.size() ? a[i] : 0, y = i < b.size() ? b[i] : 0;
        if (const int32_t d = case_blind_pair(x, y))
            return d;
        if (strings && x == 0)
            return 0;
    }
    return 0;
}
