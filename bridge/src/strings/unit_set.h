// SPDX-License-Identifier: MIT
// A set of code units for the span exports, built in time linear in the set
// and clearing no more memory than the set needs: a byte per unit below 256,
// and for the others a sorted list while they are few, a map of all 65536
// units once they are many. Sets of a few units skip the table: the string
// is compared against each of them a vector at a time.
#pragma once

#include "unit_access.h"
#include "kernels/vector_policy.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(TVX_SSE2)
#include <emmintrin.h>
#endif

namespace tvx {

class UnitSet {
public:
    // The units of set before its terminator; with stop_at_end the
    // terminator too, so that one test ends a scan at either.
    UnitSet(const char16_t *set, bool stop_at_end) noexcept
    {
        low_[0] = stop_at_end;
        for (; read_unit(set); ++set)
            add(read_unit(set));
        if (!mapped_)
            std::sort(list_, list_ + count_);
    }

    bool has(char16_t u) const noexcept
    {
        if (u < 256)
            return low_[u];
        if (mapped_)
            return map_[u >> 6] >> (u & 63) & 1;
        return count_ != 0 && std::binary_search(list_, list_ + count_, u);
    }

    // The first unit from s whose membership is not `member`.
    const char16_t *skip(const char16_t *s, bool member) const noexcept
    {
        if (count_ == 0 && !mapped_) {  // one test, one branch per unit
            for (char16_t u; ((u = read_unit(s)) >> 8 == 0 && low_[u & 0xFF]) == member;)
                ++s;
            return s;
        }
        while (has(read_unit(s)) == member)
            ++s;
        return s;
    }

private:
    static constexpr std::size_t kList = 64;

    void add(char16_t u) noexcept
    {
        if (u < 256)
            low_[u] = true;
        else if (mapped_)
            map(u);
        else if (count_ < kList)
            list_[count_++] = u;
        else
            to_map(u);
    }

    void map(char16_t u) noexcept { map_[u >> 6] |= uint64_t{1} << (u & 63); }

    // The list holds only units from 256 up, so they go straight to the map.
    void to_map(char16_t u) noexcept
    {
        std::memset(map_, 0, sizeof map_);
        mapped_ = true;
        for (std::size_t i = 0; i < count_; ++i)
            map(list_[i]);
        map(u);
    }

    bool low_[256] = {};
    bool mapped_ = false;
    std::size_t count_ = 0;
    char16_t list_[kList];
    uint64_t map_[65536 / 64];  // cleared only when mapped_ is set
};

// Sets of up to this many units are scanned a vector at a time; a unit of
// the set costs a compare per eight units of the string.
constexpr std::size_t kSmallSet = 16;

#if defined(TVX_SSE2)

// A set of a few units compared against eight units at a time. Each read is
// an aligned block holding a unit the unit loop would read, so none touches
// a page that loop would not.
template <int N, bool Member>
class SmallSetScan {
public:
    // The first n units of set, n from 1 to N; unused slots repeat a unit.
    SmallSetScan(const char16_t *set, std::size_t n) noexcept
    {
        for (std::size_t i = 0; i < N; ++i)
            units_[i] = _mm_set1_epi16(static_cast<short>(read_unit(set + (i < n ? i : 0))));
    }

    // The first unit from s whose membership is not Member; the terminator
    // is in no set.
    const char16_t *skip(const char16_t *s) const noexcept
    {
        std::uintptr_t p = reinterpret_cast<std::uintptr_t>(s) & ~std::uintptr_t{15};
        if (unsigned m = stops(p) >> (reinterpret_cast<std::uintptr_t>(s) - p))
            return s + std::countr_zero(m) / 2;
        for (p += 16;; p += 16)
            if (unsigned m = stops(p))
                return reinterpret_cast<const char16_t *>(p) + std::countr_zero(m) / 2;
    }

private:
    // A bit pair for each unit of the block at p that ends the span.
    __attribute__((always_inline)) unsigned stops(std::uintptr_t p) const noexcept
    {
        const __m128i v = _mm_load_si128(reinterpret_cast<const __m128i *>(p));
        __m128i hit = _mm_cmpeq_epi16(v, units_[0]);
        for (int i = 1; i < N; ++i)
            hit = _mm_or_si128(hit, _mm_cmpeq_epi16(v, units_[i]));
        if constexpr (Member)
            return ~static_cast<unsigned>(_mm_movemask_epi8(hit)) & 0xFFFF;
        return static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(hit, _mm_cmpeq_epi16(v, _mm_setzero_si128()))));
    }

    __m128i units_[N];
};

// The scan with the fewest slots that hold the set's n units.
template <bool Member, int N = 2>
const char16_t *skip_in_slots(const char16_t *s, const char16_t *set, std::size_t n) noexcept
{
    if constexpr (N < kSmallSet) {
        if (n > N)
            return skip_in_slots<Member, N + 2>(s, set, n);
    }
    return SmallSetScan<N, Member>(set, n).skip(s);
}
#endif

// UnitSet(set, !member).skip(s, member) for a set of at least one unit, by
// the vector scan when the set is small enough for it; null when it is not,
// or when s is not on a unit boundary or the build has no such scan.
template <bool Member>
const char16_t *skip_small(const char16_t *s, const char16_t *set) noexcept
{
#if defined(TVX_SSE2)
    std::size_t n = 0;
    while (n <= kSmallSet && read_unit(set + n))
        ++n;
    if (n <= kSmallSet && !(reinterpret_cast<std::uintptr_t>(s) & 1))
        return skip_in_slots<Member>(s, set, n);
#else
    (void)s, (void)set;
#endif
    return nullptr;
}

}  // namespace tvx
