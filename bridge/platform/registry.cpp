// The one place that chooses the locale database backend.
#include "locale_db.h"

#if defined(_WIN32)
#include "win32/backend.h"
#else
#include "icu/backend.h"
#endif

namespace tvx::plat {

const LocaleDatabase &locale_db() noexcept
{
    static const Backend backend;
    return backend;
}

}  // namespace tvx::plat
