// SPDX-License-Identifier: MIT
// The plain level's forms, always built and the last resort: the loops of
// tvx::ref and the case-blind comparisons over the plain loop. They define
// what every other level's forms must give, and read no unit past the one
// that decides.
#include "kernels/ascii_blocks.h"
#include "kernels/dispatch.h"
#include "kernels/wide.h"
#include "locale/state.h"
#include "unit_access.h"

#include <cstddef>
#include <cstdint>

#include "kernels/case_forms.h"

namespace tvx {
namespace {

std::int32_t plain_cmp(const char16_t *a, const char16_t *b, std::size_t n) noexcept
{
    std::size_t i = ref::wdiff(a, b, n);
    return i == n ? 0 : std::int32_t{read_unit(a + i)} - std::int32_t{read_unit(b + i)};
}

}  // namespace

namespace detail {

extern const Forms plain_forms = {
    Level::plain,
    {
        ref::wlen,
        ref::wnlen,
        ref::wchr,
        ref::wrchr,
        ref::wdiff,
        [](const char16_t *s) noexcept { return static_cast<std::uint32_t>(ref::wlen(s)); },
        [](const char16_t *s, std::int32_t c) noexcept {
            return const_cast<char16_t *>(ref::wchr(s, static_cast<char16_t>(c)));
        },
        [](const char16_t *s, std::int32_t c) noexcept {
            return const_cast<char16_t *>(ref::wrchr(s, static_cast<char16_t>(c)));
        },
        [](const char16_t *a, const char16_t *b) noexcept {
            std::int32_t d = plain_cmp(a, b, SIZE_MAX);
            return (d > 0) - (d < 0);
        },
        [](const char16_t *a, const char16_t *b, std::uint32_t n) noexcept { return plain_cmp(a, b, n); },
    },
    ascii::case_forms<ascii::PlainBlocks>,
};

}  // namespace detail
}  // namespace tvx
