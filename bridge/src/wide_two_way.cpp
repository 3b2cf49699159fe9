#include "wide_two_way.h"

#include "wide_kernels.h"

#include <cstring>

namespace tvx {
namespace {

using Index = std::ptrdiff_t;

// Start (minus one) of the maximal suffix of x[0, m) under the unit order,
// or under its reverse, and that suffix's period.
Index max_suffix(const char16_t *x, Index m, bool reverse, Index &period) noexcept
{
    Index ms = -1, j = 0, k = 1;
    period = 1;
    while (j + k < m) {
        char16_t a = x[j + k], b = x[ms + k];
        if (a == b) {
            if (k != period) {
                ++k;
            } else {
                j += period;
                k = 1;
            }
        } else if ((a < b) != reverse) {
            j += k;
            k = 1;
            period = j - ms;
        } else {
            ms = j++;
            k = period = 1;
        }
    }
    return ms;
}

}  // namespace

const char16_t *two_way(const char16_t *y, const char16_t *x, std::size_t length) noexcept
{
    const Index m = static_cast<Index>(length);
    Index p, q;
    Index i = max_suffix(x, m, false, p), j = max_suffix(x, m, true, q);
    const Index ell = i > j ? i : j;  // x splits into x[0, ell] and x[ell + 1, m)
    Index per = i > j ? p : q;
    const bool periodic = std::memcmp(x, x + per, static_cast<std::size_t>(ell + 1) * 2) == 0;
    if (!periodic)
        per = (ell + 1 > m - ell - 1 ? ell + 1 : m - ell - 1) + 1;

    // y[0, end) holds no terminator, so y[end] may be read. The right part
    // is compared front to back and stops at the terminator, which matches
    // no needle unit; only a shift past what was read needs a scan.
    Index pos = 0, memory = -1, end = 0;
    auto reach = [&](Index n) {
        if (n > end && wk::wnlen(y + end, static_cast<std::size_t>(n - end)) < static_cast<std::size_t>(n - end))
            return false;
        end = n > end ? n : end;
        return true;
    };
    if (!reach(ell + 1))
        return nullptr;
    for (;;) {
        if (memory < 0 && y[pos + ell + 1] != x[ell + 1]) {
            // No match starts before the next place where the right part's
            // first unit lines up.
            const char16_t *c = wk::wchr(y + pos + ell + 1, x[ell + 1]);
            if (!c)
                return nullptr;
            pos = c - y - ell - 1;
        }
        i = (ell > memory ? ell : memory) + 1;
        while (i < m && x[i] == y[pos + i])
            ++i;
        if (i < m) {
            if (y[pos + i] == 0)
                return nullptr;
            pos += i - ell;
            memory = -1;
            continue;
        }
        for (i = ell; i > memory && x[i] == y[pos + i]; --i) {
        }
        if (i <= memory)
            return y + pos;
        end = pos + m > end ? pos + m : end;
        pos += per;
        memory = periodic ? m - per - 1 : -1;
        if (!reach(pos + ell + 1))
            return nullptr;
    }
}

}  // namespace tvx
