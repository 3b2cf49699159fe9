// SPDX-License-Identifier: MIT
// The published locale settings, the "C" one among them, and the change
// that replaces the current one without making the exports wait.
#include "locale/state.h"

#include "kernels/case_folds.h"
#include "locale/ctype_tables.h"

#include <array>
#include <atomic>

namespace tvx {
namespace {

constexpr std::array<uint8_t, 256> ascii_table(int from, int to, int delta)
{
    std::array<uint8_t, 256> t{};
    for (int i = 0; i < 256; ++i)
        t[i] = static_cast<uint8_t>(i >= from && i <= to ? i + delta : i);
    return t;
}

constexpr std::array<uint8_t, 256> c_lower = ascii_table('A', 'Z', 0x20);
constexpr std::array<uint8_t, 256> c_upper = ascii_table('a', 'z', -0x20);

constexpr std::array<uint8_t, 256> c_space = [] {
    std::array<uint8_t, 256> t{};
    for (int i = 0x09; i <= 0x0D; ++i)
        t[i] = 1;
    t[0x20] = 1;
    return t;
}();

std::mutex change_mutex;

// Every setting published, each once: a use may still read any of them, so
// none is freed. They are bounded by the combinations of the categories'
// locales (under a hundred bytes each, well under a megabyte were all of them
// visited); a process that changes its locale meets a handful.
struct Published {
    LocaleSetting setting;
    const Published *next;
};
const Published *published = nullptr;  // under change_mutex

const LocaleSetting *kept(const LocaleSetting &setting)
{
    if (setting == detail::c_setting)
        return &detail::c_setting;
    for (const Published *p = published; p; p = p->next)
        if (p->setting == setting)
            return &p->setting;
    published = new Published{setting, published};
    return &published->setting;
}

}  // namespace

namespace detail {

const LocaleSetting c_setting{
    .ctype = {.is_c = true,
              .narrow_lower = c_lower.data(),
              .narrow_upper = c_upper.data(),
              .narrow_space = c_space.data()},
};
std::atomic<const LocaleSetting *> current{&c_setting};

}  // namespace detail

bool LocaleUse::is_space(char16_t u) const noexcept
{
    const CtypeView &ct = setting_->ctype;
    if (!ct.wide_space)
        return u < 256 && c_space[u] != 0;
    return (ct.wide_space[u >> 3] >> (u & 7) & 1) != 0;
}

char16_t LocaleUse::fold_wide(char16_t u) const noexcept
{
    if (const char16_t *lower = setting_->ctype.wide_lower)
        return lower[u];
    return u >= 'A' && u <= 'Z' ? static_cast<char16_t>(u + 0x20) : u;
}

bool LocaleUse::narrow_unit(char16_t u, char &out) const noexcept
{
    const CodePageTables *cp = setting_->ctype.code_page;
    if (!cp) {
        out = static_cast<char>(u);
        return u < 256;
    }
    uint16_t e = cp->encode[u];
    out = static_cast<char>(e);
    return (e != 0 && e < 256) || u == 0;
}

CtypeView ctype_view(const CtypeTables *t) noexcept
{
    if (!t)
        return detail::c_setting.ctype;
    bool ascii_as_c = true;
    for (int u = 0; u < 0x80; ++u)
        ascii_as_c = ascii_as_c && t->narrow_lower[u] == c_lower[u] && t->lower[u] == c_lower[u];
    return {.is_c = false,
            .folds_ascii_as_c = ascii_as_c,
            .narrow_lower = t->narrow_lower,
            .narrow_upper = t->narrow_upper,
            .narrow_space = t->narrow_space,
            .wide_lower = t->lower,
            .wide_upper = t->upper,
            .wide_space = wide_space_bits(),
            .code_page = t->cp,
            .pairs = pair_folds(t->narrow_lower, t->lower)};
}

LocaleChange::LocaleChange() : lock_(change_mutex) {}

void LocaleChange::publish(const LocaleSetting &next)
{
    if (next == *detail::current.load(std::memory_order_relaxed))
        return;  // nothing the exports see has changed
    detail::current.store(kept(next), std::memory_order_release);
}

}  // namespace tvx
