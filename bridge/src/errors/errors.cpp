// SPDX-License-Identifier: MIT
// The error texts (Strerror, _Strerror) from the one table of numbers and
// messages, and the per-thread message buffer they are written into.
#include "internal.h"

#include <tavix/errors.h>

#include <cstring>
#include <string.h>  // strnlen

namespace {

struct Message {
    const char *text;
    std::size_t length;
};

struct Entry {
    int32_t number;
    Message message;
};

constexpr Entry entries[] = {
#define E(number, name, text) {number, {text, sizeof text - 1}},
    TAVIX_ERRORS(E)
#undef E
        {-1, {"Unknown error", 13}},
};
constexpr int32_t kKnown = sizeof entries / sizeof entries[0] - 1;

// The index is the number, and "prefix: " of one byte, any message, the line
// feed and the terminator fit the buffer, which _Strerror relies on.
constexpr bool table_sound()
{
    for (int32_t i = 0; i <= kKnown; ++i) {
        if ((i < kKnown && entries[i].number != i) || entries[i].message.length + 5 > tvx::kMessageSize)
            return false;
    }
    return true;
}
static_assert(table_sound());

const Message &message_of(int32_t errnum) noexcept
{
    return entries[errnum >= 0 && errnum < kKnown ? errnum : kKnown].message;
}

}  // namespace

char *TAVIX_CALL Strerror(int32_t errnum)
{
    const Message &m = message_of(errnum);
    char *out = tvx::thread_state().message;
    std::memcpy(out, m.text, m.length + 1);
    return out;
}

char *TAVIX_CALL _Strerror(const char *prefix)
{
    tvx::ThreadState &ts = tvx::thread_state();
    const Message &m = message_of(ts.error);
    char *out = ts.message;
    std::size_t at = 0;
    if (prefix && *prefix) {
        // Whatever does not fit comes off the end of the prefix; the
        // separator, message and line feed always fit.
        std::size_t room = tvx::kMessageSize - 1 - m.length - 1 - 2;
        at = strnlen(prefix, room);
        std::memmove(out, prefix, at);  // the prefix may be an earlier text of this buffer
        std::memcpy(out + at, ": ", 2);
        at += 2;
    }
    std::memcpy(out + at, m.text, m.length);
    at += m.length;
    out[at] = '\n';
    out[at + 1] = '\0';
    return out;
}
