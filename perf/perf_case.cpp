// SPDX-License-Identifier: MIT
// The case-blind comparisons beside the C library's: in "C" on ASCII text
// against strcasecmp, and in Windows-1252 on ASCII text and on text with
// accented letters against strcasecmp_l in glibc's en_US.ISO-8859-1 (the
// same bytes); at 6
// bytes beside a plain folding loop; and the case changes beside plain
// loops. A wide row counts bytes, so its peer works on a narrow text of twice
// as many units. Run with AVX2 turned off (cpu_level.h), it measures the
// SSE2 forms at 16 bytes and 4 KiB alone, each row marked SSE2.
#include "cpu_level.h"
#include "glibc_locale.h"
#include "peer_ratio.h"

#include <tavix/tavix.h>

#include <strings.h>

#include <memory>
#include <random>
#include <string>

namespace {

template <typename Unit>
Unit fold(Unit u) { return u >= 'A' && u <= 'Z' ? static_cast<Unit>(u + 0x20) : u; }

constexpr std::size_t kAll = ~std::size_t{0};  // no count: up to the terminator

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

// Western European text, in Latin-1, which Windows-1252 and ISO-8859-1
// share: about one letter in five accented.
const char16_t kWestern[] = u"Grüße aus Köln: où l'été déjà commençait, Ærøskøbing près du fjord, "
                            u"São João à côté de la rivière, Ångström über alles, señor Núñez ";

// A Latin-1 letter's other case, or the unit itself (ß and ÿ have none there).
char16_t other_case(char16_t u)
{
    if ((u >= 'a' && u <= 'z') || (u >= 0xE0 && u <= 0xFE && u != 0xF7))
        return static_cast<char16_t>(u - 0x20);
    if ((u >= 'A' && u <= 'Z') || (u >= 0xC0 && u <= 0xDE && u != 0xD7))
        return static_cast<char16_t>(u + 0x20);
    return u;
}

enum class Kind {
    equal,     // ASCII, lower against upper
    near,      // ASCII, the same units but for the last one
    mixed,     // accented, as written against letters of random case
    opposite,  // accented, as written against every letter's case swapped
};

const char *kind_name(Kind k)
{
    switch (k) {
    case Kind::equal: return "equal";
    case Kind::near: return "near";
    case Kind::mixed: return "mixed";
    case Kind::opposite: return "opposite";
    }
    return "";
}

// Two texts of n units of the kind.
template <typename Unit>
struct Texts {
    Texts(std::size_t n, Kind kind)
    {
        std::mt19937 rng(7);
        const std::size_t western = sizeof kWestern / sizeof kWestern[0] - 1;
        for (std::size_t i = 0; i < n; ++i) {
            char16_t u = static_cast<char16_t>('a' + i % 26), v = u;
            switch (kind) {
            case Kind::equal: v = static_cast<char16_t>(u - 0x20); break;
            case Kind::near: break;
            case Kind::mixed:
                u = kWestern[i % western];
                v = rng() & 1 ? other_case(u) : u;
                break;
            case Kind::opposite:
                u = kWestern[i % western];
                v = other_case(u);
                break;
            }
            a.push_back(static_cast<Unit>(u));
            b.push_back(static_cast<Unit>(v));
        }
        if (kind == Kind::near && n > 0)
            b.back() = '#';
    }
    std::basic_string<Unit> a, b;
    std::size_t bytes() const { return a.size() * sizeof(Unit); }
};

template <typename Unit>
using Shared = std::shared_ptr<Texts<Unit>>;

// A place to compare in: our LC_CTYPE, and the glibc locale of the peer
// (null: glibc's own "C", which the program never changes).
struct Place {
    const char *locale, *name, *glibc;
};
constexpr Place kC{"C", "C", nullptr}, k1252{"english", "1252", "en_US.ISO-8859-1"};

// Runs fn(a, b, count, glibc locale) on the texts t in our LC_CTYPE of the
// place. Ours and the peers run on the same texts (the wide rows' peers on
// narrow ones of the same bytes), so that none gains from where its text
// happens to lie.
template <typename Unit, typename Fn>
auto loop(const Place &at, Shared<Unit> t, Fn fn)
{
    return [at, t, fn](benchmark::State &state) {
        locale_t glibc = nullptr;
        if (at.glibc && !(glibc = perf::glibc_locale_or_skip(state, at.glibc)))
            return;
        if (!Setlocale(TAVIX_LC_CTYPE, at.locale)) {
            state.SkipWithError("no such locale");
            return;
        }
        const Unit *a = t->a.c_str(), *b = t->b.c_str();
        auto count = static_cast<uint32_t>(t->a.size());
        for (auto _ : state) {
            benchmark::DoNotOptimize(a);
            benchmark::DoNotOptimize(b);
            benchmark::DoNotOptimize(fn(a, b, count, glibc));
        }
        state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * t->bytes()));
        Setlocale(TAVIX_LC_CTYPE, "C");
    };
}

using Narrow = const char *;
using Wide = const char16_t *;

const bool kSse2 = perf::sse2_only();

// The case-blind comparisons at the C library's speed; beside glibc's forms
// without AVX2 the SSE2 forms may pay their narrower steps at 16 bytes.
perf::Goal peer_goal(std::size_t bytes, const Place &at)
{
    if (kSse2)
        return {bytes <= 16 ? 1.3 : 1.1, "the SSE2 step folds 16 bytes where glibc's takes as many"};
    if (at.glibc)
        return {1.1, "the locale's table settles each stop that the vector fold of its letters leaves"};
    return {1.1, "the call and the locale's look-up on top of a short comparison"};
}

// Calls use(name, wide, counted, run) for each case-blind export, run being
// the benchmark of it on the texts (wide ones on wn) at the place.
template <typename Use>
void each_export(const Place &at, Shared<char> n, Shared<char16_t> wn, Use use)
{
    use("_Stricmp", false, false,
        loop<char>(at, n, [](Narrow a, Narrow b, uint32_t, locale_t) { return _Stricmp(a, b); }));
    use("_Strnicmp", false, true,
        loop<char>(at, n, [](Narrow a, Narrow b, uint32_t c, locale_t) { return _Strnicmp(a, b, c); }));
    use("_Memicmp", false, true,
        loop<char>(at, n, [](Narrow a, Narrow b, uint32_t c, locale_t) { return _Memicmp(a, b, c); }));
    use("_Wcsicmp", true, false,
        loop<char16_t>(at, wn, [](Wide a, Wide b, uint32_t, locale_t) { return _Wcsicmp(a, b); }));
    use("_Wcsnicmp", true, true,
        loop<char16_t>(at, wn, [](Wide a, Wide b, uint32_t c, locale_t) { return _Wcsnicmp(a, b, c); }));
}

// Each comparison against the C library's, on texts of one size and kind.
void against_peers(const Place &at, std::size_t bytes, const std::string &size, Kind kind, Shared<char> n,
                   Shared<char16_t> wn)
{
    const std::string k = std::string("/") + kind_name(kind), tail = std::string("/") + at.name + k;
    const std::string l = at.glibc ? "_l" : "";
    auto strcasecmp_peer = loop<char>(at, n, [](Narrow a, Narrow b, uint32_t, locale_t g) {
        return g ? strcasecmp_l(a, b, g) : strcasecmp(a, b);
    });
    auto strncasecmp_peer = loop<char>(at, n, [](Narrow a, Narrow b, uint32_t c, locale_t g) {
        return g ? strncasecmp_l(a, b, c, g) : strncasecmp(a, b, c);
    });
    const std::string s = size + perf::level_suffix();
    const perf::Goal goal = peer_goal(bytes, at);
    each_export(at, n, wn, [&](const char *name, bool, bool counted, auto run) {
        if (counted)
            perf::compare(name + tail, "strncasecmp" + l + k, s, run, strncasecmp_peer, goal);
        else
            perf::compare(name + tail, "strcasecmp" + l + k, s, run, strcasecmp_peer, goal);
    });
}

// Six units, equal but for case, beside the plain loop on the same units.
void against_loop(const Place &at, Shared<char> n, Shared<char16_t> wn)
{
    const std::string tail = std::string("/") + at.name;
    const perf::Goal goal{1.0, "the call and the locale's look-up cost more than six folds"};
    auto narrow_loop = loop<char>(kC, n, [](Narrow a, Narrow b, uint32_t, locale_t) { return loop_icmp(a, b, kAll); });
    auto wide_loop = loop<char16_t>(kC, wn, [](Wide a, Wide b, uint32_t, locale_t) { return loop_icmp(a, b, kAll); });
    each_export({at.locale, at.name, nullptr}, n, wn, [&](const char *name, bool wide, bool, auto run) {
        if (wide)
            perf::compare(name + tail, "plain_icmp_wide", "6", run, wide_loop, goal);
        else
            perf::compare(name + tail, "plain_icmp", "6", run, narrow_loop, goal);
    });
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
    perf::compare(ours, peer, "16", run(fn), run([upper](Unit *s) { return loop_case(s, upper); }),
                  {1.0, "the call costs more than a 16-unit loop inlined in the caller"});
}

}  // namespace

int main(int argc, char **argv)
{
    if (!kSse2) {
        auto six = std::make_shared<Texts<char>>(6, Kind::equal);
        auto wide_six = std::make_shared<Texts<char16_t>>(6, Kind::equal);
        for (const Place &at : {kC, k1252})
            against_loop(at, six, wide_six);
    }
    for (auto [bytes, size] : {std::pair<std::size_t, const char *>{16, "16B"}, {4096, "4KiB"}, {1 << 20, "1MiB"}}) {
        if (kSse2 && bytes > 4096)
            continue;
        for (const Place &at : {kC, k1252})
            for (Kind kind : {Kind::equal, Kind::near, Kind::mixed, Kind::opposite}) {
                if (!at.glibc && (kind == Kind::mixed || kind == Kind::opposite))
                    continue;  // "C" folds ASCII alone
                auto n = std::make_shared<Texts<char>>(bytes, kind);
                auto wn = std::make_shared<Texts<char16_t>>(bytes / 2, kind);
                against_peers(at, bytes, size, kind, n, wn);
            }
    }
    if (!kSse2) {
        case_change<char>("_Strupr", "plain_upper", true, [](char *s) { return _Strupr(s); });
        case_change<char>("_Strlwr", "plain_lower", false, [](char *s) { return _Strlwr(s); });
        case_change<char16_t>("_Wcsupr", "plain_upper_wide", true, [](char16_t *s) { return _Wcsupr(s); });
    }
    if (const char *why = kSse2 ? perf::sse2_not_forced() : nullptr)
        return perf::report_unmeasured(why);
    return perf::run_with_ratios(argc, argv,
                                 kSse2 ? "SSE2 forms, AVX2 off: case-blind at most 1.30 over glibc at 16 bytes, "
                                         "1.10 at 4KiB"
                                       : "goals: case-blind at most 1.10 over the C library (strcasecmp_l in "
                                         "en_US.ISO-8859-1 for 1252), 1.00 over a plain loop at 6 bytes; case "
                                         "changes at most 1.00 over a plain loop");
}
