// SPDX-License-Identifier: MIT
// Private prototypes shared by the library's source files.
#pragma once

#include <tavix/tavix.h>

#include <cstddef>
#include <cstdint>

namespace tvx {

inline constexpr std::size_t kMessageSize = 134;  // message buffer, terminator included

// Everything a thread owns. Plain data in thread-local storage: created on the
// thread's first use of the library, released by the runtime when it ends.
struct ThreadState {
    int32_t error;
    char message[kMessageSize];
};

ThreadState &thread_state() noexcept;

// -1, 0 or 1 by the sign of a C library comparison, which may return any
// magnitude.
inline int32_t sign(int v) noexcept { return (v > 0) - (v < 0); }

inline void set_error(int32_t value) noexcept { thread_state().error = value; }
inline int32_t error() noexcept { return thread_state().error; }

}  // namespace tvx
