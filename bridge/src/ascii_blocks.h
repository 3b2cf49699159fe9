// "C"-locale case of 16-byte blocks of bytes or 16-bit code units, so that
// the case exports handle a block per step where the plain loop handles a
// unit. Only the 26 ASCII letters have case; every other value is left alone.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

// Blocks pass between these inline helpers only, never across a call
// boundary that another build must agree on, so a target without vector
// registers (plain i686) loses nothing by the changed passing convention.
// GCC reports it where the templates are instantiated, at the end of the
// including file, so the setting stays in force there.
#pragma GCC diagnostic ignored "-Wpsabi"

namespace tvx::ascii {

typedef uint8_t Bytes __attribute__((vector_size(16)));
typedef uint16_t Units __attribute__((vector_size(16)));
// Blocks that may start anywhere and alias anything.
typedef uint8_t LooseBytes __attribute__((vector_size(16), may_alias, aligned(1)));
typedef uint16_t LooseUnits __attribute__((vector_size(16), may_alias, aligned(1)));

template <typename Unit>
struct Vectors;
template <>
struct Vectors<unsigned char> {
    using V = Bytes;
    using Loose = LooseBytes;
    using Lane = uint8_t;
};
template <>
struct Vectors<char16_t> {
    using V = Units;
    using Loose = LooseUnits;
    using Lane = uint16_t;
};

template <typename Unit>
struct Block {
    using V = typename Vectors<Unit>::V;
    using Loose = typename Vectors<Unit>::Loose;
    using Lane = typename Vectors<Unit>::Lane;
    static constexpr std::size_t units = 16 / sizeof(Unit);

    static V load(const Unit *p) noexcept { return *reinterpret_cast<const Loose *>(p); }
    static void store(Unit *p, V v) noexcept { *reinterpret_cast<Loose *>(p) = v; }
    // For blocks that may run past the end of a string (see skip_equal_str).
    __attribute__((no_sanitize("address"), always_inline)) static V load_past_end(const Unit *p) noexcept
    {
        return *reinterpret_cast<const Loose *>(p);
    }

    // 0x20 in each lane holding a letter from lo to lo + 25, 0 elsewhere.
    static V case_bit(V v, Unit lo) noexcept
    {
        V in = (V)(v - static_cast<Lane>(lo) <= static_cast<Lane>(25));
        return in & static_cast<Lane>(0x20);
    }
    static V lower(V v) noexcept { return v | case_bit(v, 'A'); }
    static V flip_case(V v, bool upper) noexcept { return v ^ case_bit(v, upper ? 'a' : 'A'); }

    static bool any(V mask) noexcept
    {
        uint64_t half[2];
        std::memcpy(half, &mask, sizeof half);
        return (half[0] | half[1]) != 0;
    }
    // Whether the blocks differ after folding both to lower case.
    static bool differ(V a, V b) noexcept { return any((V)(lower(a) != lower(b))); }
    static bool has_zero(V v) noexcept { return any((V)(v == 0)); }
};

// Whether 16 bytes from p lie in one page, so reading them cannot fault even
// where they run past the end of a string.
inline bool block_in_page(const void *p) noexcept
{
    return (reinterpret_cast<uintptr_t>(p) & 4095) <= 4096 - 16;
}

// Units from the start that match a and b case-blind, in whole blocks, for
// buffers of n units: the first unsettled block is left to the caller.
template <typename Unit>
std::size_t skip_equal(const Unit *a, const Unit *b, std::size_t n) noexcept
{
    using B = Block<Unit>;
    std::size_t i = 0;
    for (; n - i >= B::units; i += B::units)
        if (B::differ(B::load(a + i), B::load(b + i)))
            break;
    return i;
}

// As skip_equal for strings of at most n units, also stopping at a block of
// a that holds a terminator. A block may reach past a terminator, within its
// page only; those units never decide anything.
template <typename Unit>
__attribute__((no_sanitize("address"))) std::size_t skip_equal_str(const Unit *a, const Unit *b,
                                                                    std::size_t n) noexcept
{
    using B = Block<Unit>;
    std::size_t i = 0;
    for (; n - i >= B::units && block_in_page(a + i) && block_in_page(b + i); i += B::units) {
        typename B::V x = B::load_past_end(a + i);
        if (B::has_zero(x) || B::differ(x, B::load_past_end(b + i)))
            break;
    }
    return i;
}

// Changes the case of n units in place, whole blocks first.
template <typename Unit>
void map(Unit *s, std::size_t n, bool upper) noexcept
{
    using B = Block<Unit>;
    std::size_t i = 0;
    for (; n - i >= B::units; i += B::units)
        B::store(s + i, B::flip_case(B::load(s + i), upper));
    for (; i < n; ++i)
        if (static_cast<Unit>(s[i] - (upper ? 'a' : 'A')) <= 25)
            s[i] ^= 0x20;
}

}  // namespace tvx::ascii
