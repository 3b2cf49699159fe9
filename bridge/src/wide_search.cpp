#include "internal.h"
#include "wide_kernels.h"
#include "wide_pair.h"
#include "wide_set.h"
#include "wide_two_way.h"

using namespace tvx;

TVX_KERNEL_EXPORT(char16_t *, Wcschr, wcschr, (const char16_t *str, int32_t c), (str, c))
TVX_KERNEL_EXPORT(char16_t *, Wcsrchr, wcsrchr, (const char16_t *str, int32_t c), (str, c))
TVX_KERNEL_EXPORT(uint32_t, Wcslen, wcslen, (const char16_t *str), (str))

char16_t *TAVIX_CALL Wcsstr(const char16_t *str, const char16_t *sub)
{
    if (sub[0] == 0)
        return const_cast<char16_t *>(str);
    if (sub[1] == 0)
        return const_cast<char16_t *>(wk::wchr(str, sub[0]));
    // No match starts before the first pair of sub's first two units; often
    // there is none, and the search need not be set up at all.
    const char16_t *start = find_pair(str, sub[0], sub[1]);
    if (!start || sub[2] == 0)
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
    if (set[0] == 0 || set[1] == 0) {  // no set to build for one unit
        const char16_t *s = str;
        while (*s == set[0] && *s)
            ++s;
        return static_cast<uint32_t>(s - str);
    }
    return static_cast<uint32_t>(span_end<true>(str, set) - str);
}

// Where the span of units outside set ends: at a unit of set or the terminator.
static const char16_t *outside_end(const char16_t *str, const char16_t *set) noexcept
{
    if (set[0] == 0 || set[1] == 0) {
        const char16_t *hit = wk::wchr(str, set[0]);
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
    return *end ? const_cast<char16_t *>(end) : nullptr;
}
