// SPDX-License-Identifier: MIT
// The supported locales and countries, and the keys that name them.
#pragma once

#include <cstdint>
#include <string_view>

namespace tvx {

enum class LocaleId : uint8_t {
#define LOCALE(id, ...) id,
#include "locale/locale_table.inc"
#undef LOCALE
};

enum class CountryId : uint8_t {
#define COUNTRY(id, principal) id,
#include "locale/country_table.inc"
#undef COUNTRY
};

struct LocaleInfo {
    const char *tag;  // BCP 47, with the collation keyword
    const char *language;  // English language name
    const char *country;  // English country name
    CountryId home;
    uint16_t ansi, oem;  // default code pages
    bool language_default;  // the language's locale when the territory is unknown
};

const LocaleInfo &info(LocaleId id) noexcept;
inline constexpr int kLocaleCount = 0
#define LOCALE(id, ...) +1
#include "locale/locale_table.inc"
#undef LOCALE
    ;

// Halving searches over the keys, ignoring case; false when key is none.
bool find_language(std::string_view key, LocaleId &out) noexcept;
bool find_country(std::string_view key, CountryId &out) noexcept;

// The locale of lang's language in country, else the country's principal one.
LocaleId locale_in(LocaleId lang, CountryId country) noexcept;

// The supported locale of a language code and region code ("de", "AT"): the
// same language and region, else the language's default locale, else English
// (United States).
LocaleId match_locale(std::string_view language, std::string_view region) noexcept;

}  // namespace tvx
