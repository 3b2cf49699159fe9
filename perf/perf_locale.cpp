// SPDX-License-Identifier: MIT
// Locale setting with and without the expansion memory, and the "C"-locale
// case paths on short strings, where a lock would cost the most, beside
// plain ASCII loops.
#include "peer_ratio.h"

#include <tavix/tavix.h>

#include <string>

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

// Two names in turn: each is expanded anew and sets all five categories.
void set_first_time(benchmark::State &state)
{
    bool flip = false;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Setlocale(TAVIX_LC_ALL, flip ? "german" : "french_canada"));
        flip = !flip;
    }
    Setlocale(TAVIX_LC_ALL, "C");
}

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
    return perf::run_with_ratios(argc, argv, "goals: same name <= 0.1, \"C\" paths about 1");
}
