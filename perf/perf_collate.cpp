// SPDX-License-Identifier: MIT
// Collation and sort keys in English, German and Japanese beside ICU called
// directly with an open collator of the same attributes on the same UTF-16
// text (for narrow text: the text already decoded), and beside opening a
// collator per call.
#include "peer_ratio.h"

#include <tavix/tavix.h>

#include <unicode/ucol.h>

#include <string>

namespace {

constexpr double kWideGoal = 1.15, kSingleByteGoal = 1.3, kDoubleByteGoal = 1.6, kKeyGoal = 1.3;

struct Locale {
    const char *name, *tag;
    bool double_byte;
};

// Letters of the locale's language, n characters: English is ASCII, German
// has an umlaut in every 13 (the sixth, so short text has one too), Japanese
// is hiragana in Shift-JIS.
struct Words {
    Words(std::size_t n, const Locale &l)
    {
        std::string name = l.name;
        for (std::size_t i = 0; i < n; ++i) {
            if (l.double_byte) {
                unsigned trail = 0xA0 + 2 * (i % 13);  // あいうえお...
                a += "\x82";
                a += static_cast<char>(trail);
                wa += static_cast<char16_t>(0x3040 + (trail - 0x9E));
            } else {
                char c = (name == "german" ? "abcde\xE4" "fghijkl" : "abcdefghijklm")[i % 13];
                a += c;
                wa += static_cast<char16_t>(static_cast<unsigned char>(c));
            }
        }
        // Differ at the end: the whole string is read.
        b = a.substr(0, a.size() - (l.double_byte ? 2 : 1)) + "z";
        wb = wa.substr(0, wa.size() - 1) + u"z";
    }
    std::string a, b;
    std::u16string wa, wb;
    uint32_t count() const { return static_cast<uint32_t>(wa.size()); }
};

// The library's attributes: punctuation not variable; the kana told apart
// on the fourth level where the locale puts them there.
UCollator *open_like_ours(const char *tag, bool ignore_case)
{
    UErrorCode err = U_ZERO_ERROR;
    UCollator *c = ucol_open(tag, &err);
    ucol_setAttribute(c, UCOL_ALTERNATE_HANDLING, UCOL_NON_IGNORABLE, &err);
    ucol_setAttribute(c, UCOL_STRENGTH, ignore_case ? UCOL_SECONDARY : UCOL_TERTIARY, &err);
    if (!ignore_case && ucol_strcoll(c, u"\u3042", 1, u"\u30A2", 1) == UCOL_EQUAL)
        ucol_setAttribute(c, UCOL_STRENGTH, UCOL_QUATERNARY, &err);
    return c;
}

template <typename Fn>
auto run(std::size_t n, const Locale &l, Fn fn)
{
    return [n, l, fn](benchmark::State &state) {
        Words w(n, l);
        Setlocale(TAVIX_LC_ALL, l.name);
        for (auto _ : state)
            benchmark::DoNotOptimize(fn(w));
        Setlocale(TAVIX_LC_ALL, "C");
    };
}

void register_size(const Locale &l, std::size_t n)
{
    std::string size = std::string(l.name) + "/" + std::to_string(n);
    UCollator *exact = open_like_ours(l.tag, false);  // kept for the program's life
    UCollator *blind = open_like_ours(l.tag, true);
    // 0-terminated, as the exports get them: ICU's fastest form of the call.
    auto icu = run(n, l, [exact](Words &w) { return ucol_strcoll(exact, w.wa.c_str(), -1, w.wb.c_str(), -1); });
    auto icu_blind = run(n, l, [blind](Words &w) { return ucol_strcoll(blind, w.wa.c_str(), -1, w.wb.c_str(), -1); });
    // The counted forms hand ICU the lengths they find; so does their peer.
    auto icu_counted = run(n, l, [exact](Words &w) {
        return ucol_strcoll(exact, w.wa.c_str(), w.count(), w.wb.c_str(), w.count());
    });
    auto icu_blind_counted = run(n, l, [blind](Words &w) {
        return ucol_strcoll(blind, w.wa.c_str(), w.count(), w.wb.c_str(), w.count());
    });
    auto icu_key = run(n, l, [exact](Words &w) {
        uint8_t key[512];
        return ucol_getSortKey(exact, w.wa.c_str(), -1, key, sizeof key);
    });
    const double narrow = l.double_byte ? kDoubleByteGoal : kSingleByteGoal;

    perf::compare("Wcscoll", "ucol_strcoll", size,
                  run(n, l, [](Words &w) { return Wcscoll(w.wa.c_str(), w.wb.c_str()); }), icu, kWideGoal);
    perf::compare("_Wcsncoll", "ucol_strcoll_n", size,
                  run(n, l, [](Words &w) { return _Wcsncoll(w.wa.c_str(), w.wb.c_str(), w.count()); }),
                  icu_counted, kWideGoal);
    perf::compare("_Wcsicoll", "ucol_strcoll_ci", size,
                  run(n, l, [](Words &w) { return _Wcsicoll(w.wa.c_str(), w.wb.c_str()); }), icu_blind, kWideGoal);
    perf::compare("_Wcsnicoll", "ucol_strcoll_ci_n", size,
                  run(n, l, [](Words &w) { return _Wcsnicoll(w.wa.c_str(), w.wb.c_str(), w.count()); }),
                  icu_blind_counted, kWideGoal);
    perf::compare("Strcoll", "ucol_strcoll", size,
                  run(n, l, [](Words &w) { return Strcoll(w.a.c_str(), w.b.c_str()); }), icu, narrow);
    perf::compare("_Strncoll", "ucol_strcoll", size,
                  run(n, l, [](Words &w) { return _Strncoll(w.a.c_str(), w.b.c_str(), w.count()); }), icu, narrow);
    perf::compare("_Stricoll", "ucol_strcoll_ci", size,
                  run(n, l, [](Words &w) { return _Stricoll(w.a.c_str(), w.b.c_str()); }), icu_blind, narrow);
    perf::compare("_Strnicoll", "ucol_strcoll_ci", size,
                  run(n, l, [](Words &w) { return _Strnicoll(w.a.c_str(), w.b.c_str(), w.count()); }), icu_blind,
                  narrow);
    perf::compare("Wcsxfrm", "ucol_getSortKey", size, run(n, l, [](Words &w) {
                      char16_t key[512];
                      return Wcsxfrm(key, w.wa.c_str(), 512);
                  }), icu_key, kKeyGoal);
    perf::compare("Strxfrm", "ucol_getSortKey", size, run(n, l, [](Words &w) {
                      char key[512];
                      return Strxfrm(key, w.a.c_str(), sizeof key);
                  }), icu_key, kKeyGoal);
    if (!l.double_byte) {
        perf::compare("ucol_open_per_call", "ucol_strcoll", size, run(n, l, [l](Words &w) {
                          UCollator *c = open_like_ours(l.tag, false);
                          int r = ucol_strcoll(c, w.wa.c_str(), -1, w.wb.c_str(), -1);
                          ucol_close(c);
                          return r;
                      }), icu);
    }
}

// In "C" the collations are the plain comparisons, at their cost.
void register_c(std::size_t n)
{
    Locale c{"C", "und", false};
    std::string size = "C/" + std::to_string(n);
    perf::compare("Strcoll", "Strcmp", size, run(n, c, [](Words &w) { return Strcoll(w.a.c_str(), w.b.c_str()); }),
                  run(n, c, [](Words &w) { return Strcmp(w.a.c_str(), w.b.c_str()); }));
    perf::compare("Wcscoll", "Wcscmp", size,
                  run(n, c, [](Words &w) { return Wcscoll(w.wa.c_str(), w.wb.c_str()); }),
                  run(n, c, [](Words &w) { return Wcscmp(w.wa.c_str(), w.wb.c_str()); }));
}

}  // namespace

int main(int argc, char **argv)
{
    const Locale locales[] = {{"english", "en-US", false}, {"german", "de-DE", false}, {"japanese", "ja-JP-u-kr-zzzz", true}};
    for (std::size_t n : {10, 100}) {
        for (const Locale &l : locales)
            register_size(l, n);
        register_c(n);
    }
    return perf::run_with_ratios(argc, argv,
                                 "goals: wide collations <= 1.15, narrow <= 1.3 in single-byte and <= 1.6 in "
                                 "double-byte code pages, keys <= 1.3");
}
