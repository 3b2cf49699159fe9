// A set of code units for the span exports, built in time linear in the set
// and clearing no more memory than the set needs: a byte per unit below 256,
// and for the others a sorted list while they are few, a map of all 65536
// units once they are many.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace tvx {

class UnitSet {
public:
    // The units of set before its terminator; with stop_at_end the
    // terminator too, so that one test ends a scan at either.
    UnitSet(const char16_t *set, bool stop_at_end) noexcept
    {
        low_[0] = stop_at_end;
        for (; *set; ++set)
            add(*set);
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
            while (((*s >> 8) == 0 && low_[*s & 0xFF]) == member)
                ++s;
            return s;
        }
        while (has(*s) == member)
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
            map_[u >> 6] |= uint64_t{1} << (u & 63);
        else if (count_ < kList)
            list_[count_++] = u;
        else
            to_map(u);
    }

    void to_map(char16_t u) noexcept
    {
        std::memset(map_, 0, sizeof map_);
        mapped_ = true;
        for (std::size_t i = 0; i < count_; ++i)
            add(list_[i]);
        add(u);
    }

    bool low_[256] = {};
    bool mapped_ = false;
    std::size_t count_ = 0;
    char16_t list_[kList];
    uint64_t map_[65536 / 64];  // cleared only when mapped_ is set
};

}  // namespace tvx
