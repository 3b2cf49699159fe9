// SPDX-License-Identifier: MIT
// The splitting loop of Strtok and Wcstok, written once over the unit type
// and its two span exports.
#pragma once

#include "unit_access.h"

#include <cstddef>

// Strtok and Wcstok keep their positions, a pointer each a thread, in
// variables of their own in the initial-exec model: one move off the thread
// pointer on every token, where the general-dynamic lookup of the thread's
// state cost about a seventh of a short token. glibc keeps a surplus of
// static TLS for such variables of a library loaded with dlopen, which two
// pointers fit easily.
#if defined(__ELF__)
#define TVX_TOKEN_TLS [[gnu::tls_model("initial-exec")]]
#else
#define TVX_TOKEN_TLS
#endif

namespace tvx {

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
