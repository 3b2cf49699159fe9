// Comparison and sort keys through ICU collators. Each locale keeps three:
// case-sensitive and case-blind ones for comparisons (punctuation not
// variable), and one for sort keys, where punctuation is set aside to the
// last level the way a default word sort treats hyphens and apostrophes.
#include "../backend.h"

#include <unicode/ucol.h>

namespace tvx::plat {
namespace {

class IcuCollator final : public Collator {
public:
    IcuCollator(UCollator *exact, UCollator *blind, UCollator *keys) noexcept
        : exact_(exact), blind_(blind), keys_(keys) {}
    ~IcuCollator() override
    {
        ucol_close(exact_);
        ucol_close(blind_);
        ucol_close(keys_);
    }

    int compare(const char16_t *a, int32_t na, const char16_t *b, int32_t nb,
                bool ignore_case) const noexcept override
    {
        UCollationResult r = ucol_strcoll(ignore_case ? blind_ : exact_, a, na, b, nb);
        return r == UCOL_LESS ? -1 : r == UCOL_GREATER ? 1 : 0;
    }

    int32_t sort_key(const char16_t *s, int32_t n, uint8_t *out, int32_t cap) const noexcept override
    {
        int32_t len = ucol_getSortKey(keys_, s, n, out, cap);
        return len > 0 ? len : -1;
    }

private:
    UCollator *exact_, *blind_, *keys_;
};

UCollator *open_with(const char *tag, UColAttribute attr, UColAttributeValue value, UErrorCode &err)
{
    UCollator *c = ucol_open(tag, &err);
    ucol_setAttribute(c, UCOL_ALTERNATE_HANDLING, UCOL_NON_IGNORABLE, &err);
    if (attr == UCOL_ALTERNATE_HANDLING)
        ucol_setAttribute(c, UCOL_STRENGTH, UCOL_QUATERNARY, &err);
    ucol_setAttribute(c, attr, value, &err);
    return c;
}

}  // namespace

std::unique_ptr<Collator> Backend::open_collator(const char *tag) const
{
    UErrorCode err = U_ZERO_ERROR;
    UCollator *exact = open_with(tag, UCOL_STRENGTH, UCOL_TERTIARY, err);
    UCollator *blind = open_with(tag, UCOL_STRENGTH, UCOL_SECONDARY, err);
    UCollator *keys = open_with(tag, UCOL_ALTERNATE_HANDLING, UCOL_SHIFTED, err);
    if (U_FAILURE(err)) {
        ucol_close(exact);
        ucol_close(blind);
        ucol_close(keys);
        return nullptr;
    }
    return std::make_unique<IcuCollator>(exact, blind, keys);
}

}  // namespace tvx::plat
