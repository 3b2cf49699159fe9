// SPDX-License-Identifier: MIT
// The number reading rule of the readers.
#include "Module1.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace {

constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
constexpr int64_t kMin = std::numeric_limits<int32_t>::min();

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int DigitValue(char c)
{
    if (IsDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'Z')
        return c - 'A' + 10;
    return 99;
}

// Hexadecimal or octal digits up to the first other character. A value that
// fits 32 bits is taken as their pattern (&HFFFFFFFF is -1); longer ones
// saturate.
int32_t ReadRadix(const std::string &s, size_t at, int base)
{
    uint64_t value = 0;
    for (; at < s.size() && DigitValue(s[at]) < base; ++at) {
        value = value * base + DigitValue(s[at]);
        if (value > 0xFFFFFFFFu)
            return int32_t(kMax);
    }
    return int32_t(uint32_t(value));
}

size_t SkipDigits(const std::string &s, size_t at)
{
    while (at < s.size() && IsDigit(s[at]))
        ++at;
    return at;
}

// Where an exponent part starting at `at` ends; `at` itself when there is none.
size_t ExponentEnd(const std::string &s, size_t at)
{
    if (at >= s.size() || (s[at] != 'e' && s[at] != 'E' && s[at] != 'd' && s[at] != 'D'))
        return at;
    size_t digits = at + 1;
    if (digits < s.size() && (s[digits] == '+' || s[digits] == '-'))
        ++digits;
    size_t end = SkipDigits(s, digits);
    return end > digits ? end : at;
}

// Too large or too small for a double: the decimal magnitude of the first
// significant digit, shifted by the exponent, tells which.
double OutOfRange(const std::string &mantissa, const std::string &exponent, bool negative)
{
    long long shift = 0;
    auto [ptr, ec] = std::from_chars(exponent.data() + (exponent[0] == '+'), exponent.data() + exponent.size(), shift);
    if (ec == std::errc::result_out_of_range)
        shift = exponent[0] == '-' ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    size_t point = std::min(mantissa.find('.'), mantissa.size());
    size_t first = mantissa.find_first_not_of("0.");
    long long magnitude = first < point ? (long long)(point - first) : -(long long)(first - point - 1);
    if (magnitude + shift > 0)
        return negative ? -HUGE_VAL : HUGE_VAL;
    return 0.0;
}

double ReadDecimal(const std::string &s)
{
    size_t at = 0;
    bool negative = false;
    if (at < s.size() && (s[at] == '+' || s[at] == '-'))
        negative = s[at++] == '-';
    size_t start = at;
    at = SkipDigits(s, at);
    if (at < s.size() && s[at] == '.')
        at = SkipDigits(s, at + 1);
    if (at == start || (at == start + 1 && s[start] == '.'))
        return 0.0;
    const std::string mantissa = s.substr(start, at - start);
    size_t end = ExponentEnd(s, at);
    const std::string exponent = end > at ? s.substr(at + 1, end - at - 1) : "0";
    const std::string number = (negative ? "-" : "") + mantissa + 'e' + exponent;
    double value = 0.0;
    auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (ec == std::errc::result_out_of_range)
        return OutOfRange(mantissa, exponent, negative);
    return value;
}

}  // namespace

int32_t ReadNumber(const QString &text)
{
    // Characters beyond ASCII cannot continue a number; 0x7F stands for them.
    std::string s;
    for (QChar c : text)
        if (c != u' ' && c != u'\t' && c != u'\n')
            s += c.unicode() < 0x7F ? char(c.unicode()) : '\x7F';
    if (s.size() >= 2 && s[0] == '&' && (s[1] == 'H' || s[1] == 'h'))
        return ReadRadix(s, 2, 16);
    if (s.size() >= 2 && s[0] == '&' && (s[1] == 'O' || s[1] == 'o'))
        return ReadRadix(s, 2, 8);
    double rounded = std::nearbyint(ReadDecimal(s));  // the default mode rounds half to even
    if (rounded >= double(kMax))
        return int32_t(kMax);
    if (rounded <= double(kMin))
        return int32_t(kMin);
    return int32_t(rounded);
}
