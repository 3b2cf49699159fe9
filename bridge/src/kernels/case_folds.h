// SPDX-License-Identifier: MIT
// A locale's case pairs as the vector steps of the case-blind comparisons
// fold them outside "C". A unit u pairs when (u & ~0x20) lies in one of two
// ranges and is none of two holes: u folds to u | 0x20, as the locale's
// table folds it. Every other unit stands for itself, and where the table
// folds it to another, the comparison stops there for the table to settle.
// So units that the pairs fold alike the table folds alike, and a scan stops
// at every unit the table would, and at few more.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tvx {

struct PairFolds {
    // The vector steps' operands, each one value in every lane of 32 bytes:
    // (u & ~0x20) + shift < bound, as signed lanes, in a range; == hole.
    struct alignas(32) Lanes8 {
        std::uint8_t mask[32], shift1[32], bound1[32], shift2[32], bound2[32], hole1[32], hole2[32], bit[32];
    };
    struct alignas(32) Lanes16 {
        std::uint16_t mask[16], shift1[16], bound1[16], shift2[16], bound2[16], hole1[16], hole2[16], bit[16];
    };
    Lanes8 narrow;
    Lanes16 wide;
    // The same, one unit at a time: lo and hi of each range, and the holes;
    // unused ones hold 0x20, which (u & ~0x20) never equals.
    std::uint8_t narrow_lo[2], narrow_hi[2], narrow_holes[2];
    std::uint8_t wide_lo[2], wide_hi[2], wide_holes[2];
};

// Whether the pairs fold u, a unit of the narrow or the wide text.
inline bool pairs_fold(const PairFolds &p, unsigned u, bool wide) noexcept
{
    const std::uint8_t *lo = wide ? p.wide_lo : p.narrow_lo, *hi = wide ? p.wide_hi : p.narrow_hi;
    const std::uint8_t *holes = wide ? p.wide_holes : p.narrow_holes;
    unsigned v = u & ~0x20u;
    return ((v >= lo[0] && v <= hi[0]) || (v >= lo[1] && v <= hi[1])) && v != holes[0] && v != holes[1];
}

// The pairs of a locale's narrow table (256 entries) and of the first 256
// entries of its wide one, kept for the process: the same tables give the
// same pairs. Where memory runs out, pairs that fold nothing. Call only
// while holding the locale change lock.
const PairFolds *pair_folds(const std::uint8_t *narrow_lower, const char16_t *wide_lower) noexcept;

}  // namespace tvx
