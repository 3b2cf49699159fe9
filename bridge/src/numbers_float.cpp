// Strtod and Wcstod: one scanner over narrow bytes and over wide units
// narrowed one at a time, then a correctly rounded conversion.
#include "internal.h"
#include "numbers.h"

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
    int count = 0;          // digits kept, leading zeros left out
    bool sticky = false;    // a dropped digit was not zero
    int64_t exp10 = 0;      // value = text[0, count) * 10^exp10

    void add(char d, bool fraction) noexcept
    {
        if (count == 0 && d == '0') {
            exp10 -= fraction;
        } else if (count < kKeep) {
            text[count++] = d;
            exp10 -= fraction;
        } else {
            sticky |= d != '0';
            exp10 += !fraction;
        }
    }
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

bool is_digit(char c) noexcept { return c >= '0' && c <= '9'; }

// Reads one narrow character of the text: wide units go through the
// locale's code page, and a unit without a narrow form ends the text.
struct Narrower {
    const tvx::LocaleUse &loc;
    char operator()(const char *p) const noexcept { return *p; }
    char operator()(const char16_t *p) const noexcept
    {
        char c;
        return loc.narrow_unit(*p, c) ? c : '\0';
    }
};

// Digits with at most one decimal point and at least one digit; returns the
// end of the mantissa, or null when there is none.
template <class Unit>
const Unit *scan_mantissa(const Unit *p, Narrower at, char point, Decimal &dec) noexcept
{
    bool any = false, fraction = false;
    for (;; ++p) {
        char c = at(p);
        if (is_digit(c)) {
            dec.add(c, fraction);
            any = true;
        } else if (c == point && c != '\0' && !fraction) {
            fraction = true;
        } else {
            return any ? p : nullptr;
        }
    }
}

// An exponent letter, a sign and at least one digit; returns p unchanged
// when they are not all there.
template <class Unit>
const Unit *scan_exponent(const Unit *p, Narrower at, Decimal &dec) noexcept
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
bool has_unnarrowable(const tvx::LocaleUse &loc, const char16_t *p) noexcept
{
    for (char c; *p; ++p)
        if (!loc.narrow_unit(*p, c))
            return true;
    return false;
}

template <class Unit>
double to_double(const Unit *str, Unit **end) noexcept
{
    tvx::LocaleUse loc;
    Narrower at{loc};
    const Unit *start = tvx::skip_space(loc, str);
    const Unit *p = start;
    bool negative = at(p) == '-';
    if (negative || at(p) == '+')
        ++p;
    Decimal dec;
    const Unit *stop = scan_mantissa(p, at, loc.ctype().decimal_point, dec);
    if (stop)
        stop = scan_exponent(stop, at, dec);
    if constexpr (sizeof(Unit) > 1) {
        if (has_unnarrowable(loc, stop ? stop : start))
            tvx::set_error(TAVIX_EILSEQ);
    }
    tvx::report_end(end, stop ? stop : str);
    return stop ? to_double(dec, negative) : 0.0;
}

}  // namespace

double TAVIX_CALL Strtod(const char *str, char **end)
{
    return to_double(str, end);
}

double TAVIX_CALL Wcstod(const char16_t *str, char16_t **end)
{
    return to_double(str, end);
}
