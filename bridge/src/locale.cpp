// Setlocale and _Wsetlocale.
#include "internal.h"
#include "locale_state.h"

#include <cstring>

namespace {

// Accepts categories 0 to 5 and, of the locale names, "C", answering from static buffers that all
// callers share. _Wsetlocale narrows its argument and leaves the decision to Setlocale.
char c_name[] = "C";
char16_t wide_name[2];

bool valid_category(int32_t category) noexcept { return category >= 0 && category <= 5; }

}  // namespace

char *TAVIX_CALL Setlocale(int32_t category, const char *locale)
{
    if (!valid_category(category))
        return nullptr;
    if (locale && std::strcmp(locale, "C") != 0)
        return nullptr;
    return c_name;
}

char16_t *TAVIX_CALL _Wsetlocale(int32_t category, const char16_t *locale)
{
    char narrow[2] = {};
    if (locale) {
        if (locale[0] >= 256 || (locale[0] && locale[1])) {
            // A first unit of 256 or more sets the error; a name that is merely too long returns
            // null without one.
            if (locale[0] >= 256)
                tvx::set_error(TAVIX_EILSEQ);
            return nullptr;
        }
        narrow[0] = static_cast<char>(locale[0]);
    }
    const char *name = Setlocale(category, locale ? narrow : nullptr);
    if (!name)
        return nullptr;
    wide_name[0] = u'C';
    wide_name[1] = 0;
    return wide_name;
}
