// SPDX-License-Identifier: MIT
// The wide searches: Wcslen, Wcschr and Wcsrchr are the level's kernels;
// Wcsstr a pair filter before a two-way search; the spans a small-set
// scan or a set table, both linear in the text.
#include "internal.h"
#include "unit_access.h"
#include "kernels/wide.h"
#include "kernels/pair.h"
#include "strings/unit_set.h"
#include "strings/two_way.h"

using namespace tvx;

// Whether set holds at most one unit.
static bool one_unit(const char16_t *set) noexcept { return read_unit(set) == 0 || read_unit(set + 1) == 0; }

TVX_DISPATCH_EXPORT(char16_t *, Wcschr, (const char16_t *str, int32_t c), (str, c), forms().wide.wcschr)
TVX_DISPATCH_EXPORT(char16_t *, Wcsrchr, (const char16_t *str, int32_t c), (str, c), forms().wide.wcsrchr)
TVX_DISPATCH_EXPORT(uint32_t, Wcslen, (const char16_t *str), (str), forms().wide.wcslen)

char16_t *TAVIX_CALL Wcsstr(const char16_t *str, const char16_t *sub)
{
    const char16_t first = read_unit(sub), second = first ? read_unit(sub + 1) : 0;
    if (first == 0)
        return const_cast<char16_t *>(str);
    if (second == 0)
        return const_cast<char16_t *>(wk::wchr(str, first));
    // No match starts before the first pair of sub's first two units; often
    // there is none, and the search need not be set up at all.
    const char16_t *start = find_pair(str, first, second);
    if (!start || read_unit(sub + 2) == 0)
        return const_cast<char16_t *>(start);
    return const_cast<char16_t *>(two_way(start, sub, wk::wlen(sub)));
}

// The table's scan, out of line: the one-unit and small-set paths set up
// no stack for it.
template <bool Member>
[[gnu::noinline]] static const char16_t *table_end(const char16_t *str, const char16_t *set) noexcept
{
    return UnitSet(set, !Member).skip(str, Member);
}

// Where the span from str of units in set (Member) or outside it ends, for
// a set of two units or more.
template <bool Member>
static const char16_t *span_end(const char16_t *str, const char16_t *set) noexcept
{
    const char16_t *end = skip_small<Member>(str, set);
    return end ? end : table_end<Member>(str, set);
}

uint32_t TAVIX_CALL Wcsspn(const char16_t *str, const char16_t *set)
{
    if (one_unit(set)) {  // no set to build for one unit
        const char16_t *s = str, only = read_unit(set);
        while (read_unit(s) == only && only)
            ++s;
        return static_cast<uint32_t>(s - str);
    }
    return static_cast<uint32_t>(span_end<true>(str, set) - str);
}

// Where the span of units outside set ends: at a unit of set or the terminator.
static const char16_t *outside_end(const char16_t *str, const char16_t *set) noexcept
{
    if (one_unit(set)) {
        const char16_t *hit = wk::wchr(str, read_unit(set));
        return hit ? hit : str + wk::wlen(str);
    }
    return span_end<false>(str, set);
}

uint32_t TAVIX_CALL Wcscspn(const char16_t *str, const char16_t *set)
{
    return static_cast<uint32_t>(outside_end(str, set) - str);
}

char16_t *TAVIX_CALL Wcspbrk(const char16_t *str, const char16_t *set)
{
    const char16_t *end = outside_end(str, set);
    return read_unit(end) ? const_cast<char16_t *>(end) : nullptr;
}
