// Text conversion through a code page's tables.
#include "ctype_tables.h"

#include <cstring>

namespace tvx {

std::size_t CodePageTables::decode(const char *s, std::size_t max_chars, char16_t *out,
                                   std::size_t cap) const noexcept
{
    auto *p = reinterpret_cast<const unsigned char *>(s);
    if (!two_byte) {  // one byte, one unit: find the end first, then a tight loop
        std::size_t n = max_chars == SIZE_MAX ? std::strlen(s) : strnlen(s, max_chars);
        if (n <= cap)
            for (std::size_t i = 0; i < n; ++i)
                out[i] = decoded[p[i]];
        return n;
    }
    std::size_t n = 0;
    for (; n < max_chars && *p; ++n) {
        char16_t u;
        if (lead[*p] && p[1]) {
            u = pairs[*p << 8 | p[1]];
            p += 2;
        } else {
            u = decoded[*p++];
        }
        if (n < cap)
            out[n] = u == kNoUnit ? u'\uFFFD' : u;
    }
    return n;
}

bool CodePageTables::to_wide(const char *s, char16_t *out, std::size_t cap) const noexcept
{
    if (cap == 0)
        return false;
    auto *p = reinterpret_cast<const unsigned char *>(s);
    std::size_t n = 0;
    for (; *p; ++n) {
        char16_t u = lead[*p] ? (p[1] ? pairs[*p << 8 | p[1]] : kNoUnit) : single[*p];
        if (u == kNoUnit || n + 1 >= cap)
            return false;
        out[n] = u;
        p += lead[*p] ? 2 : 1;
    }
    out[n] = 0;
    return true;
}

bool CodePageTables::to_narrow(const char16_t *s, char *out, std::size_t cap) const noexcept
{
    if (cap == 0)
        return false;
    std::size_t n = 0;
    for (; *s; ++s) {
        uint16_t e = encode[*s];
        std::size_t len = e == 0 ? 0 : e < 256 ? 1 : 2;
        if (len == 0 || n + len >= cap)
            return false;
        if (len == 2)
            out[n++] = static_cast<char>(e >> 8);
        out[n++] = static_cast<char>(e);
    }
    out[n] = 0;
    return true;
}

}  // namespace tvx
