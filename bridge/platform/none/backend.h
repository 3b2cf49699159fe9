// A locale database that knows no locales: for a target whose own backend is
// not written yet. The library then offers the "C" locale alone and refuses
// every other name.
#pragma once

#include "../locale_db.h"

namespace tvx::plat {

class Backend final : public LocaleDatabase {
public:
    bool installed(const char *) const noexcept override { return false; }
    void user_default(char (&language)[9], char (&region)[4]) const noexcept override
    {
        language[0] = region[0] = 0;
    }
    bool numeric(const char *, Numeric &) const noexcept override { return false; }
    std::unique_ptr<CodePage> open_code_page(uint32_t) const override { return nullptr; }
    void case_tables(const char *, char16_t *lower, char16_t *upper) const noexcept override
    {
        for (uint32_t u = 0; u < 0x10000; ++u)
            lower[u] = upper[u] = static_cast<char16_t>(u);
    }
    bool is_space(char16_t unit) const noexcept override { return (unit >= 0x09 && unit <= 0x0D) || unit == 0x20; }
    std::unique_ptr<Collator> open_collator(const char *) const override { return nullptr; }
};

}  // namespace tvx::plat
