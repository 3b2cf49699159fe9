// SPDX-License-Identifier: MIT
// The case-blind block scans of ascii_blocks.h in 32-byte blocks, for the
// AVX2 region of forms_avx2.cpp, after ascii_blocks.h, fold_constants.h and
// <immintrin.h> (it includes nothing, so that nothing it uses is first
// defined inside the region). scan_avx2 must give what first_stop_plain
// gives and head_avx2 what head_sse2 gives; they read as the SSE2 forms do,
// in wider blocks: within n units for counted buffers, past a terminator
// only inside blocks that both pages hold.
#pragma once

namespace tvx::ascii {
namespace {

// Lanes as Lanes, 32 bytes wide.
template <typename Unit>
struct Wide;
template <>
struct Wide<unsigned char> {
    static TVX_VECTOR_STEP __m256i eq(__m256i a, __m256i b) noexcept { return _mm256_cmpeq_epi8(a, b); }
    static TVX_VECTOR_STEP __m256i add(__m256i a, __m256i b) noexcept { return _mm256_add_epi8(a, b); }
    static TVX_VECTOR_STEP __m256i less(__m256i a, __m256i b) noexcept { return _mm256_cmpgt_epi8(b, a); }
    static TVX_VECTOR_STEP __m256i min(__m256i a, __m256i b) noexcept { return _mm256_min_epu8(a, b); }
};
template <>
struct Wide<char16_t> {
    static TVX_VECTOR_STEP __m256i eq(__m256i a, __m256i b) noexcept { return _mm256_cmpeq_epi16(a, b); }
    static TVX_VECTOR_STEP __m256i add(__m256i a, __m256i b) noexcept { return _mm256_add_epi16(a, b); }
    static TVX_VECTOR_STEP __m256i less(__m256i a, __m256i b) noexcept { return _mm256_cmpgt_epi16(b, a); }
    static TVX_VECTOR_STEP __m256i min(__m256i a, __m256i b) noexcept { return _mm256_min_epu16(a, b); }
};


template <typename Unit>
TVX_VECTOR_STEP __m256i fold_constant(int k) noexcept
{
    const void *p = sizeof(Unit) == 1 ? static_cast<const void *>(&kFold32.shift8[0] + 32 * k)
                                      : static_cast<const void *>(&kFold32.shift16[0] + 16 * k);
    return _mm256_load_si256(static_cast<const __m256i *>(p));
}

// 0x20 set in each lane holding a capital ASCII letter, as case_bit.
template <typename Unit>
TVX_VECTOR_STEP __m256i lower32(__m256i v) noexcept
{
    using L = Wide<Unit>;
    __m256i moved = L::add(v, fold_constant<Unit>(0));
    return _mm256_or_si256(v, _mm256_and_si256(L::less(moved, fold_constant<Unit>(1)), fold_constant<Unit>(2)));
}

// pair_bit of ascii_blocks.h, 32 bytes wide.
template <typename Unit>
TVX_VECTOR_STEP __m256i pair_bit32(__m256i x, const PairFolds &p) noexcept
{
    using L = Wide<Unit>;
    const auto &c = lanes_of<Unit>(p);
    auto at = [](const auto &lanes) { return _mm256_load_si256(reinterpret_cast<const __m256i *>(lanes)); };
    __m256i u = _mm256_and_si256(x, at(c.mask));
    __m256i in = _mm256_or_si256(L::less(L::add(u, at(c.shift1)), at(c.bound1)),
                                 L::less(L::add(u, at(c.shift2)), at(c.bound2)));
    __m256i hole = _mm256_or_si256(L::eq(u, at(c.hole1)), L::eq(u, at(c.hole2)));
    return _mm256_and_si256(_mm256_andnot_si256(hole, in), at(c.bit));
}

// The bits by which x and y differ, but for the case bit of a letter or of
// one of a pair: zero in the lanes where they are alike. Folding x alone
// suffices: the case bit may differ only where x, in either case, is one.
template <Fold F, typename Unit>
TVX_VECTOR_STEP __m256i differ32(__m256i x, __m256i y, const PairFolds *p) noexcept
{
    using L = Wide<Unit>;
    __m256i d = _mm256_xor_si256(x, y);
    if (F == Fold::pairs)
        return _mm256_andnot_si256(pair_bit32<Unit>(x, *p), d);
    __m256i small = _mm256_or_si256(x, fold_constant<Unit>(2));
    __m256i letter = L::less(L::add(small, fold_constant<Unit>(3)), fold_constant<Unit>(1));
    return _mm256_andnot_si256(_mm256_and_si256(letter, fold_constant<Unit>(2)), d);
}

// The 32 bytes from a and b as lanes that are zero where the comparison
// stops: all ones where the units are alike, or, with Terminated, the first
// string's unit, which is zero at its terminator.
template <Fold F, bool Terminated, typename Unit>
TVX_VECTOR_STEP __m256i go_lanes32(const Unit *a, const Unit *b, const PairFolds *p) noexcept
{
    using L = Wide<Unit>;
    __m256i x = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(a));
    __m256i y = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(b));
    __m256i go = L::eq(differ32<F, Unit>(x, y, p), _mm256_setzero_si256());
    return Terminated ? L::min(go, x) : go;
}

// A bit per byte of go where it is zero.
template <typename Unit>
TVX_VECTOR_STEP unsigned zero_lanes32(__m256i go) noexcept
{
    return static_cast<unsigned>(_mm256_movemask_epi8(Wide<Unit>::eq(go, _mm256_setzero_si256())));
}

template <Fold F, bool Terminated, typename Unit>
TVX_VECTOR_STEP unsigned stops32(const Unit *a, const Unit *b, const PairFolds *p) noexcept
{
    return zero_lanes32<Unit>(go_lanes32<F, Terminated>(a, b, p));
}

// head_sse2 in one block.
template <bool Terminated, typename Unit>
TVX_VECTOR_STEP Head head_avx2(const Unit *a, const Unit *b) noexcept
{
    if (!head_fits(a, b)) [[unlikely]]
        return {0, 0, 0, false};
    return {stops32<Fold::ascii, Terminated>(a, b, nullptr), 0, 0, true};
}

// The first stop in the four blocks from a and b, in units; four blocks of
// units where there is none.
template <Fold F, bool Terminated, typename Unit>
TVX_VECTOR_STEP std::size_t quad_stop(const Unit *a, const Unit *b, const PairFolds *p) noexcept
{
    using L = Wide<Unit>;
    constexpr std::size_t units = 32 / sizeof(Unit);
    __m256i x[4], d[4];
    for (int k = 0; k < 4; ++k) {
        x[k] = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(a + k * units));
        d[k] = differ32<F, Unit>(x[k], _mm256_loadu_si256(reinterpret_cast<const __m256i *>(b + k * units)), p);
    }
    // One test for the four: a lane that differs in any, or ends in any.
    __m256i go =
        L::eq(_mm256_or_si256(_mm256_or_si256(d[0], d[1]), _mm256_or_si256(d[2], d[3])), _mm256_setzero_si256());
    if (Terminated)
        go = L::min(go, L::min(L::min(x[0], x[1]), L::min(x[2], x[3])));
    if (!zero_lanes32<Unit>(go)) [[likely]]
        return 4 * units;
    for (int k = 0;; ++k) {
        __m256i alike = L::eq(d[k], _mm256_setzero_si256());
        if (unsigned m = zero_lanes32<Unit>(Terminated ? L::min(alike, x[k]) : alike))
            return k * units + unit_of<Unit>(m);
    }
}

// Units from a to its next 32-byte boundary, past a first block found
// alike: a whole block where a is aligned or at an odd address.
template <typename Unit>
std::size_t to_boundary(const Unit *a) noexcept
{
    std::size_t bytes = 32 - (reinterpret_cast<std::uintptr_t>(a) & 31);
    return bytes % sizeof(Unit) ? 32 / sizeof(Unit) : bytes / sizeof(Unit);
}

// scan_sse2 in 32-byte blocks, four at a time, those of a from a 32-byte
// boundary on, past a first block read as it lies, so that they never
// straddle two cache lines. Where the blocks would cross the end of either
// page, they are read back from their start, to end within both pages,
// over units already found alike (or, near the very start, a block at a
// time or units one by one).
template <Fold F, bool Terminated, typename Unit>
std::size_t scan_avx2(const Unit *a, const Unit *b, std::size_t n, const PairFolds *p) noexcept
{
    constexpr std::size_t units = 32 / sizeof(Unit);
    auto room_at = [a, b](std::size_t i) {
        std::uintptr_t ra = page_room(a + i), rb = page_room(b + i);
        return ra < rb ? ra : rb;
    };
    std::size_t i = 0;
    if constexpr (Terminated) {
        if (room_at(0) >= 32) {
            if (unsigned m = stops32<F, true>(a, b, p)) {
                std::size_t at = unit_of<Unit>(m);
                return at < n ? at : n;
            }
            i = to_boundary(a);
            if (i >= n)
                return n;
        }
        for (;;) {
            for (std::size_t k = room_at(i) / 128; k && i < n; --k, i += 4 * units)
                if (std::size_t at = quad_stop<F, true>(a + i, b + i, p); at < 4 * units)
                    return i + at < n ? i + at : n;
            if (i >= n)
                return n;
            // Four blocks that end where the nearer page does, over units
            // already found alike: back = 128 - room bytes before a + i,
            // rounded up to whole units.
            std::uintptr_t room = room_at(i);
            if (std::size_t back = (128 - room + sizeof(Unit) - 1) / sizeof(Unit); back <= i && back < 4 * units) {
                if (std::size_t at = quad_stop<F, true>(a + i - back, b + i - back, p); at < 4 * units)
                    return i - back + at < n ? i - back + at : n;
                i += 4 * units - back;
                continue;
            }
            if (room >= 32) {
                if (unsigned m = stops32<F, true>(a + i, b + i, p)) {
                    std::size_t at = i + unit_of<Unit>(m);
                    return at < n ? at : n;
                }
                i += units;
                continue;
            }
            // The block ends where the nearer page does: back = 32 - room
            // bytes before a + i, rounded up to whole units.
            // A unit that itself straddles the page's end leaves no block
            // to read: it and the next few go one by one.
            std::size_t back = (32 - room + sizeof(Unit) - 1) / sizeof(Unit);
            if (back > i || back >= units) {
                std::size_t step = n - i < units ? n - i : units;
                if (std::size_t k = first_stop_plain<F, true>(a + i, b + i, step, p); k < step)
                    return i + k;
                i += step;
                continue;
            }
            if (unsigned m = stops32<F, true>(a + i - back, b + i - back, p) >> (back * sizeof(Unit))) {
                std::size_t at = i + unit_of<Unit>(m);
                return at < n ? at : n;
            }
            i += units - back;
        }
    } else {
        if (n < units)
            return scan_sse2<F, false>(a, b, n, p);
        if (unsigned m = stops32<F, false>(a, b, p))
            return unit_of<Unit>(m);
        for (i = to_boundary(a); n - i >= 4 * units; i += 4 * units)
            if (std::size_t at = quad_stop<F, false>(a + i, b + i, p); at < 4 * units)
                return i + at;
        for (; n - i >= units; i += units)
            if (unsigned m = stops32<F, false>(a + i, b + i, p))
                return i + unit_of<Unit>(m);
        if (i == n)
            return n;
        // The last block ends at n, over units already found alike.
        unsigned m = stops32<F, false>(a + n - units, b + n - units, p);
        return m ? n - units + unit_of<Unit>(m) : n;
    }
}

// head_stop of ascii_blocks.h in one block.
template <Fold F, bool Terminated, typename Unit>
TVX_VECTOR_STEP bool head_stop32(const Unit *a, const Unit *b, std::size_t n, std::size_t &i,
                                 const PairFolds *p) noexcept
{
    i = 0;
    if (n == 0)  // nothing may be read
        return true;
    if (!head_fits(a, b))  // units past n never decide
        return false;
    constexpr std::size_t units = 32 / sizeof(Unit);
    if (unsigned m = stops32<F, Terminated>(a, b, p)) {
        std::size_t at = unit_of<Unit>(m);
        i = at < n ? at : n;
        return true;
    }
    i = units < n ? units : n;
    return i == n;
}

// The AVX2 level's blocks, as ascii_blocks.h gives SSE2's.
struct Avx2Blocks {
    static constexpr bool kBlocks = true, kHeadOrders = false;
    template <bool Terminated, typename Unit>
    static TVX_VECTOR_STEP Head head(const Unit *a, const Unit *b) noexcept
    {
        return head_avx2<Terminated>(a, b);
    }
    template <Fold F, bool Terminated, typename Unit>
    static TVX_VECTOR_STEP bool head_stop(const Unit *a, const Unit *b, std::size_t n, std::size_t &i,
                                          const PairFolds *p) noexcept
    {
        return head_stop32<F, Terminated>(a, b, n, i, p);
    }
    template <Fold F, bool Terminated, typename Unit>
    static std::size_t scan(const Unit *a, const Unit *b, std::size_t n, const PairFolds *p) noexcept
    {
        return scan_avx2<F, Terminated>(a, b, n, p);
    }
};

}  // namespace
}  // namespace tvx::ascii
