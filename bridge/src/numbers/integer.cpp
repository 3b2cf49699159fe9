// SPDX-License-Identifier: MIT
// Strtol and Wcstol: one conversion over narrow bytes and wide units.
#include "internal.h"
#include "unit_access.h"
#include "numbers/scan.h"

#include <array>

namespace {

// A digit's value in bases up to 36; 36 for anything else.
constexpr auto kDigitValue = [] {
    std::array<uint8_t, 128> t{};
    for (int c = 0; c < 128; ++c)
        t[c] = c >= '0' && c <= '9' ? c - '0'
            : c >= 'a' && c <= 'z'  ? c - 'a' + 10
            : c >= 'A' && c <= 'Z'  ? c - 'A' + 10
                                    : 36;
    return t;
}();

template <class Unit>
uint32_t digit_value(Unit u) noexcept
{
    char16_t c = tvx::unit_code(u);
    return c < 128 ? kDigitValue[c] : 36;
}

// Settles base 0 and skips a "0x" that introduces hexadecimal digits.
template <class Unit>
const Unit *skip_prefix(const Unit *p, int32_t &base) noexcept
{
    bool hex_mark = tvx::read_unit(p) == '0' && (tvx::read_unit(p + 1) | 0x20) == 'x';
    if (hex_mark && (base == 0 || base == 16)) {
        base = 16;
        return p + 2;
    }
    if (base == 0)
        base = tvx::read_unit(p) == '0' ? 8 : 10;
    return p;
}

template <class Unit>
int32_t to_long(const Unit *str, Unit **end, int32_t base) noexcept
{
    tvx::report_end(end, str);
    if (base != 0 && (base < 2 || base > 36))
        return 0;
    tvx::LocaleUse loc;
    const Unit *p = tvx::skip_space(loc, str);
    bool negative = tvx::read_unit(p) == '-';
    if (negative || tvx::read_unit(p) == '+')
        ++p;
    p = skip_prefix(p, base);

    // The magnitude is gathered in 64 bits against the limit of the sign, so
    // 2147483648 fits when negative; past the limit only the end moves on.
    const uint64_t limit = negative ? 0x80000000u : 0x7FFFFFFFu;
    uint64_t magnitude = 0;
    bool over = false;
    const Unit *digits = p;
    for (uint32_t d; (d = digit_value(tvx::read_unit(p))) < static_cast<uint32_t>(base); ++p) {
        if (!over) {
            magnitude = magnitude * base + d;
            over = magnitude > limit;
        }
    }
    if (p == digits)
        return 0;
    tvx::report_end(end, p);
    if (over) {
        tvx::set_error(TAVIX_ERANGE);
        magnitude = limit;
    }
    return static_cast<int32_t>(negative ? 0 - magnitude : magnitude);
}

}  // namespace

int32_t TAVIX_CALL Strtol(const char *str, char **end, int32_t base) { return to_long(str, end, base); }

int32_t TAVIX_CALL Wcstol(const char16_t *str, char16_t **end, int32_t base) { return to_long(str, end, base); }
