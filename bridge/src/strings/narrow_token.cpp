// SPDX-License-Identifier: MIT
// Strtok: the C library's spans over the text, the position per thread.
#include "internal.h"
#include "strings/token.h"

#include <cstring>

namespace {

// The C library's spans, not the exports: an export may be bound to them
// only once the library's own relocations are done. Splitting at one
// delimiter, the usual case, is a plain run and a strchr, cheaper than the
// set scans the spans set up.
std::size_t span(const char *s, const char *set) noexcept
{
    if (set[0] == 0 || set[1] != 0)
        return std::strspn(s, set);
    const char *p = s;
    while (*p == set[0])
        ++p;
    return static_cast<std::size_t>(p - s);
}
std::size_t cspan(const char *s, const char *set) noexcept
{
    if (set[0] == 0 || set[1] != 0)
        return std::strcspn(s, set);
    const char *hit = std::strchr(s, set[0]);
    return hit ? static_cast<std::size_t>(hit - s) : std::strlen(s);
}

thread_local char *position = nullptr;  // where this thread's Strtok goes on

}  // namespace

char *TAVIX_CALL Strtok(char *str, const char *delims) { return tvx::next_token(str, delims, *tvx::looked_up(position), span, cspan); }
