// SPDX-License-Identifier: MIT
#include "internal.h"
#include "kernels/forward_export.h"

#include <cstring>

namespace {

using Find = const char *(*)(const char *, int);
using Match = const char *(*)(const char *, const char *);

}  // namespace

TVX_FORWARD_EXPORT(char *, Strchr, (const char *str, int32_t c), static_cast<Find>(&std::strchr),
                   { return const_cast<char *>(std::strchr(str, static_cast<unsigned char>(c))); })

TVX_FORWARD_EXPORT(char *, Strrchr, (const char *str, int32_t c), static_cast<Find>(&std::strrchr),
                   { return const_cast<char *>(std::strrchr(str, static_cast<unsigned char>(c))); })

TVX_FORWARD_EXPORT(char *, Strstr, (const char *str, const char *sub), static_cast<Match>(&std::strstr),
                   { return const_cast<char *>(std::strstr(str, sub)); })

TVX_FORWARD_EXPORT(uint32_t, Strspn, (const char *str, const char *set), &std::strspn,
                   { return static_cast<uint32_t>(std::strspn(str, set)); })

TVX_FORWARD_EXPORT(uint32_t, Strcspn, (const char *str, const char *set), &std::strcspn,
                   { return static_cast<uint32_t>(std::strcspn(str, set)); })

TVX_FORWARD_EXPORT(char *, Strpbrk, (const char *str, const char *set), static_cast<Match>(&std::strpbrk),
                   { return const_cast<char *>(std::strpbrk(str, set)); })

TVX_FORWARD_EXPORT(uint32_t, Strlen, (const char *str), &std::strlen,
                   { return static_cast<uint32_t>(std::strlen(str)); })
