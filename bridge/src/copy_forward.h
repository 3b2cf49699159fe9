// The front-to-back string copy under Strcpy, Strcat and their wide twins.
#pragma once

#include <cstddef>
#include <cstring>

namespace tvx {

// Copies src with its terminator to dest as a unit-by-unit forward copy
// would, in blocks no longer than the distance from a lower dest up to src:
// a block's stores then land below every unit still to be read. Short blocks
// also keep each scanned block in cache for its copy, and keep the block
// copies on the C library's vector path.
template <class C, class Nlen>
void copy_forward(C *dest, const C *src, Nlen nlen) noexcept
{
    constexpr std::size_t kBlock = 2048 / sizeof(C);
    std::size_t below = dest < src ? static_cast<std::size_t>(src - dest) : kBlock;
    std::size_t block = below < kBlock ? below : kBlock;
    for (;;) {
        std::size_t n = nlen(src, block);
        if (n < block) {
            std::memmove(dest, src, (n + 1) * sizeof(C));
            return;
        }
        std::memmove(dest, src, block * sizeof(C));
        dest += block;
        src += block;
    }
}

}  // namespace tvx
