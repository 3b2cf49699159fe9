#include "locale_state.h"

#include <array>

namespace tvx {
namespace {

constexpr std::array<uint8_t, 256> c_lower = [] {
    std::array<uint8_t, 256> t{};
    for (int i = 0; i < 256; ++i)
        t[i] = static_cast<uint8_t>(i >= 'A' && i <= 'Z' ? i + 0x20 : i);
    return t;
}();

constexpr std::array<uint8_t, 256> c_space = [] {
    std::array<uint8_t, 256> t{};
    for (int i = 0x09; i <= 0x0D; ++i)
        t[i] = 1;
    t[0x20] = 1;
    return t;
}();

constexpr CtypeView c_ctype{true, c_lower.data(), c_space.data(), nullptr, '.'};

}  // namespace

LocaleUse::LocaleUse() noexcept : ctype_(&c_ctype), collate_is_c_(true), locked_(false) {}

LocaleUse::~LocaleUse() = default;

bool LocaleUse::is_space(char16_t u) const noexcept
{
    return u < 256 && ctype_->narrow_space[u] != 0;
}

char16_t LocaleUse::fold_wide(char16_t u) const noexcept
{
    if (ctype_->wide_lower)
        return ctype_->wide_lower[u];
    return u >= 'A' && u <= 'Z' ? static_cast<char16_t>(u + 0x20) : u;
}

bool LocaleUse::narrow_unit(char16_t u, char &out) const noexcept
{
    if (u >= 256)
        return false;
    out = static_cast<char>(u);
    return true;
}

void map_case_narrow(const LocaleUse &, char *, bool) noexcept {}
void map_case_wide(const LocaleUse &, char16_t *, bool) noexcept {}

}  // namespace tvx
