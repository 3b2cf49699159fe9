// SPDX-License-Identifier: MIT
// Wcstok: the wide spans over the text, its position per thread apart from
// Strtok's.
#include "internal.h"
#include "kernels/wide.h"
#include "strings/token.h"
#include "unit_access.h"

namespace {

// The spans, with splitting at one delimiter, the usual case, settled here
// without a call of the span exports: a plain run, and the unit search.
std::size_t span(const char16_t *s, const char16_t *set) noexcept
{
    const char16_t only = tvx::read_unit(set);
    if (only == 0 || tvx::read_unit(set + 1) != 0)
        return Wcsspn(s, set);
    const char16_t *p = s;
    while (tvx::read_unit(p) == only)
        ++p;
    return static_cast<std::size_t>(p - s);
}
std::size_t cspan(const char16_t *s, const char16_t *set) noexcept
{
    const char16_t only = tvx::read_unit(set);
    if (only == 0 || tvx::read_unit(set + 1) != 0)
        return Wcscspn(s, set);
    // The export itself, bound to the level's kernel where the loader binds.
    const char16_t *hit = Wcschr(s, only);
    return hit ? static_cast<std::size_t>(hit - s) : tvx::wk::wlen(s);
}

thread_local char16_t *position = nullptr;  // where this thread's Wcstok goes on, apart from Strtok

}  // namespace

char16_t *TAVIX_CALL Wcstok(char16_t *str, const char16_t *delims)
{
    return tvx::next_token(str, delims, *tvx::looked_up(position), span, cspan);
}
