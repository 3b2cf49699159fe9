// SPDX-License-Identifier: MIT
// Strtod and Wcstod: one scanner over narrow bytes and over wide units
// narrowed one at a time, then a correctly rounded conversion.
#include "internal.h"
#include "unit_access.h"
#include "locale/ctype_tables.h"
#include "numbers/scan.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace {

// Doubles and the midpoints between them have at most 767 significant
// digits, so the digits after these can change the rounding only by not all
// being zero: one trailing 1 stands for them.
constexpr int kKeep = 780;
// An exponent this large already decides overflow or underflow; capping it
// keeps thousands of exponent digits from overflowing the arithmetic.
constexpr int64_t kExponentCap = 1'000'000'000;

// The significant digits of a number and its power of ten.
struct Decimal {
    char text[kKeep + 32];  // digits, then the sticky digit and exponent for from_chars
    int count = 0;  // digits kept, leading zeros left out
    bool sticky = false;  // a dropped digit was not zero
    int64_t exp10 = 0;  // value = text[0, count) * 10^exp10

    double rounded(bool &out_of_range) noexcept;
};

double Decimal::rounded(bool &out_of_range) noexcept
{
    int n = count;
    int64_t e = exp10;
    if (sticky) {
        text[n++] = '1';
        --e;
    }
    text[n++] = 'e';
    n = static_cast<int>(std::to_chars(text + n, text + sizeof text, e).ptr - text);
    double v = 0.0;
    out_of_range = std::from_chars(text, text + n, v).ec != std::errc{};
    return v;
}

// How the scanner reads a character: narrow text as it is, wide text
// narrowed one unit at a time, where a unit without a narrow form ends it.
struct Bytes {
    char operator()(const char *p) const noexcept { return *p; }
};

// A unit with a two-byte form reads as its lead byte, which no number
// holds: it ends the number without being an illegal sequence.
struct CodePageUnits {
    const tvx::LocaleUse &loc;
    bool narrow(char16_t u, char &c) const noexcept
    {
        const tvx::CodePageTables *page = loc.ctype().code_page;
        if (!page || !page->two_byte)
            return loc.narrow_unit(u, c);
        uint16_t form = page->encode[u];
        c = static_cast<char>(form > 0xFF ? form >> 8 : form);
        return form != 0 || u == 0;
    }
};

// "C" narrows a unit exactly when it is below 256: no call per unit.
struct CUnits {
    bool narrow(char16_t u, char &c) const noexcept
    {
        c = static_cast<char>(u);
        return u < 256;
    }
};

// Reads a wide unit as the narrow character the rule gives it, or 0.
template <class Rule>
struct NarrowedUnits : Rule {
    char operator()(const char16_t *p) const noexcept
    {
        char c;
        return this->narrow(tvx::read_unit(p), c) ? c : '\0';
    }
};

bool is_digit(char c) noexcept { return c >= '0' && c <= '9'; }

// Takes a run of digits of the integer part or the fraction into dec;
// returns its end.
template <class Unit, class Reader>
const Unit *scan_digits(const Unit *p, Reader at, Decimal &dec, bool fraction) noexcept
{
    if (dec.count == 0)  // leading zeros only move the point
        for (; at(p) == '0'; ++p)
            dec.exp10 -= fraction;
    int kept = dec.count;
    for (char c; dec.count < kKeep && is_digit(c = at(p)); ++p)
        dec.text[dec.count++] = c;
    if (fraction)
        dec.exp10 -= dec.count - kept;
    for (char c; is_digit(c = at(p)); ++p) {
        dec.sticky |= c != '0';
        dec.exp10 += !fraction;
    }
    return p;
}

// Digits with at most one decimal point and at least one digit; returns the
// end of the mantissa, or null when there is none.
template <class Unit, class Reader>
const Unit *scan_mantissa(const Unit *p, Reader at, char point, Decimal &dec) noexcept
{
    const Unit *first = p;
    p = scan_digits(p, at, dec, false);
    bool any = p != first;
    if (point != '\0' && at(p) == point) {
        const Unit *fraction = p + 1;
        const Unit *stop = scan_digits(fraction, at, dec, true);
        if (stop != fraction || any)
            return stop;
    }
    return any ? p : nullptr;
}

// An exponent letter, a sign and at least one digit; returns p unchanged
// when they are not all there.
template <class Unit, class Reader>
const Unit *scan_exponent(const Unit *p, Reader at, Decimal &dec) noexcept
{
    char letter = static_cast<char>(at(p) | 0x20);
    if (letter != 'e' && letter != 'd')
        return p;
    const Unit *q = p + 1;
    bool negative = at(q) == '-';
    if (negative || at(q) == '+')
        ++q;
    if (!is_digit(at(q)))
        return p;
    int64_t value = 0;
    for (char c; is_digit(c = at(q)); ++q)
        if (value < kExponentCap)
            value = value * 10 + (c - '0');
    dec.exp10 += negative ? -value : value;
    return q;
}

// The double nearest the number, with the range rules applied to it.
double to_double(Decimal &dec, bool negative) noexcept
{
    constexpr double inf = std::numeric_limits<double>::infinity();
    double sign = negative ? -1.0 : 1.0;
    if (dec.count == 0)
        return sign * 0.0;
    int64_t lead = dec.exp10 + dec.count;  // the value lies in [10^(lead-1), 10^lead)
    double v;
    bool out_of_range = true;
    if (lead > 310)
        v = inf;
    else if (lead < -330)
        v = 0.0;
    else
        v = dec.rounded(out_of_range);
    if (out_of_range)  // from_chars leaves v alone then
        v = lead > 0 ? inf : 0.0;
    if (v == inf) {
        tvx::set_error(TAVIX_ERANGE);
        return sign * inf;
    }
    if (v < std::numeric_limits<double>::min()) {
        tvx::set_error(TAVIX_ERANGE);
        return 0.0;
    }
    return sign * v;
}

// A unit before the terminator without a narrow form.
template <class Rule>
bool has_unnarrowable(NarrowedUnits<Rule> at, const char16_t *p) noexcept
{
    for (char c; tvx::read_unit(p); ++p)
        if (!at.narrow(tvx::read_unit(p), c))
            return true;
    return false;
}

template <class Unit, class Reader>
double convert(const tvx::LocaleUse &loc, const Unit *str, Unit **end, Reader at) noexcept
{
    const Unit *start = tvx::skip_space(loc, str);
    const Unit *p = start;
    bool negative = at(p) == '-';
    if (negative || at(p) == '+')
        ++p;
    Decimal dec;
    const Unit *stop = scan_mantissa(p, at, loc.decimal_point(), dec);
    if (stop)
        stop = scan_exponent(stop, at, dec);
    if constexpr (sizeof(Unit) > 1) {
        if (has_unnarrowable(at, stop ? stop : start))
            tvx::set_error(TAVIX_EILSEQ);
    }
    tvx::report_end(end, stop ? stop : str);
    return stop ? to_double(dec, negative) : 0.0;
}

}  // namespace

double TAVIX_CALL Strtod(const char *str, char **end)
{
    tvx::LocaleUse loc;
    return convert(loc, str, end, Bytes{});
}

double TAVIX_CALL Wcstod(const char16_t *str, char16_t **end)
{
    tvx::LocaleUse loc;
    if (loc.ctype().is_c)
        return convert(loc, str, end, NarrowedUnits<CUnits>{});
    return convert(loc, str, end, NarrowedUnits<CodePageUnits>{{loc}});
}
