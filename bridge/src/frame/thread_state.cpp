// SPDX-License-Identifier: MIT
// What each calling thread owns (its error number and message buffer), and
// geterrno and seterrno, the callers' only way to reach the error number.
#include "internal.h"

namespace tvx {

ThreadState &thread_state() noexcept
{
    // Zero-initialised, so no constructor or destructor runs per thread.
    static thread_local ThreadState state;
    return state;
}

}  // namespace tvx

int32_t TAVIX_CALL geterrno(void) { return tvx::error(); }

int32_t TAVIX_CALL seterrno(int32_t value)
{
    tvx::ThreadState &ts = tvx::thread_state();
    int32_t before = ts.error;
    ts.error = value;
    return before;
}
