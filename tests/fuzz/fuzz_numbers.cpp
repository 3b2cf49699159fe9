// SPDX-License-Identifier: MIT
// Feeds arbitrary bytes to the four number conversions as narrow text, as
// wide text of the same values and as wide text of byte pairs; checks where
// the end cell points and cross-checks Strtod against std::from_chars.
#include <tavix/tavix.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

namespace {

void check(bool ok)
{
    if (!ok)
        std::abort();
}

template <class Unit>
void check_end(const std::basic_string<Unit> &text, const Unit *end)
{
    const Unit *start = text.c_str();
    const Unit *terminator = start + std::char_traits<Unit>::length(start);
    check(end == start || (start < end && end <= terminator));
}

bool is_space(unsigned c) { return c == ' ' || (c >= 0x09 && c <= 0x0D); }

// Strtod's result from std::from_chars on the same text, 'd' exponents
// written as 'e' and a '+' sign dropped (from_chars takes neither).
void cross_check(const std::string &text, double value, const char *end, int32_t error)
{
    std::size_t first = 0;
    while (is_space(static_cast<unsigned char>(text[first])))
        ++first;
    std::string s = text.substr(first, std::strlen(text.c_str() + first));
    bool plus = !s.empty() && s[0] == '+';
    if (plus && s.size() > 1 && s[1] == '-')
        s[0] = 'x';  // "+-1" is no number for either
    else if (plus)
        s.erase(0, 1);
    for (char &c : s)
        if (c == 'd' || c == 'D')
            c = 'e';
    double ref = 0.0;
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), ref);
    std::size_t taken = ptr - s.data();
    bool word = taken > 0 && std::strchr("iInN", s[s[0] == '-'] ) != nullptr;
    if (word)
        return;  // infinity and NaN words: from_chars takes them, Strtod does not
    if (taken == 0) {
        check(end == text.c_str() && value == 0.0);
        return;
    }
    check(end == text.c_str() + first + plus + taken);
    if (ec == std::errc::result_out_of_range) {
        check(error == TAVIX_ERANGE && (std::isinf(value) || value == 0.0));
    } else if (ref != 0.0 && std::fabs(ref) < std::numeric_limits<double>::min()) {
        check(error == TAVIX_ERANGE && value == 0.0 && !std::signbit(value));
    } else {
        check(error == 1 && std::memcmp(&ref, &value, sizeof ref) == 0);
    }
}

template <class Unit>
void run_long(const std::basic_string<Unit> &text, int32_t (*convert)(const Unit *, Unit **, int32_t),
              int32_t extra_base)
{
    for (int32_t base : {0, 2, 8, 10, 16, 36, extra_base}) {
        Unit *end = nullptr;
        seterrno(1);
        convert(text.c_str(), &end, base);
        check_end(text, end);
        check(geterrno() == 1 || geterrno() == TAVIX_ERANGE);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, std::size_t size)
{
    std::string narrow(reinterpret_cast<const char *>(data), size);
    std::u16string wide(narrow.begin(), narrow.end());
    for (char16_t &u : wide)
        u = static_cast<unsigned char>(u);
    std::u16string pairs;
    for (std::size_t i = 0; i + 1 < size; i += 2)
        pairs.push_back(static_cast<char16_t>(data[i] | data[i + 1] << 8));
    int32_t extra_base = size ? static_cast<int8_t>(data[0]) : 1;

    run_long(narrow, Strtol, extra_base);
    run_long(wide, Wcstol, extra_base);
    run_long(pairs, Wcstol, extra_base);

    char *end = nullptr;
    seterrno(1);
    double value = Strtod(narrow.c_str(), &end);
    int32_t error = geterrno();
    check_end(narrow, end);
    cross_check(narrow, value, end, error);

    // The same values as wide units narrow back to the same bytes.
    char16_t *wend = nullptr;
    seterrno(1);
    double wvalue = Wcstod(wide.c_str(), &wend);
    check(std::memcmp(&value, &wvalue, sizeof value) == 0);
    check(wend - wide.c_str() == end - narrow.c_str() && geterrno() == error);

    // Units beyond one byte end the text in "C" and set error 42, unless a
    // range error follows it.
    std::string prefix;
    bool unnarrowable = false;
    for (char16_t u : pairs) {
        if (u == 0)
            break;
        if (u >= 256) {
            unnarrowable = true;
            break;
        }
        prefix.push_back(static_cast<char>(u));
    }
    seterrno(1);
    value = Strtod(prefix.c_str(), &end);
    error = geterrno();
    seterrno(1);
    wvalue = Wcstod(pairs.c_str(), &wend);
    check_end(pairs, wend);
    check(std::memcmp(&value, &wvalue, sizeof value) == 0);
    check(wend - pairs.c_str() == end - prefix.c_str());
    check(geterrno() == (error == TAVIX_ERANGE ? error : unnarrowable ? TAVIX_EILSEQ : 1));
    return 0;
}
