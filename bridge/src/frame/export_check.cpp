// SPDX-License-Identifier: MIT
// Holds every documented prototype and constant of <tavix/tavix.h> to the
// export, category and error tables.
#include <tavix/errors.h>
#include <tavix/exports.h>
#include <tavix/tavix.h>

#include <string_view>
#include <type_traits>

#define TVX_CHECK(ordinal, name, result, args, note)                                                             \
    static_assert(std::is_same_v<decltype(&::name), TAVIX_KIND_##result(TAVIX_CALL *)(TAVIX_KINDS(args))>, \
                  "prototype of " #name " differs from the export table");
TAVIX_EXPORT_TABLE(TVX_CHECK)
#undef TVX_CHECK

namespace {

constexpr int kOrdinals[] = {
#define TVX_ORDINAL(ordinal, name, result, args, note) ordinal,
    TAVIX_EXPORT_TABLE(TVX_ORDINAL)
#undef TVX_ORDINAL
};
static_assert(std::size(kOrdinals) == 74, "the library has 74 exports");

// In rising order, even and within 10 to 360: the module definition lists
// them so, and the address table has room for exactly that range.
constexpr bool ordinals_sound()
{
    for (std::size_t i = 0; i < std::size(kOrdinals); ++i)
        if (kOrdinals[i] % 2 || kOrdinals[i] < 10 || kOrdinals[i] > 360 || (i && kOrdinals[i] <= kOrdinals[i - 1]))
            return false;
    return true;
}
static_assert(ordinals_sound());

#define TVX_CATEGORY(number, name) static_assert(TAVIX_LC_##name == number, "TAVIX_LC_" #name);
TAVIX_LOCALE_CATEGORIES(TVX_CATEGORY)
#undef TVX_CATEGORY

constexpr int error_number(std::string_view name)
{
#define TVX_ERROR(number, entry, message) \
    if (name == #entry)                   \
        return number;
    TAVIX_ERRORS(TVX_ERROR)
#undef TVX_ERROR
    return -1;
}
static_assert(error_number("ERANGE") == TAVIX_ERANGE && error_number("EINVAL") == TAVIX_EINVAL &&
              error_number("EILSEQ") == TAVIX_EILSEQ);

}  // namespace
