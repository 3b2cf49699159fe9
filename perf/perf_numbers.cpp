// SPDX-License-Identifier: MIT
// The number conversions beside the platform C library's strtol, strtod,
// wcstol and wcstod on the same texts.
#include "peer_ratio.h"

#include <tavix/tavix.h>

#include <cstdlib>
#include <cwchar>
#include <string>
#include <vector>

namespace {

// Each set is converted whole per iteration.
const std::vector<std::string> kIntegers = {"0", "42", " -12345", "2147483647", "-2147483648", "99999999999",
                                            "0x7fffABCD", "0777"};
// Leading blanks, a sign and exponents are mixed with the edges of the normal double range:
// 2.2250738585072014e-308 is the smallest normal value, 1.7976931348623157e308 the largest finite
// one.
const std::vector<std::string> kDoubles = {"0", "3.14159", "-0.1", "  1.5e10", "6.02214076e23",
                                           "2.2250738585072014e-308", "1.7976931348623157e308",
                                           "123456.789012345678e-5"};
// Both values fit a double though their digits are far more than it can hold: 400 sevens alone
// would overflow, but e-300 brings them to about 7.8e99; the second is about 3.3e-301, still a
// normal number.
const std::vector<std::string> kLongDoubles = {std::string(400, '7') + "e-300",
                                               "0." + std::string(300, '0') + std::string(500, '3')};

// Converts char by char with no decoding, which is right only while the texts stay ASCII.
template <class Unit>
std::vector<std::basic_string<Unit>> widen(const std::vector<std::string> &texts)
{
    std::vector<std::basic_string<Unit>> out;
    for (const std::string &t : texts)
        out.emplace_back(t.begin(), t.end());
    return out;
}

template <class Unit, class Convert>
auto loop(std::vector<std::basic_string<Unit>> texts, Convert convert)
{
    // The closure holds its own copy of the texts, so it does not depend on register_set's locals.
    return [texts, convert](benchmark::State &state) {
        for (auto _ : state)
            for (const auto &t : texts)
                benchmark::DoNotOptimize(convert(t.c_str()));
        // An item is one conversion: the 8 texts of kIntegers count as 8 items per iteration.
        state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * texts.size()));
    };
}

// The conversions are ahead of the C library's and stay within 1.10 of it.
const perf::Goal kKeep{1.10, "the conversion's own reading of the text costs more than the C library's"};

void register_set(const std::vector<std::string> &texts, const std::string &name, bool integers)
{
    auto narrow = widen<char>(texts);
    auto wide = widen<char16_t>(texts);
    // The C library's wide functions take wchar_t, ours char16_t, so the same characters are built
    // in both unit types.
    auto native = widen<wchar_t>(texts);
    if (integers) {
        // Base 0 lets the prefix pick the radix, so strtol reads "0x7fffABCD" as hexadecimal and
        // "0777" as octal, 511.
        perf::compare("Strtol", "strtol", name, loop(narrow, [](const char *s) { char *e; return Strtol(s, &e, 0); }),
                      loop(narrow, [](const char *s) { char *e; return std::strtol(s, &e, 0); }), kKeep);
        perf::compare("Wcstol", "wcstol", name,
                      loop(wide, [](const char16_t *s) { char16_t *e; return Wcstol(s, &e, 0); }),
                      loop(native, [](const wchar_t *s) { wchar_t *e; return std::wcstol(s, &e, 0); }), kKeep);
        return;
    }
    perf::compare("Strtod", "strtod", name, loop(narrow, [](const char *s) { char *e; return Strtod(s, &e); }),
                  loop(narrow, [](const char *s) { char *e; return std::strtod(s, &e); }), kKeep);
    perf::compare("Wcstod", "wcstod", name, loop(wide, [](const char16_t *s) { char16_t *e; return Wcstod(s, &e); }),
                  loop(native, [](const wchar_t *s) { wchar_t *e; return std::wcstod(s, &e); }), kKeep);
}

}  // namespace

int main(int argc, char **argv)
{
    // All sets go in before run_with_ratios, whose result is the exit status.
    register_set(kIntegers, "integers", true);
    register_set(kDoubles, "doubles", false);
    register_set(kLongDoubles, "long", false);
    return perf::run_with_ratios(argc, argv, "goal: at most 1.10");
}
