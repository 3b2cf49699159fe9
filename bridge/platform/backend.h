// SPDX-License-Identifier: MIT
// The locale database of this build: one class, implemented once per
// platform (icu/ on Linux, win32/ in Tavix.dll); the build compiles exactly
// one implementation.
#pragma once

#include "locale_db.h"

namespace tvx::plat {

class Backend final : public LocaleDatabase {
public:
    bool installed(const char *tag) const noexcept override;
    void user_default(char (&language)[9], char (&region)[4]) const noexcept override;
    bool numeric(const char *tag, Numeric &out) const noexcept override;
    std::unique_ptr<CodePage> open_code_page(uint32_t number) const override;
    void case_tables(const char *tag, char16_t *lower, char16_t *upper) const noexcept override;
    bool is_space(char16_t unit) const noexcept override;
    std::unique_ptr<Collator> open_collator(const char *tag) const override;
};

}  // namespace tvx::plat
