// SPDX-License-Identifier: MIT
// Locale setting beside glibc's setlocale and as the settings the library
// keeps grow in number, with and without the expansion memory, and the
// "C"-locale case paths on short strings, where a lock would cost the most,
// beside plain ASCII loops.
#include "glibc_locale.h"
#include "peer_ratio.h"

#include <tavix/tavix.h>

#include <clocale>
#include <string>
#include <vector>

namespace {

// Not inlined, so the peer pays a call as the export does.
__attribute__((noinline)) int plain_icmp(const char *a, const char *b)
{
    for (;; ++a, ++b) {
        int fa = *a >= 'A' && *a <= 'Z' ? *a + 0x20 : *a, fb = *b >= 'A' && *b <= 'Z' ? *b + 0x20 : *b;
        if (fa != fb || fa == 0)
            return fa - fb;
    }
}

__attribute__((noinline)) void plain_upper(char *s)
{
    for (; *s; ++s)
        if (*s >= 'a' && *s <= 'z')
            *s = static_cast<char>(*s - 0x20);
}

template <typename Fn>
auto in_c(Fn fn)
{
    return [fn](benchmark::State &state) {
        Setlocale(TAVIX_LC_ALL, "C");
        char a[] = "Tavix!", b[] = "tAVIX!";
        for (auto _ : state) {
            benchmark::DoNotOptimize(fn(a, b));
            benchmark::ClobberMemory();
        }
    };
}

void set_again(benchmark::State &state)
{
    Setlocale(TAVIX_LC_ALL, "german");
    for (auto _ : state)
        benchmark::DoNotOptimize(Setlocale(TAVIX_LC_ALL, "german"));
    Setlocale(TAVIX_LC_ALL, "C");
}

// Sets one of two names in turn, with set(first), until the timing is done.
template <typename Set>
void alternate(benchmark::State &state, Set set)
{
    bool first = false;
    for (auto _ : state) {
        benchmark::DoNotOptimize(set(first));
        first = !first;
    }
}

// Two names in turn: each is expanded anew and sets all five categories.
void set_first_time(benchmark::State &state)
{
    alternate(state, [](bool first) { return Setlocale(TAVIX_LC_ALL, first ? "german" : "french_canada"); });
    Setlocale(TAVIX_LC_ALL, "C");
}

// The same two locales in turn, ours by their keys and glibc's by its names
// for them: both have set each before, so what is left is finding it again.
void switch_ours(benchmark::State &state)
{
    if (!Setlocale(TAVIX_LC_ALL, "german") || !Setlocale(TAVIX_LC_ALL, "english")) {
        state.SkipWithError("no such locale");
        return;
    }
    alternate(state, [](bool first) { return Setlocale(TAVIX_LC_ALL, first ? "german" : "english"); });
    Setlocale(TAVIX_LC_ALL, "C");
}

void switch_glibc(benchmark::State &state)
{
    const char *de = "de_DE.ISO-8859-1", *en = "en_US.ISO-8859-1";
    if (!perf::glibc_locale_or_skip(state, de) || !perf::glibc_locale_or_skip(state, en))
        return;
    alternate(state, [de, en](bool first) { return std::setlocale(LC_ALL, first ? de : en); });
    std::setlocale(LC_ALL, "C");
}

// Sets a combined name for every collation, code page of two case mappings
// (Turkish has its own) and decimal point: as many settings to keep as the
// library can tell apart. Returns how many names it set.
int fill_kept_settings()
{
    static const char *const languages[] = {"chh", "chs", "chi", "cht", "csy", "dan", "nlb", "nld", "ena", "enc",
                                            "eni", "enz", "eng", "enu", "fin", "frb", "frc", "fra", "frs", "dea",
                                            "deu", "des", "ell", "hun", "isl", "ita", "its", "jpn", "kor", "nor",
                                            "non", "plk", "ptb", "ptg", "rus", "sky", "esm", "esn", "esp", "sve",
                                            "trk", "C"};
    static const char *const code_pages[] = {"1250", "1251", "1252", "1253", "1254", "932", "936", "949",
                                             "950",  "437",  "737",  "850",  "852",  "857", "866"};
    std::vector<std::string> ctypes = {"C"};
    for (const char *cp : code_pages)
        for (const char *language : {"enu", "trk"})
            ctypes.push_back(std::string(language) + "." + cp);
    int set = 0;
    for (const char *collate : languages)
        for (const std::string &ctype : ctypes)
            for (const char *numeric : {"enu", "deu"}) {
                const std::string name = std::string("LC_COLLATE=") + collate + ";LC_CTYPE=" + ctype +
                                         ";LC_NUMERIC=" + numeric;
                set += Setlocale(TAVIX_LC_ALL, name.c_str()) != nullptr;
            }
    Setlocale(TAVIX_LC_ALL, "C");
    return set;
}

const perf::Goal kSwitch{0.2, "about 60 % of a call scans every ICU locale for availability, again on "
                              "every call: keep the answer with the locale"};
const perf::Goal kFlat{1.1, "the kept settings are searched one by one: keep them where a look-up does "
                            "not grow with their number"};

}  // namespace

int main(int argc, char **argv)
{
    perf::compare("Setlocale_same_name", "Setlocale_new_name", "german", set_again, set_first_time);
    perf::compare("_Stricmp", "plain_icmp", "C/6", in_c([](char *a, char *b) { return _Stricmp(a, b); }),
                  in_c([](char *a, char *b) { return plain_icmp(a, b); }));
    perf::compare("_Strupr", "plain_upper", "C/6", in_c([](char *a, char *) { return _Strupr(a)[0]; }),
                  in_c([](char *a, char *) {
                      plain_upper(a);
                      return a[0];
                  }));
    // Count 0: what is left is the call and, for _Memicmp, the look at the locale.
    perf::compare("_Memicmp", "Memcmp", "C/0", in_c([](char *a, char *b) { return _Memicmp(a, b, 0); }),
                  in_c([](char *a, char *b) { return Memcmp(a, b, 0); }));
    // The settings kept only grow, so the switch is timed first with the few
    // this program has made, then after the fill, in a second pass.
    const std::string few = "german+english/kept_few", many = "german+english/kept_many";
    perf::compare("Setlocale_switch", "setlocale_glibc", few, switch_ours, switch_glibc, kSwitch);
    perf::compare("Setlocale_switch", "setlocale_glibc", many, switch_ours, switch_glibc, kSwitch);
    perf::pairs().push_back({"Setlocale_switch/" + many, "Setlocale_switch/" + few, kFlat});

    perf::Session session(argc, argv);
    session.run("-kept_many");
    const int names = fill_kept_settings();
    std::printf("\nkept_many: set %d combined names (every collation, code page of two case mappings and "
                "decimal point), then timed again\n\n",
                names);
    perf::pairs().back().note = std::to_string(names) + " names set between the passes";
    session.run("kept_many");
    return session.finish("goals: switching at most 0.20 over glibc's setlocale, and no slower after thousands "
                          "of settings kept (at most 1.10, timed in two passes); same name <= 0.1, \"C\" paths "
                          "about 1");
}
