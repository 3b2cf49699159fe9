// SPDX-License-Identifier: MIT
// The case-blind comparisons beside the C library's, in "C" and in a
// single-byte code page, on text equal but for case and on text that
// differs in its last unit alone; at 6 bytes beside a plain folding loop;
// and the case changes beside plain loops. A wide row counts bytes, so its
// peer works on a narrow text of twice as many units.
#include "peer_ratio.h"

#include <tavix/tavix.h>

#include <strings.h>

#include <memory>
#include <string>

namespace {

template <typename Unit>
Unit fold(Unit u) { return u >= 'A' && u <= 'Z' ? static_cast<Unit>(u + 0x20) : u; }

template <typename Unit>
int loop_icmp(const Unit *a, const Unit *b, std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i) {
        int fa = fold(a[i]), fb = fold(b[i]);
        if (fa != fb || fa == 0)
            return fa - fb;
    }
    return 0;
}

template <typename Unit>
Unit *loop_case(Unit *s, bool upper)
{
    Unit from = upper ? 'a' : 'A';
    for (Unit *p = s; *p; ++p)
        if (*p >= from && *p <= from + 25)
            *p = static_cast<Unit>(*p ^ 0x20);
    return s;
}

// Two texts of n units: "equal" the same letters in lower and in upper
// case, "near" the same units but for the last one.
template <typename Unit>
struct Texts {
    Texts(std::size_t n, bool near)
    {
        for (std::size_t i = 0; i < n; ++i) {
            a.push_back(static_cast<Unit>('a' + i % 26));
            b.push_back(static_cast<Unit>((near ? 'a' : 'A') + i % 26));
        }
        if (near && n > 0)
            b.back() = '#';
    }
    std::basic_string<Unit> a, b;
    std::size_t bytes() const { return a.size() * sizeof(Unit); }
};

template <typename Unit>
using Shared = std::shared_ptr<Texts<Unit>>;

// Runs fn on the texts t in the given LC_CTYPE. Ours and the peers run on
// the same texts (the wide rows' peers on narrow ones of the same bytes),
// so that none gains from where its text happens to lie.
template <typename Unit, typename Fn>
auto loop(const char *locale, Shared<Unit> t, Fn fn)
{
    return [locale, t, fn](benchmark::State &state) {
        if (!Setlocale(TAVIX_LC_CTYPE, locale)) {
            state.SkipWithError("no such locale");
            return;
        }
        const Unit *a = t->a.c_str(), *b = t->b.c_str();
        auto count = static_cast<uint32_t>(t->a.size());
        for (auto _ : state) {
            benchmark::DoNotOptimize(a);
            benchmark::DoNotOptimize(b);
            benchmark::DoNotOptimize(fn(a, b, count));
        }
        state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * t->bytes()));
        Setlocale(TAVIX_LC_CTYPE, "C");
    };
}

using Narrow = const char *;
using Wide = const char16_t *;

struct Place {
    const char *locale, *name;
};
constexpr Place kPlaces[] = {{"C", "C"}, {"german", "1252"}};

// Each comparison against the C library's, on texts of one size and kind.
void against_peers(const Place &at, const std::string &size, bool near, Shared<char> n, Shared<char16_t> wn)
{
    const std::string kind = near ? "/near" : "/equal", tail = std::string("/") + at.name + kind;
    const char *c = "C";
    auto strcasecmp_peer = loop<char>(c, n, [](Narrow a, Narrow b, uint32_t) { return strcasecmp(a, b); });
    auto strncasecmp_peer = loop<char>(c, n, [](Narrow a, Narrow b, uint32_t k) { return strncasecmp(a, b, k); });
    const char *l = at.locale;
    perf::compare("_Stricmp" + tail, "strcasecmp" + kind, size,
                  loop<char>(l, n, [](Narrow a, Narrow b, uint32_t) { return _Stricmp(a, b); }), strcasecmp_peer,
                  1.1);
    perf::compare("_Strnicmp" + tail, "strncasecmp" + kind, size,
                  loop<char>(l, n, [](Narrow a, Narrow b, uint32_t k) { return _Strnicmp(a, b, k); }),
                  strncasecmp_peer, 1.1);
    perf::compare("_Memicmp" + tail, "strncasecmp" + kind, size,
                  loop<char>(l, n, [](Narrow a, Narrow b, uint32_t k) { return _Memicmp(a, b, k); }),
                  strncasecmp_peer, 1.1);
    perf::compare("_Wcsicmp" + tail, "strcasecmp" + kind, size,
                  loop<char16_t>(l, wn, [](Wide a, Wide b, uint32_t) { return _Wcsicmp(a, b); }),
                  strcasecmp_peer, 1.1);
    perf::compare("_Wcsnicmp" + tail, "strncasecmp" + kind, size,
                  loop<char16_t>(l, wn, [](Wide a, Wide b, uint32_t k) { return _Wcsnicmp(a, b, k); }),
                  strncasecmp_peer, 1.1);
}

// Six units, equal but for case, beside the plain loop on the same units.
void against_loop(const Place &at, Shared<char> n, Shared<char16_t> wn)
{
    const std::string tail = std::string("/") + at.name;
    const char *l = at.locale;
    auto narrow_loop = loop<char>("C", n, [](Narrow a, Narrow b, uint32_t) { return loop_icmp(a, b, ~std::size_t{0}); });
    auto wide_loop = loop<char16_t>("C", wn, [](Wide a, Wide b, uint32_t) { return loop_icmp(a, b, ~std::size_t{0}); });
    perf::compare("_Stricmp" + tail, "plain_icmp", "6", loop<char>(l, n, [](Narrow a, Narrow b, uint32_t) { return _Stricmp(a, b); }),
                  narrow_loop, 1.0);
    perf::compare("_Strnicmp" + tail, "plain_icmp", "6",
                  loop<char>(l, n, [](Narrow a, Narrow b, uint32_t k) { return _Strnicmp(a, b, k); }), narrow_loop, 1.0);
    perf::compare("_Memicmp" + tail, "plain_icmp", "6",
                  loop<char>(l, n, [](Narrow a, Narrow b, uint32_t k) { return _Memicmp(a, b, k); }), narrow_loop, 1.0);
    perf::compare("_Wcsicmp" + tail, "plain_icmp_wide", "6",
                  loop<char16_t>(l, wn, [](Wide a, Wide b, uint32_t) { return _Wcsicmp(a, b); }), wide_loop, 1.0);
    perf::compare("_Wcsnicmp" + tail, "plain_icmp_wide", "6",
                  loop<char16_t>(l, wn, [](Wide a, Wide b, uint32_t k) { return _Wcsnicmp(a, b, k); }), wide_loop, 1.0);
}

// The case changes at 16 units in "C", which stay ahead of a plain loop.
template <typename Unit, typename Ours>
void case_change(const char *ours, const char *peer, bool upper, Ours fn)
{
    auto run = [upper](auto change) {
        return [upper, change](benchmark::State &state) {
            std::basic_string<Unit> s;
            for (int i = 0; i < 16; ++i)
                s.push_back(static_cast<Unit>((upper ? 'a' : 'A') + i));
            for (auto _ : state) {
                benchmark::DoNotOptimize(change(s.data()));
                benchmark::ClobberMemory();
            }
            state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * s.size() * sizeof(Unit)));
        };
    };
    perf::compare(ours, peer, "16", run(fn), run([upper](Unit *s) { return loop_case(s, upper); }), 1.0);
}

}  // namespace

int main(int argc, char **argv)
{
    auto six = std::make_shared<Texts<char>>(6, false);
    auto wide_six = std::make_shared<Texts<char16_t>>(6, false);
    for (const Place &at : kPlaces)
        against_loop(at, six, wide_six);
    for (auto [bytes, size] : {std::pair<std::size_t, const char *>{16, "16B"}, {4096, "4KiB"}, {1 << 20, "1MiB"}})
        for (bool near : {false, true}) {
            auto n = std::make_shared<Texts<char>>(bytes, near);
            auto wn = std::make_shared<Texts<char16_t>>(bytes / 2, near);
            for (const Place &at : kPlaces)
                against_peers(at, size, near, n, wn);
        }
    case_change<char>("_Strupr", "plain_upper", true, [](char *s) { return _Strupr(s); });
    case_change<char>("_Strlwr", "plain_lower", false, [](char *s) { return _Strlwr(s); });
    case_change<char16_t>("_Wcsupr", "plain_upper_wide", true, [](char16_t *s) { return _Wcsupr(s); });
    return perf::run_with_ratios(argc, argv, "goals: case-blind at most 1.10 over the C library, 1.00 over a "
                                             "plain loop at 6 bytes; case changes at most 1.00 over a plain loop");
}
