// SPDX-License-Identifier: MIT
// The splitting loop of Strtok and Wcstok, written once over the unit type
// and its two span exports.
#pragma once

#include "unit_access.h"

#include <cstddef>

namespace tvx {

// The address of a thread-local variable, looked up once: a library's
// thread-local storage is reached through a descriptor call, which the
// compiler would otherwise make again for each use.
template <class T>
T *looked_up(T &variable) noexcept
{
    T *p = &variable;
    asm("" : "+r"(p));
    return p;
}

// Next token of str (or, when str is null, of the text after the previous
// token, kept in pos); null when only delimiters remain. The delimiter that
// ends a token is overwritten with 0 and pos moves past it.
template <class C, class Span>
C *next_token(C *str, const C *delims, C *&pos, Span span, Span cspan) noexcept
{
    C *s = str ? str : pos;
    if (!s)
        return nullptr;  // never started on this thread
    // The end of the text, where each split ends, needs no span.
    if (read_unit(s) != 0)
        s += span(s, delims);
    if (read_unit(s) == 0) {
        pos = s;
        return nullptr;
    }
    C *end = s + cspan(s, delims);
    if (read_unit(end))
        write_unit(end++, C{0});
    pos = end;
    return s;
}

}  // namespace tvx
