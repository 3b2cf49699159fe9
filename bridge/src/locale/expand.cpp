// SPDX-License-Identifier: MIT
// Expansion of a locale name into language, country and code page, and the
// library-owned copies of the names that Setlocale returns.
#include "locale/names.h"

#include "locale_db.h"

#include <array>
#include <charconv>
#include <map>
#include <set>
#include <string>

namespace tvx {
namespace {

constexpr std::size_t kMaxPart = 63, kMaxCodePage = 4;

struct Parts {
    std::string_view language, country, code_page;
};

// The run of s from at up to the next "_", "." or "," or the end.
std::string_view part_at(std::string_view s, std::size_t at) noexcept
{
    std::size_t end = s.find_first_of("_.,", at);
    return s.substr(at, (end == s.npos ? s.size() : end) - at);
}

// Splits a name other than "C"; false on a syntax error.
bool split(std::string_view s, Parts &out) noexcept
{
    out = {};
    if (s.empty())
        return true;
    if (s[0] == '.' && s.size() > 1) {
        out.code_page = part_at(s, 1);
        std::size_t end = 1 + out.code_page.size();
        return !out.code_page.empty() && out.code_page.size() <= kMaxCodePage && (end == s.size() || s[end] == ',');
    }
    std::size_t at = 0;
    out.language = part_at(s, at);
    at += out.language.size();
    if (out.language.empty() || out.language.size() > kMaxPart || (at < s.size() && s[at] == '.'))
        return false;
    if (at < s.size() && s[at] == '_') {
        out.country = part_at(s, ++at);
        at += out.country.size();
        if (out.country.empty() || out.country.size() > kMaxPart || (at < s.size() && s[at] == '_'))
            return false;
    }
    if (at < s.size() && s[at] == '.') {
        out.code_page = part_at(s, ++at);
        at += out.code_page.size();
        if (out.code_page.empty() || out.code_page.size() > kMaxCodePage || (at < s.size() && s[at] != ','))
            return false;
    }
    return true;
}

bool supported(uint32_t code_page)
{
    static std::map<uint32_t, bool> known;
    auto it = known.find(code_page);
    if (it == known.end())
        it = known.emplace(code_page, plat::locale_db().open_code_page(code_page) != nullptr).first;
    return it->second;
}

// Asked once per locale: the platform answers by a scan of every locale it has.
bool installed(LocaleId id)
{
    static std::array<int8_t, kLocaleCount> known{};  // 0 not asked yet, 1 installed, -1 not
    int8_t &answer = known[static_cast<int>(id)];
    if (answer == 0)
        answer = plat::locale_db().installed(info(id).tag) ? 1 : -1;
    return answer > 0;
}

LocaleId user_default()
{
    char language[9], region[4];
    plat::locale_db().user_default(language, region);
    return match_locale(language, region);
}

// ACP or OCP of the country locale, else the leading decimal digits; 0 for none.
uint32_t code_page_of(std::string_view part, LocaleId country) noexcept
{
    if (part.empty() || part == "ACP")
        return info(country).ansi;
    if (part == "OCP")
        return info(country).oem;
    uint32_t value = 0;
    std::from_chars(part.data(), part.data() + part.size(), value);
    return value;
}

bool resolve(const Parts &p, Expansion &out)
{
    LocaleId lang;
    if (p.language.empty())
        lang = user_default();
    else if (!find_language(p.language, lang))
        return false;
    LocaleId country = lang;
    CountryId c;
    if (!p.country.empty()) {
        if (!find_country(p.country, c))
            return false;
        country = locale_in(lang, c);
    }
    uint32_t cp = code_page_of(p.code_page, country);
    if (cp == 0 || !supported(cp) || !installed(lang))
        return false;
    std::string name = std::string(info(lang).language) + '_' + info(country).country + '.' + std::to_string(cp);
    out = {false, lang, country, cp, intern(name)};
    return true;
}

struct Memory {
    std::string name = "C";
    Expansion expansion;
};

Memory &memory()
{
    static Memory m;
    return m;
}

}  // namespace

const char *intern(std::string_view text)
{
    static std::set<std::string, std::less<>> names;
    auto it = names.find(text);
    if (it == names.end())
        it = names.emplace(text).first;
    return it->c_str();
}

bool expand(std::string_view name, Expansion &out)
{
    if (name == "C") {
        out = Expansion{};
        return true;
    }
    Memory &m = memory();
    if (name == m.name || name == m.expansion.name) {
        out = m.expansion;
        return true;
    }
    Parts parts;
    if (name.size() > kMaxNameLength || !split(name, parts) || !resolve(parts, out))
        return false;
    m.name = name.empty() ? std::string(out.name) : std::string(name);
    m.expansion = out;
    return true;
}

}  // namespace tvx
