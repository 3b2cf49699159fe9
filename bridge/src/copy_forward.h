// The front-to-back copies under Strcpy, Strcat and the wide copies.
#pragma once

#include <cstddef>
#include <cstring>

namespace tvx {

// Copies go in blocks of this size: a scanned block is still in cache for
// its copy, and the C library copies blocks this short on its vector path
// (its string-move instruction path is far slower for some distances). With
// dest below src every block reads only bytes ahead of all earlier writes,
// so the result is that of a unit-by-unit forward copy.
constexpr std::size_t kCopyBlock = 2048;

// n units from src to dest.
template <class C>
void copy_units(C *dest, const C *src, std::size_t n) noexcept
{
    constexpr std::size_t kBlock = kCopyBlock / sizeof(C);
    for (; n > kBlock; n -= kBlock, dest += kBlock, src += kBlock)
        std::memmove(dest, src, kBlock * sizeof(C));
    std::memmove(dest, src, n * sizeof(C));
}

// src with its terminator to dest; nlen(s, n) is the length of s, at most n.
template <class C, class Nlen>
void copy_forward(C *dest, const C *src, Nlen nlen) noexcept
{
    constexpr std::size_t kBlock = kCopyBlock / sizeof(C);
    for (;; dest += kBlock, src += kBlock) {
        std::size_t n = nlen(src, kBlock);
        if (n < kBlock) {
            std::memmove(dest, src, (n + 1) * sizeof(C));
            return;
        }
        std::memmove(dest, src, kBlock * sizeof(C));
    }
}

}  // namespace tvx
