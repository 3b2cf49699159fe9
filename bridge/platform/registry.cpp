// SPDX-License-Identifier: MIT
// The one instance of the locale database; the build chooses its backend.
#include "backend.h"

namespace tvx::plat {

const LocaleDatabase &locale_db() noexcept
{
    static const Backend backend;
    return backend;
}

}  // namespace tvx::plat
