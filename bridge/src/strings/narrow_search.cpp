// SPDX-License-Identifier: MIT
// The narrow searches and spans, each the C library's own function: bound
// to it at load time where the loader allows (dispatch.h), called
// elsewhere.
#include "internal.h"
#include "kernels/dispatch.h"

#include <cstring>

namespace {

using Find = const char *(*)(const char *, int);
using Match = const char *(*)(const char *, const char *);

// The text comes in const and goes out through a plain char pointer, so the cast only restores the
// exported return type; nothing is written here.
char *strchr_plain(const char *str, int32_t c) noexcept
{
    // Only the low byte of c counts: 0x141 finds 'A' (0x41), and 0x100 finds the terminator rather
    // than giving null.
    return const_cast<char *>(std::strchr(str, static_cast<unsigned char>(c)));
}
char *strrchr_plain(const char *str, int32_t c) noexcept
{
    // A low byte of 0 again yields the terminator, which is part of the searched text.
    return const_cast<char *>(std::strrchr(str, static_cast<unsigned char>(c)));
}
// An empty sub matches at once and gives str itself.
char *strstr_plain(const char *str, const char *sub) noexcept { return const_cast<char *>(std::strstr(str, sub)); }
// Unlike strchr, this never matches the terminator, so an empty set gives null.
char *strpbrk_plain(const char *str, const char *set) noexcept { return const_cast<char *>(std::strpbrk(str, set)); }
uint32_t strspn_plain(const char *str, const char *set) noexcept
{
    // An empty set gives 0.
    return static_cast<uint32_t>(std::strspn(str, set));
}
uint32_t strcspn_plain(const char *str, const char *set) noexcept
{
    // With no unit of set in str, the result is the whole length, so str[result] is always
    // readable.
    return static_cast<uint32_t>(std::strcspn(str, set));
}
uint32_t strlen_plain(const char *str) noexcept { return static_cast<uint32_t>(std::strlen(str)); }

}  // namespace

// C++ overloads strchr, strrchr, strstr and strpbrk on constness, so the casts to Find and Match
// choose which address is taken; the spans and strlen have one form and need none.
TVX_DISPATCH_EXPORT(char *, Strchr, (const char *str, int32_t c), (str, c),
                    TVX_LIBC_OR(static_cast<Find>(&std::strchr), &strchr_plain))
TVX_DISPATCH_EXPORT(char *, Strrchr, (const char *str, int32_t c), (str, c),
                    TVX_LIBC_OR(static_cast<Find>(&std::strrchr), &strrchr_plain))
TVX_DISPATCH_EXPORT(char *, Strstr, (const char *str, const char *sub), (str, sub),
                    TVX_LIBC_OR(static_cast<Match>(&std::strstr), &strstr_plain))
TVX_DISPATCH_EXPORT(uint32_t, Strspn, (const char *str, const char *set), (str, set),
                    TVX_LIBC_OR(&std::strspn, &strspn_plain))
TVX_DISPATCH_EXPORT(uint32_t, Strcspn, (const char *str, const char *set), (str, set),
                    TVX_LIBC_OR(&std::strcspn, &strcspn_plain))
TVX_DISPATCH_EXPORT(char *, Strpbrk, (const char *str, const char *set), (str, set),
                    TVX_LIBC_OR(static_cast<Match>(&std::strpbrk), &strpbrk_plain))
TVX_DISPATCH_EXPORT(uint32_t, Strlen, (const char *str), (str), TVX_LIBC_OR(&std::strlen, &strlen_plain))
