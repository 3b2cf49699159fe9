// SPDX-License-Identifier: MIT
// Setlocale and _Wsetlocale: the five categories, their names, and the
// derived name of LC_ALL.
#include "locale/ctype_tables.h"
#include "internal.h"
#include "locale/names.h"
#include "locale/state.h"
#include "unit_access.h"

#include "locale_db.h"

#include <array>
#include <cstring>
#include <memory>
#include <new>
#include <string>

namespace tvx {
namespace {

constexpr std::array<std::string_view, 6> category_names = {"LC_ALL",      "LC_COLLATE", "LC_CTYPE",
                                                            "LC_MONETARY", "LC_NUMERIC", "LC_TIME"};

// Five pairs of a category name, "=" and a name, with four ";" and the 0.
constexpr std::size_t kCombinedSize = 5 * (11 + 1 + kMaxExpandedLength) + 4 + 1;

struct State {
    std::array<Expansion, 6> cat;  // 1 to 5
    LocaleSetting setting = detail::c_setting;  // what the categories give the exports
    char combined[kCombinedSize] = {};
    char16_t wide[kCombinedSize] = {};
};

State &state()
{
    static State s;
    return s;
}

// Collators open once and stay: slot kLocaleCount holds the default collation.
const plat::Collator *collator_in(int slot, const char *tag)
{
    static std::array<std::unique_ptr<plat::Collator>, kLocaleCount + 1> open;
    static std::array<bool, kLocaleCount + 1> tried{};
    if (!tried[slot]) {
        tried[slot] = true;
        open[slot] = plat::locale_db().open_collator(tag);
    }
    return open[slot].get();
}

const plat::Collator *collator_of(LocaleId id) { return collator_in(static_cast<int>(id), info(id).tag); }
const plat::Collator *default_collator() { return collator_in(kLocaleCount, "und"); }

// Asked once per locale: the platform's answer is slow to come.
char decimal_of(LocaleId id)
{
    static std::array<char, kLocaleCount> known{};
    char &point = known[static_cast<int>(id)];
    plat::Numeric n{};
    if (!point && plat::locale_db().numeric(info(id).tag, n))
        point = n.decimal < 0x80 ? static_cast<char>(n.decimal) : '.';
    return point;
}

// Rebuilds what the category gives the exports; false leaves the state alone.
bool rebuild(State &s, int category, const Expansion &e)
{
    if (category == TAVIX_LC_CTYPE) {
        const CtypeTables *t = e.is_c ? nullptr : ctype_tables(e.code_page, info(e.lang).tag);
        if (!e.is_c && !t)
            return false;
        s.setting.ctype = ctype_view(t);
        s.setting.fallback = t ? default_collator() : nullptr;
    } else if (category == TAVIX_LC_NUMERIC) {
        char point = e.is_c ? '.' : decimal_of(e.lang);
        if (!point)
            return false;
        s.setting.decimal_point = point;
    } else if (category == TAVIX_LC_COLLATE) {
        s.setting.collator = e.is_c ? nullptr : collator_of(e.lang);
    }
    return true;
}

bool set_expanded(State &s, int category, const Expansion &e)
{
    if (!rebuild(s, category, e))
        return false;
    s.cat[category] = e;
    return true;
}

bool set_category(State &s, int category, std::string_view name)
{
    Expansion e;
    return expand(name, e) && set_expanded(s, category, e);
}

const char *derived_name(State &s)
{
    bool same = true;
    for (int c = 2; c <= 5; ++c)
        same &= std::strcmp(s.cat[c].name, s.cat[1].name) == 0;
    if (same)
        return s.cat[1].name;
    std::string text;
    for (int c = 1; c <= 5; ++c)
        text.append(c > 1 ? ";" : "").append(category_names[c]).append("=").append(s.cat[c].name);
    std::size_t n = std::min(text.size(), kCombinedSize - 1);
    std::memcpy(s.combined, text.data(), n);
    s.combined[n] = 0;
    return s.combined;
}

// Equal names alone are not enough: the two Spanish sorts share one name.
bool same(const Expansion &a, const Expansion &b) noexcept
{
    return std::strcmp(a.name, b.name) == 0 && a.is_c == b.is_c && a.lang == b.lang;
}

const char *set_all_plain(State &s, std::string_view name)
{
    Expansion e;
    if (!expand(name, e))
        return nullptr;
    int set = 0, failed = 0;
    for (int c = 1; c <= 5; ++c) {
        bool ok = same(s.cat[c], e) || set_expanded(s, c, e);
        ok ? ++set : ++failed;
    }
    if (failed == 0)
        return e.name;
    return set > 0 ? derived_name(s) : nullptr;
}

int category_of(std::string_view name) noexcept
{
    for (int c = 1; c <= 5; ++c)
        if (name == category_names[c])
            return c;
    return 0;
}

// "LC_CTYPE=German;LC_TIME=C": each known part sets its category; a syntax
// error ends the reading with 0, keeping what earlier parts set.
const char *set_all_combined(State &s, std::string_view text)
{
    bool any = false;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t eq = text.find('=', at), semi = text.find(';', at);
        if (eq == text.npos || eq == at || semi < eq)
            return nullptr;
        std::size_t end = semi == text.npos ? text.size() : semi;
        std::string_view value = text.substr(eq + 1, end - eq - 1);
        if (value.empty() && end == text.size())
            return nullptr;
        if (int c = category_of(text.substr(at, eq - at)))
            any |= value.size() <= kMaxNameLength && set_category(s, c, value);
        at = end + 1;
    }
    return any ? derived_name(s) : nullptr;
}

const char *set_locale(State &s, int32_t category, const char *locale)
{
    if (!locale)
        return category == TAVIX_LC_ALL ? derived_name(s) : s.cat[category].name;
    std::string_view name = locale;
    if (category != TAVIX_LC_ALL)
        return set_category(s, category, name) ? s.cat[category].name : nullptr;
    if (name.substr(0, 3) == "LC_")
        return set_all_combined(s, name);
    return set_all_plain(s, name);
}

const CodePageTables &current_code_page(const State &s) noexcept
{
    return code_page_or_c(s.setting.ctype.code_page);
}

// Sets the category under the change the caller holds, and publishes what
// the exports then see.
const char *set_and_publish(LocaleChange &change, int32_t category, const char *locale)
{
    State &s = state();
    const char *name = set_locale(s, category, locale);
    if (locale)
        change.publish(s.setting);
    return name;
}

}  // namespace
}  // namespace tvx

char *TAVIX_CALL Setlocale(int32_t category, const char *locale)
{
    if (category < 0 || category > 5)
        return nullptr;
    try {
        tvx::LocaleChange change;
        return const_cast<char *>(tvx::set_and_publish(change, category, locale));
    } catch (const std::bad_alloc &) {
        return nullptr;
    }
}

// One change throughout: no other thread's change comes between the name's
// conversion, its setting and the conversion of the result.
char16_t *TAVIX_CALL _Wsetlocale(int32_t category, const char16_t *locale)
{
    if (category < 0 || category > 5)
        return nullptr;
    try {
        tvx::LocaleChange change;
        tvx::State &s = tvx::state();
        std::string narrow;
        if (locale) {
            std::size_t n = 0;
            while (tvx::read_unit(locale + n))
                ++n;
            narrow.resize(2 * n + 1);
            if (!tvx::current_code_page(s).to_narrow(locale, narrow.data(), narrow.size())) {
                tvx::set_error(TAVIX_EILSEQ);
                return nullptr;
            }
        }
        const char *name = tvx::set_and_publish(change, category, locale ? narrow.c_str() : nullptr);
        if (!name)
            return nullptr;
        if (!tvx::current_code_page(s).to_wide(name, s.wide, tvx::kCombinedSize)) {
            tvx::set_error(TAVIX_EILSEQ);
            return nullptr;
        }
        return s.wide;
    } catch (const std::bad_alloc &) {
        return nullptr;
    }
}
