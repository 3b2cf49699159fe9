// SPDX-License-Identifier: MIT
// The front-to-back copies under Strcpy, Strcat and the wide copies.
#pragma once

#include <cstddef>
#include <cstring>

namespace tvx {

// Copies this short are made inline, without the C library's call.
constexpr std::size_t kShortCopy = 32;

// Moves N bytes through a register.
template <std::size_t N>
struct Block {
    unsigned char b[N];
    static Block at(const void *p) noexcept
    {
        Block v;
        std::memcpy(v.b, p, N);
        return v;
    }
    void to(void *p) const noexcept { std::memcpy(p, b, N); }
};

// n <= kShortCopy bytes from src to dest as two blocks that may overlap
// each other, as the C library copies short runs. Every byte is read before
// any is written, so a dest below an overlapping src also gets the forward
// copy.
inline void copy_short(void *dest, const void *src, std::size_t n) noexcept
{
    auto *d = static_cast<unsigned char *>(dest);
    auto *s = static_cast<const unsigned char *>(src);
    auto two = [&](auto block) {
        using B = decltype(block);
        B head = B::at(s), tail = B::at(s + n - sizeof(B));
        head.to(d);
        tail.to(d + n - sizeof(B));
    };
    if (n >= 16)
        two(Block<16>{});
    else if (n >= 8)
        two(Block<8>{});
    else if (n >= 4)
        two(Block<4>{});
    else if (n >= 2)
        two(Block<2>{});
    else if (n == 1)
        *d = *s;
}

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
