// The one place that chooses the locale database backend; the build says
// which one this target has.
#include "locale_db.h"

#if defined(TAVIX_LOCALE_ICU)
#include "icu/backend.h"
#elif defined(TAVIX_LOCALE_WIN32)
#include "win32/backend.h"
#else
#include "none/backend.h"
#endif

namespace tvx::plat {

const LocaleDatabase &locale_db() noexcept
{
    static const Backend backend;
    return backend;
}

}  // namespace tvx::plat
