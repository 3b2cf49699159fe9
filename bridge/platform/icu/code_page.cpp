// SPDX-License-Identifier: MIT
// Code pages through ICU's converters, always opened as "windows-NNNN": the
// other names of a number open IBM tables that differ from the Windows ones.
#include "../backend.h"

#include <unicode/ucnv.h>

#include <cstdio>

namespace tvx::plat {
namespace {

class IcuCodePage final : public CodePage {
public:
    explicit IcuCodePage(UConverter *cnv) noexcept : cnv_(cnv)
    {
        UErrorCode err = U_ZERO_ERROR;
        ucnv_getStarters(cnv_, starters_, &err);
        if (U_FAILURE(err) || ucnv_getMaxCharSize(cnv_) < 2)
            for (UBool &s : starters_)
                s = false;
    }
    ~IcuCodePage() override { ucnv_close(cnv_); }

    int max_char_bytes() const noexcept override
    {
        // ICU counts a UTF-16 unit, not a character of up to two units.
        int max = ucnv_getMaxCharSize(cnv_);
        return ucnv_getMinCharSize(cnv_) > 1 ? 2 * max : max;
    }
    bool is_lead(uint8_t byte) const noexcept override { return starters_[byte]; }

    bool to_unit(const uint8_t *bytes, int n, char16_t &unit) const noexcept override
    {
        UErrorCode err = U_ZERO_ERROR;
        UChar out[4];
        int32_t len = ucnv_toUChars(cnv_, out, 4, reinterpret_cast<const char *>(bytes), n, &err);
        if (U_FAILURE(err) || len != 1)
            return false;
        unit = out[0];
        return true;
    }

    int from_unit(char16_t unit, uint8_t out[2]) const noexcept override
    {
        UErrorCode err = U_ZERO_ERROR;
        char bytes[8];
        UChar u = unit;
        int32_t len = ucnv_fromUChars(cnv_, bytes, sizeof bytes, &u, 1, &err);
        if (U_FAILURE(err) || len < 1 || len > 2)
            return 0;
        out[0] = static_cast<uint8_t>(bytes[0]);
        out[1] = static_cast<uint8_t>(len == 2 ? bytes[1] : 0);
        return len;
    }

private:
    UConverter *cnv_;
    UBool starters_[256];
};

}  // namespace

std::unique_ptr<CodePage> Backend::open_code_page(uint32_t number) const
{
    char name[32];
    std::snprintf(name, sizeof name, "windows-%u", static_cast<unsigned>(number));
    UErrorCode err = U_ZERO_ERROR;
    UConverter *cnv = ucnv_open(name, &err);
    if (U_FAILURE(err))
        return nullptr;
    // A character without a form is an error, not a substitute.
    ucnv_setToUCallBack(cnv, UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &err);
    ucnv_setFromUCallBack(cnv, UCNV_FROM_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &err);
    if (U_FAILURE(err)) {
        ucnv_close(cnv);
        return nullptr;
    }
    return std::make_unique<IcuCodePage>(cnv);
}

}  // namespace tvx::plat
