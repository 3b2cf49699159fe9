// SPDX-License-Identifier: MIT
// The locale and country tables and the lookup of language and country
// keys in them, case-blind, in tables sorted at compile time.
#include "locale/data.h"

#include <algorithm>

namespace tvx {
namespace {

// Expands the included lists into constant arrays and answers lookups over them. Rows are indexed
// by enum value, which works because the enums are expanded from the same lists in the same order.
// Keys typed by name go through bisect to an id, while locale_in and match_locale scan the locales
// for the best fit and fall back when there is none. The static_asserts check at compile time what
// these searches rely on.
constexpr LocaleInfo locales[] = {
#define LOCALE(id, tag, language, country, home, ansi, oem, language_default) \
    {tag, language, country, CountryId::home, ansi, oem, language_default},
#include "locale/locale_table.inc"
#undef LOCALE
};

// Indexed by CountryId: the locale that locale_in falls back to for a country.
constexpr LocaleId principal[] = {
#define COUNTRY(id, principal) LocaleId::principal,
#include "locale/country_table.inc"
#undef COUNTRY
};

template <typename Id>
struct Key {
    std::string_view key;
    Id id;
};

constexpr Key<LocaleId> language_keys[] = {
#define KEY(key, id) {key, LocaleId::id},
#include "locale/language_keys.inc"
#undef KEY
};

constexpr Key<CountryId> country_keys[] = {
#define KEY(key, id) {key, CountryId::id},
#include "locale/country_keys.inc"
#undef KEY
};

// Folds only A to Z, whatever the C locale is, so it can run at compile time. Other bytes compare
// by their unsigned value.
constexpr unsigned char fold(char c) noexcept
{
    auto u = static_cast<unsigned char>(c);
    return u >= 'A' && u <= 'Z' ? u + 0x20 : u;
}

// <0, 0 or >0 as a sorts before, with or after b, ignoring case.
constexpr int compare_blind(std::string_view a, std::string_view b) noexcept
{
    std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i)
        if (fold(a[i]) != fold(b[i]))
            return fold(a[i]) < fold(b[i]) ? -1 : 1;
    // With equal starts the shorter text sorts first: "en" comes before "eng".
    return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

template <typename Id, std::size_t N>
constexpr bool sorted(const Key<Id> (&keys)[N])
{
    // Equal neighbours fail too, so two keys that differ only in case stop the build.
    for (std::size_t i = 1; i < N; ++i)
        if (compare_blind(keys[i - 1].key, keys[i].key) >= 0)
            return false;
    return true;
}
static_assert(sorted(language_keys) && sorted(country_keys), "keys must be in byte order");

// Whether some key names each of the count ids.
template <typename Id, std::size_t N>
constexpr bool names_each(const Key<Id> (&keys)[N], std::size_t count)
{
    // Relies on ids running from 0 to count - 1 without gaps, as the enums number them.
    for (std::size_t id = 0; id < count; ++id)
        if (std::none_of(std::begin(keys), std::end(keys), [id](const Key<Id> &k) { return std::size_t(k.id) == id; }))
            return false;
    return true;
}
static_assert(names_each(language_keys, kLocaleCount), "a locale that no language key names");
static_assert(names_each(country_keys, std::size(principal)), "a country that no country key names");

// Searches the half-open range [lo, hi), which shrinks at each step until the key is found or the
// range is empty. On a miss, out is left untouched.
template <typename Id, std::size_t N>
bool bisect(const Key<Id> (&keys)[N], std::string_view key, Id &out) noexcept
{
    std::size_t lo = 0, hi = N;
    while (lo < hi) {
        std::size_t mid = lo + (hi - lo) / 2;
        int c = compare_blind(key, keys[mid].key);
        if (c == 0) {
            out = keys[mid].id;
            return true;
        }
        if (c < 0)
            hi = mid;
        else
            lo = mid + 1;
    }
    return false;
}

constexpr std::string_view language_of(const LocaleInfo &l) noexcept
{
    std::string_view tag = l.tag;
    // "de-AT" gives "de"; a tag without a hyphen is returned whole, as substr clips the length
    // npos.
    return tag.substr(0, tag.find('-'));
}

std::string_view language_of(LocaleId id) noexcept { return language_of(locales[static_cast<int>(id)]); }

constexpr bool one_default_per_language()
{
    for (const LocaleInfo &l : locales) {
        int defaults = 0;
        for (const LocaleInfo &other : locales)
            defaults += language_of(other) == language_of(l) && other.language_default;
        if (defaults != 1)
            return false;
    }
    return true;
}
// match_locale relies on this: with a single default its answer does not depend on the order of
// the rows.
static_assert(one_default_per_language(), "each language needs exactly one default locale");

std::string_view region_of(LocaleId id) noexcept
{
    std::string_view tag = info(id).tag;
    // For "de-DE-u-co-phonebk" at is 3 and the next hyphen is at 5, which leaves "DE". Without a
    // second hyphen the length is clipped to the end of the tag.
    std::size_t at = tag.find('-') + 1;
    return tag.substr(at, tag.find('-', at) - at);
}

}  // namespace

// The index is not checked, so id must be one of the enumerators.
const LocaleInfo &info(LocaleId id) noexcept { return locales[static_cast<int>(id)]; }

bool find_language(std::string_view key, LocaleId &out) noexcept { return bisect(language_keys, key, out); }
bool find_country(std::string_view key, CountryId &out) noexcept { return bisect(country_keys, key, out); }

LocaleId locale_in(LocaleId lang, CountryId country) noexcept
{
    // Tested first so that lang itself is kept even when an earlier row has the same language and
    // country.
    if (info(lang).home == country)
        return lang;
    for (int i = 0; i < kLocaleCount; ++i) {
        auto id = static_cast<LocaleId>(i);
        if (info(id).home == country && language_of(id) == language_of(lang))
            return id;
    }
    return principal[static_cast<int>(country)];
}

LocaleId match_locale(std::string_view language, std::string_view region) noexcept
{
    // Stays the answer when language is empty or matches no row.
    LocaleId found = LocaleId::en_US;
    for (int i = 0; i < kLocaleCount; ++i) {
        auto id = static_cast<LocaleId>(i);
        if (language.empty() || compare_blind(language_of(id), language) != 0)
            continue;
        if (compare_blind(region_of(id), region) == 0)
            return id;
        // Only noted, not returned, because a later row may still match the region exactly.
        if (info(id).language_default)
            found = id;
    }
    return found;
}

}  // namespace tvx
