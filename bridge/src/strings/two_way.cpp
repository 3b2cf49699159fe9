// SPDX-License-Identifier: MIT
// The two-way substring search under Wcsstr: linear in the text, with no
// table of the size of the alphabet.
#include "strings/two_way.h"

#include "unit_access.h"
#include "kernels/wide.h"
#include "kernels/pair.h"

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
        char16_t a = read_unit(x + j + k), b = read_unit(x + ms + k);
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

// The critical factorisation: x splits into x[0, ell] and x[ell + 1, m);
// per is the period of x when x[0, ell] recurs at per, else a safe shift.
struct Needle {
    const char16_t *x;
    Index m, ell, per;
    bool periodic;

    Needle(const char16_t *needle, Index length) noexcept : x(needle), m(length)
    {
        Index p, q;
        Index i = max_suffix(x, m, false, p), j = max_suffix(x, m, true, q);
        ell = i > j ? i : j;
        per = i > j ? p : q;
        periodic = std::memcmp(x, x + per, static_cast<std::size_t>(ell + 1) * sizeof(char16_t)) == 0;
        if (!periodic)
            per = (ell + 1 > m - ell - 1 ? ell + 1 : m - ell - 1) + 1;
    }

    // First i in [from, m) where x[i] != y[i], or m. Stops at the
    // terminator, which matches no unit of x.
    Index right(const char16_t *y, Index from) const noexcept
    {
        while (from < m && read_unit(x + from) == read_unit(y + from))
            ++from;
        return from;
    }
    // Whether x[floor + 1, ell] matches y there.
    bool left(const char16_t *y, Index floor) const noexcept
    {
        Index i = ell;
        while (i > floor && read_unit(x + i) == read_unit(y + i))
            --i;
        return i <= floor;
    }
};

// y[0, end) holds no terminator, so y[end] may be read.
struct Known {
    const char16_t *y;
    Index end;

    // Whether y[0, n) lies in the string. Scans ahead in blocks, when asked
    // for more, so that the scanner's cost per call is spread.
    bool covers(Index n, Index ahead) noexcept
    {
        if (n <= end)
            return true;
        auto want = static_cast<std::size_t>(n - end + ahead);
        std::size_t got = wk::wnlen(y + end, want);
        end += static_cast<Index>(got);
        return n <= end;
    }
};

// Periodic needles: the two-way search with its memory of the matched
// prefix, skipping with the unit scanner whenever nothing is remembered.
// Only a shift past what was read needs the string's end checked.
const char16_t *search_periodic(const char16_t *y, const Needle &n) noexcept
{
    const Index m = n.m, ell = n.ell;
    Known known{y, 0};
    Index pos = 0, memory = -1;  // x[0, memory] is known to match at pos
    if (!known.covers(ell + 1, 0))
        return nullptr;
    for (;;) {
        if (memory < 0 && read_unit(y + pos + ell + 1) != read_unit(n.x + ell + 1)) {
            const char16_t *c = wk::wchr(y + pos + ell + 1, read_unit(n.x + ell + 1));
            if (!c)
                return nullptr;
            pos = c - y - ell - 1;
        }
        Index i = n.right(y + pos, (ell > memory ? ell : memory) + 1);
        if (i < m) {
            if (read_unit(y + pos + i) == 0)
                return nullptr;
            pos += i - ell;
            memory = -1;
            continue;
        }
        if (n.left(y + pos, memory))
            return y + pos;
        known.end = pos + m > known.end ? pos + m : known.end;
        pos += n.per;
        memory = m - n.per - 1;
        if (!known.covers(pos + ell + 1, 0))
            return nullptr;
    }
}

// Other needles: the two-way search with no memory, skipping to the next
// place where a pair of the needle's units lines up (a pair is a far rarer
// candidate than one unit). Each step costs at most a fixed multiple of its
// shift.
const char16_t *search_distinct(const char16_t *y, const Needle &n) noexcept
{
    const Index m = n.m, ell = n.ell;
    const Index o = ell + 2 < m ? ell + 1 : ell;  // the pair x[o], x[o + 1]
    Known known{y, 0};
    Index pos = 0;
    while (known.covers(pos + m, 64)) {
        const char16_t a = read_unit(n.x + o), b = read_unit(n.x + o + 1);
        if (read_unit(y + pos + o) != a || read_unit(y + pos + o + 1) != b) {
            const char16_t *c = find_pair(y + pos + o, a, b);
            if (!c)
                return nullptr;
            pos = c - y - o;
            known.end = c + 2 - y > known.end ? c + 2 - y : known.end;
            continue;
        }
        Index i = n.right(y + pos, ell + 1);
        if (i < m)
            pos += i - ell;
        else if (n.left(y + pos, -1))
            return y + pos;
        else
            pos += n.per;
    }
    return nullptr;
}

}  // namespace

const char16_t *two_way(const char16_t *y, const char16_t *x, std::size_t length) noexcept
{
    const Needle n(x, static_cast<Index>(length));
    return n.periodic ? search_periodic(y, n) : search_distinct(y, n);
}

}  // namespace tvx
