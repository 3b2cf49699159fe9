// Collation in English and German beside a direct ICU comparison with an
// already open collator, and beside opening one per call.
#include "peer_ratio.h"

#include <tavix/tavix.h>

#include <unicode/ucol.h>

#include <string>

namespace {

// Letters of the locale's language: German has an umlaut in every 13.
struct Words {
    Words(std::size_t n, bool german)
    {
        const char *letters = german ? "abcdefghijkl\xE4" : "abcdefghijklm";
        for (std::size_t i = 0; i < n; ++i)
            a += letters[i % 13];
        b = a;
        b.back() = 'z';  // differ at the end: the whole string is read
        wa.assign(a.begin(), a.end());
        for (auto &u : wa)
            u = static_cast<unsigned char>(u);
        wb = wa;
        wb.back() = u'z';
    }
    std::string a, b;
    std::u16string wa, wb;
};

UCollator *open_like_ours(const char *tag)
{
    UErrorCode err = U_ZERO_ERROR;
    UCollator *c = ucol_open(tag, &err);
    ucol_setAttribute(c, UCOL_ALTERNATE_HANDLING, UCOL_NON_IGNORABLE, &err);
    return c;
}

template <typename Fn>
auto run(std::size_t n, const char *locale, Fn fn)
{
    return [n, locale, fn](benchmark::State &state) {
        Words w(n, std::string(locale) == "german");
        Setlocale(TAVIX_LC_ALL, locale);
        for (auto _ : state)
            benchmark::DoNotOptimize(fn(w));
        Setlocale(TAVIX_LC_ALL, "C");
    };
}

void register_size(const char *locale, const char *tag, std::size_t n)
{
    std::string size = std::string(locale) + "/" + std::to_string(n);
    UCollator *coll = open_like_ours(tag);  // kept for the program's life
    // 0-terminated, as the exports get them: ICU's fastest form of the call.
    auto icu = run(n, locale, [coll](Words &w) { return ucol_strcoll(coll, w.wa.c_str(), -1, w.wb.c_str(), -1); });
    perf::compare("Wcscoll", "ucol_strcoll", size, run(n, locale, [](Words &w) {
                      return Wcscoll(w.wa.c_str(), w.wb.c_str());
                  }), icu);
    perf::compare("_Wcsicoll", "ucol_strcoll", size, run(n, locale, [](Words &w) {
                      return _Wcsicoll(w.wa.c_str(), w.wb.c_str());
                  }), icu);
    perf::compare("Strcoll", "ucol_strcoll", size, run(n, locale, [](Words &w) {
                      return Strcoll(w.a.c_str(), w.b.c_str());
                  }), icu);
    perf::compare("ucol_open_per_call", "ucol_strcoll", size, run(n, locale, [tag](Words &w) {
                      UCollator *c = open_like_ours(tag);
                      int r = ucol_strcoll(c, w.wa.c_str(), -1, w.wb.c_str(), -1);
                      ucol_close(c);
                      return r;
                  }), icu);
}

}  // namespace

int main(int argc, char **argv)
{
    for (std::size_t n : {10, 100}) {
        register_size("english", "en-US", n);
        register_size("german", "de-DE", n);
    }
    return perf::run_with_ratios(argc, argv, "goal: wide collations <= 1.3, Strcoll <= 2");
}
