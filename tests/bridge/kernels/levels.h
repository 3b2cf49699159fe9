// SPDX-License-Identifier: MIT
// The levels whose forms the kernel tests hold against the plain level's:
// every one built here above plain that this CPU runs. Under the
// sanitizers none is built, and the tests that need one are skipped rather
// than compare the plain forms with themselves.
#pragma once

#include "kernels/dispatch.h"

#include <gtest/gtest.h>

#include <vector>

struct FastLevel {
    const char *name;
    const tvx::Forms &forms;
};

inline std::vector<FastLevel> fast_levels()
{
    std::vector<FastLevel> levels;
    for (auto [level, name] : {std::pair{tvx::Level::sse2, "sse2"}, std::pair{tvx::Level::avx2, "avx2"}})
        if (const tvx::Forms *f = tvx::forms_at(level); f && level <= tvx::cpu_level())
            levels.push_back({name, *f});
    return levels;
}

#define SKIP_WITHOUT_FAST_LEVELS()                                    \
    if (fast_levels().empty())                                        \
    GTEST_SKIP() << "no level above plain is built or runs here"
