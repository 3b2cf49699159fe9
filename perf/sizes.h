// SPDX-License-Identifier: MIT
// The text sizes of the string and wide benchmarks: a short one, where the
// call is most of the time, one that stays in the first-level cache and one
// that does not.
#pragma once

#include <cstddef>
#include <string>

namespace perf {

struct Size {
    std::size_t bytes;  // 0: the short size
    std::string name;
    // Characters of type C at this size; 16 of any type at the short size.
    template <class C>
    std::size_t units() const
    {
        return bytes == 0 ? 16 : bytes / sizeof(C);
    }
};

inline const Size kSizes[] = {{0, "16"}, {4096, "4KiB"}, {1 << 20, "1MiB"}};

}  // namespace perf
