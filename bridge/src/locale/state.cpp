// SPDX-License-Identifier: MIT
// The published locale settings, the "C" one among them, and the change
// that replaces the current one without making the exports wait.
#include "locale/state.h"

#include "kernels/case_folds.h"
#include "locale/ctype_tables.h"

#include <array>
#include <atomic>
#include <memory>
#include <unordered_set>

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
// locales (about a hundred bytes each, under a megabyte were all of them
// visited); a process that changes its locale meets a handful. Found by
// hash, so that a change costs the same however many there are.
struct SettingHash {
    std::size_t operator()(const LocaleSetting *s) const noexcept
    {
        const CtypeView &c = s->ctype;
        std::size_t h = 0;
        for (const void *p : {static_cast<const void *>(c.narrow_lower), static_cast<const void *>(c.wide_lower),
                              static_cast<const void *>(c.code_page), static_cast<const void *>(s->collator),
                              static_cast<const void *>(s->fallback)})
            h = (h ^ reinterpret_cast<std::uintptr_t>(p)) * 0x100000001B3u;
        return h ^ static_cast<unsigned char>(s->decimal_point);
    }
};
struct SettingEqual {
    bool operator()(const LocaleSetting *a, const LocaleSetting *b) const noexcept { return *a == *b; }
};

const LocaleSetting *kept(const LocaleSetting &setting)
{
    // Under change_mutex; never destroyed, as a use may outlive static destruction.
    static auto *published = new std::unordered_set<const LocaleSetting *, SettingHash, SettingEqual>;
    if (setting == detail::c_setting)
        return &detail::c_setting;
    if (auto it = published->find(&setting); it != published->end())
        return *it;
    auto copy = std::make_unique<LocaleSetting>(setting);
    published->insert(copy.get());
    return copy.release();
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
    return {.is_c = false,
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
