// The "C"-locale case exports beside the C library's case-blind comparisons
// and beside plain loops, on strings that match case-blind to their end.
#include "peer_ratio.h"

#include <tavix/tavix.h>

#include <strings.h>
#include <unicode/uchar.h>
#include <unicode/ustring.h>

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

template <typename Unit>
struct Texts {
    explicit Texts(std::size_t n)
    {
        for (std::size_t i = 0; i < n; ++i) {
            lower.push_back(static_cast<Unit>('a' + i % 26));
            upper.push_back(static_cast<Unit>('A' + i % 26));
        }
    }
    std::basic_string<Unit> lower, upper;
};

// Ours and its peers run on the same texts, so that neither gains from where
// its text happens to lie.
template <typename Unit, typename Fn>
auto loop(std::shared_ptr<Texts<Unit>> t, Fn fn)
{
    return [t, fn](benchmark::State &state) {
        for (auto _ : state) {
            benchmark::DoNotOptimize(fn(*t));
            benchmark::ClobberMemory();
        }
        state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * t->lower.size() * sizeof(Unit)));
    };
}

using N = Texts<char>;
using W = Texts<char16_t>;
constexpr std::size_t kAll = ~std::size_t{0};

void register_narrow(std::size_t n, const std::string &size)
{
    auto u = static_cast<uint32_t>(n);
    auto cmp = std::make_shared<N>(n), upr = std::make_shared<N>(n), lwr = std::make_shared<N>(n);
    auto stricmp = loop(cmp, [](N &t) { return _Stricmp(t.lower.c_str(), t.upper.c_str()); });
    auto strnicmp = loop(cmp, [u](N &t) { return _Strnicmp(t.lower.c_str(), t.upper.c_str(), u); });
    auto memicmp = loop(cmp, [u](N &t) { return _Memicmp(t.lower.data(), t.upper.data(), u); });
    auto plain = loop(cmp, [](N &t) { return loop_icmp(t.lower.c_str(), t.upper.c_str(), kAll); });
    auto strncasecmp_peer = loop(cmp, [](N &t) {
        return strncasecmp(t.lower.c_str(), t.upper.c_str(), t.lower.size());
    });
    perf::compare("_Stricmp", "strcasecmp", size, stricmp,
                  loop(cmp, [](N &t) { return strcasecmp(t.lower.c_str(), t.upper.c_str()); }));
    perf::compare("_Stricmp", "plain_icmp", size, stricmp, plain);
    perf::compare("_Strnicmp", "strncasecmp", size, strnicmp, strncasecmp_peer);
    perf::compare("_Strnicmp", "plain_icmp", size, strnicmp, plain);
    perf::compare("_Memicmp", "strncasecmp", size, memicmp, strncasecmp_peer);
    perf::compare("_Memicmp", "plain_icmp", size, memicmp, plain);
    perf::compare("_Strupr", "plain_upper", size, loop(upr, [](N &t) { return _Strupr(t.lower.data()); }),
                  loop(upr, [](N &t) { return loop_case(t.lower.data(), true); }));
    perf::compare("_Strlwr", "plain_lower", size, loop(lwr, [](N &t) { return _Strlwr(t.upper.data()); }),
                  loop(lwr, [](N &t) { return loop_case(t.upper.data(), false); }));
}

void register_wide(std::size_t n, const std::string &size)
{
    auto cmp = std::make_shared<W>(n), upr = std::make_shared<W>(n);
    auto wcsicmp = loop(cmp, [](W &t) { return _Wcsicmp(t.lower.c_str(), t.upper.c_str()); });
    perf::compare("_Wcsicmp", "plain_icmp", size, wcsicmp,
                  loop(cmp, [](W &t) { return loop_icmp(t.lower.c_str(), t.upper.c_str(), kAll); }));
    perf::compare("_Wcsicmp", "u_strcasecmp", size, wcsicmp, loop(cmp, [](W &t) {
                      return u_strcasecmp(t.lower.c_str(), t.upper.c_str(), U_FOLD_CASE_DEFAULT);
                  }));
    perf::compare("_Wcsupr", "plain_upper", size, loop(upr, [](W &t) { return _Wcsupr(t.lower.data()); }),
                  loop(upr, [](W &t) { return loop_case(t.lower.data(), true); }));
}

}  // namespace

int main(int argc, char **argv)
{
    for (auto [n, size] : {std::pair<std::size_t, const char *>{16, "16B"}, {4096, "4KiB"}}) {
        register_narrow(n, size);
        register_wide(n, size);
    }
    return perf::run_with_ratios(argc, argv, "the \"C\" paths as they stand; the locale engine keeps them within 1.05");
}
