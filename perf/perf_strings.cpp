// SPDX-License-Identifier: MIT
// The string exports beside their peers: the C library's byte functions for
// the narrow exports; ICU's UTF-16 functions and the C library's byte and
// 32-bit wchar_t functions for the wide ones. Every pair works on the same
// number of bytes (16 characters each for the short size), so a time ratio
// below 1 means more bytes per second than the peer.
#include "peer_ratio.h"
#include "sizes.h"

#include <tavix/tavix.h>

#include <unicode/ustring.h>

#include <cstring>
#include <cwchar>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

const char kSet[] = "abcdefghijklmnop";

template <class C>
std::basic_string<C> widen(const char *s)
{
    return std::basic_string<C>(s, s + std::strlen(s));
}

// Everything one size of one character type needs, built before timing.
template <class C>
struct Input {
    explicit Input(std::size_t n) : n(n), text(n + 1), dest(2 * n + 2), words(n + 1), spanned(n + 1), tokens(n + 1)
    {
        std::mt19937 rng(1);
        for (std::size_t i = 0; i < n; ++i) {
            text[i] = static_cast<C>('a' + i % 25);  // 'z' is never found
            words[i] = static_cast<C>('a' + rng() % 26);
            spanned[i] = static_cast<C>(kSet[rng() % 16]);
            tokens[i] = i % 8 == 7 ? C(' ') : text[i];
        }
        if (n > 0)
            spanned[n - 1] = C('z');
        same = text;
        saved = tokens;
        std::copy(text.begin(), text.end(), dest.begin());
        split = dest;
        std::copy(text.begin(), text.end(), split.begin() + static_cast<std::ptrdiff_t>(n + 1));
        needle = widen<C>("qzjxkvwy");
        set = widen<C>(kSet);
    }
    // dest starts with the text, so that a cat appends to n units.
    void reset() { dest[n] = 0; }
    // split holds the text twice; copying its upper copy down to its start
    // takes the copy path of a destination below the source.
    C *upper() { return split.data() + n + 1; }
    C *fresh_tokens()
    {
        std::copy(saved.begin(), saved.end(), tokens.begin());
        return tokens.data();
    }

    std::size_t n;
    std::vector<C> text, same, dest, split, words, spanned, tokens, saved;
    std::basic_string<C> needle, set;
};

// Times f(input) on units characters of type C; counts bytes of C.
template <class C, class F>
auto timed(std::size_t units, F f)
{
    return [units, f](benchmark::State &state) {
        Input<C> in(units);
        for (auto _ : state) {
            benchmark::DoNotOptimize(f(in));
            benchmark::ClobberMemory();
        }
        state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * units * sizeof(C)));
    };
}

using perf::kSizes;
using perf::Size;

template <class A, class B, class FA, class FB>
void pair(const char *ours, const char *peer, const Size &size, FA fa, FB fb, perf::Goal goal = {})
{
    perf::compare(ours, peer, size.name, timed<A>(size.units<A>(), fa), timed<B>(size.units<B>(), fb), goal);
}

// Times f(*in) on an input shared with the peer's run, so that neither gains
// from where its buffers happen to lie (at 16 bytes the C library's paths
// differ by alignment and by the distance to a page end).
template <class C, class F>
auto timed_on(std::shared_ptr<Input<C>> in, F f)
{
    return [in, f](benchmark::State &state) {
        for (auto _ : state) {
            benchmark::DoNotOptimize(f(*in));
            benchmark::ClobberMemory();
        }
        state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * in->n));
    };
}

const perf::Goal kForward{1.15, "the export's own call on top of the C library's"};
const perf::Goal kPerToken{1.0, "the per-thread position costs more than strtok_r's caller-held one"};

// Our export and the C library's function on the same arguments and the
// same buffers; at the short size, where the call itself is most of the
// time, within 1.15.
#define NARROW_AS(label, ours, peer, body)                                                              \
    perf::compare(label, #peer, size.name, timed_on(in, [](Input<char> &in) { auto f = ours; return body; }), \
                  timed_on(in, [](Input<char> &in) { auto f = [](auto... a) { return peer(a...); }; return body; }), \
                  size.bytes == 0 ? kForward : perf::Goal{})
#define NARROW(ours, peer, body) NARROW_AS(#ours, ours, peer, body)

void narrow(const Size &size)
{
    auto in = std::make_shared<Input<char>>(size.units<char>());
    NARROW(Strlen, std::strlen, f(in.text.data()));
    NARROW(Strchr, std::strchr, f(in.text.data(), 'z'));
    NARROW(Strrchr, std::strrchr, f(in.text.data(), 'z'));
    NARROW(Strstr, std::strstr, f(in.words.data(), in.needle.c_str()));
    NARROW(Strspn, std::strspn, f(in.spanned.data(), kSet));
    NARROW(Strcspn, std::strcspn, f(in.text.data(), "z"));
    NARROW(Strpbrk, std::strpbrk, f(in.text.data(), "zZ"));
    NARROW(Strcmp, std::strcmp, f(in.text.data(), in.same.data()));
    NARROW(Strncmp, std::strncmp, f(in.text.data(), in.same.data(), in.n));
    NARROW(Strcpy, std::strcpy, f(in.dest.data(), in.text.data()));
    NARROW_AS("Strcpy_down", Strcpy, std::strcpy, f(in.split.data(), in.upper()));
    NARROW(Strncpy, std::strncpy, f(in.dest.data(), in.text.data(), in.n + 1));
    NARROW(Strcat, std::strcat, (in.reset(), f(in.dest.data(), in.text.data())));
    NARROW(Strncat, std::strncat, (in.reset(), f(in.dest.data(), in.text.data(), in.n)));
}

// The wide exports: the ICU peer, then the C library's bytes and wchar_t.
void wide(const Size &size)
{
    using I = Input<char16_t>;
    using B = Input<char>;
    using L = Input<wchar_t>;
    pair<char16_t, char16_t>("Wcslen", "u_strlen", size, [](I &in) { return Wcslen(in.text.data()); },
                             [](I &in) { return u_strlen(in.text.data()); });
    pair<char16_t, wchar_t>("Wcslen", "wcslen", size, [](I &in) { return Wcslen(in.text.data()); },
                            [](L &in) { return std::wcslen(in.text.data()); });
    pair<char16_t, char16_t>("Wcschr", "u_strchr", size, [](I &in) { return Wcschr(in.text.data(), 'z'); },
                             [](I &in) { return u_strchr(in.text.data(), u'z'); });
    pair<char16_t, wchar_t>("Wcschr", "wcschr", size, [](I &in) { return Wcschr(in.text.data(), 'z'); },
                            [](L &in) { return std::wcschr(in.text.data(), L'z'); });
    pair<char16_t, char16_t>("Wcsrchr", "u_strrchr", size, [](I &in) { return Wcsrchr(in.text.data(), 'z'); },
                             [](I &in) { return u_strrchr(in.text.data(), u'z'); });
    pair<char16_t, char16_t>("Wcscmp", "u_strcmp", size, [](I &in) { return Wcscmp(in.text.data(), in.same.data()); },
                             [](I &in) { return u_strcmp(in.text.data(), in.same.data()); });
    pair<char16_t, char16_t>(
        "Wcsncmp", "u_strncmp", size,
        [](I &in) { return Wcsncmp(in.text.data(), in.same.data(), static_cast<uint32_t>(in.n)); },
        [](I &in) { return u_strncmp(in.text.data(), in.same.data(), static_cast<int32_t>(in.n)); });
    pair<char16_t, char16_t>("Wcsstr", "u_strstr", size,
                             [](I &in) { return Wcsstr(in.words.data(), in.needle.c_str()); },
                             [](I &in) { return u_strstr(in.words.data(), in.needle.c_str()); });
    pair<char16_t, char>("Wcsstr", "strstr", size, [](I &in) { return Wcsstr(in.words.data(), in.needle.c_str()); },
                         [](B &in) { return std::strstr(in.words.data(), in.needle.c_str()); },
                         {2.0, "a search over twice the bytes should cost at most twice the time"});
    pair<char16_t, wchar_t>("Wcsstr", "wcsstr", size,
                            [](I &in) { return Wcsstr(in.words.data(), in.needle.c_str()); },
                            [](L &in) { return std::wcsstr(in.words.data(), in.needle.c_str()); });
    pair<char16_t, char16_t>("Wcsspn", "u_strspn", size, [](I &in) { return Wcsspn(in.spanned.data(), in.set.c_str()); },
                             [](I &in) { return u_strspn(in.spanned.data(), in.set.c_str()); });
    pair<char16_t, char16_t>("Wcscspn", "u_strcspn", size, [](I &in) { return Wcscspn(in.text.data(), u"zZ"); },
                             [](I &in) { return u_strcspn(in.text.data(), u"zZ"); });
    pair<char16_t, char16_t>("Wcspbrk", "u_strpbrk", size, [](I &in) { return Wcspbrk(in.text.data(), u"zZ"); },
                             [](I &in) { return u_strpbrk(in.text.data(), u"zZ"); });
    pair<char16_t, char16_t>("Wcscpy", "u_strcpy", size, [](I &in) { return Wcscpy(in.dest.data(), in.text.data()); },
                             [](I &in) { return u_strcpy(in.dest.data(), in.text.data()); });
    pair<char16_t, char16_t>(
        "Wcsncpy", "u_strncpy", size,
        [](I &in) { return Wcsncpy(in.dest.data(), in.text.data(), static_cast<uint32_t>(in.n + 1)); },
        [](I &in) { return u_strncpy(in.dest.data(), in.text.data(), static_cast<int32_t>(in.n + 1)); });
    pair<char16_t, char16_t>("Wcscat", "u_strcat", size,
                             [](I &in) { in.reset(); return Wcscat(in.dest.data(), in.text.data()); },
                             [](I &in) { in.reset(); return u_strcat(in.dest.data(), in.text.data()); });
    pair<char16_t, char16_t>(
        "Wcsncat", "u_strncat", size,
        [](I &in) { in.reset(); return Wcsncat(in.dest.data(), in.text.data(), static_cast<uint32_t>(in.n)); },
        [](I &in) { in.reset(); return u_strncat(in.dest.data(), in.text.data(), static_cast<int32_t>(in.n)); });
}

// Splits the whole text into its words, restoring it first. Beside
// strtok_r every export splits as many units, so as many tokens: a ratio per
// token, within 1.0.
void tokens(const Size &size)
{
    pair<char, char>(
        "Strtok", "strtok", size,
        [](Input<char> &in) { std::size_t k = 0; for (char *t = Strtok(in.fresh_tokens(), " "); t; t = Strtok(nullptr, " ")) ++k; return k; },
        [](Input<char> &in) { std::size_t k = 0; for (char *t = std::strtok(in.fresh_tokens(), " "); t; t = std::strtok(nullptr, " ")) ++k; return k; });
    const std::size_t units = size.units<char16_t>();
    auto strtok_r_peer = timed<char>(units, [](Input<char> &in) {
        std::size_t k = 0;
        char *save = nullptr;
        for (char *t = strtok_r(in.fresh_tokens(), " ", &save); t; t = strtok_r(nullptr, " ", &save))
            ++k;
        return k;
    });
    perf::compare("Strtok_tokens", "strtok_r", size.name, timed<char>(units, [](Input<char> &in) {
        std::size_t k = 0;
        for (char *t = Strtok(in.fresh_tokens(), " "); t; t = Strtok(nullptr, " "))
            ++k;
        return k;
    }), strtok_r_peer, kPerToken);
    perf::compare("Wcstok_tokens", "strtok_r", size.name, timed<char16_t>(units, [](Input<char16_t> &in) {
        std::size_t k = 0;
        for (char16_t *t = Wcstok(in.fresh_tokens(), u" "); t; t = Wcstok(nullptr, u" "))
            ++k;
        return k;
    }), strtok_r_peer, kPerToken);
    pair<char16_t, char16_t>(
        "Wcstok", "u_strtok_r", size,
        [](Input<char16_t> &in) { std::size_t k = 0; for (char16_t *t = Wcstok(in.fresh_tokens(), u" "); t; t = Wcstok(nullptr, u" ")) ++k; return k; },
        [](Input<char16_t> &in) {
            std::size_t k = 0;
            UChar *save = nullptr;
            for (UChar *t = u_strtok_r(in.fresh_tokens(), u" ", &save); t; t = u_strtok_r(nullptr, u" ", &save))
                ++k;
            return k;
        });
}

// Spans over a 16-unit set at 64 KiB, where the set structure must pay.
void spans_64k()
{
    const Size size{1 << 16, "64KiB"};
    pair<char16_t, char16_t>("Wcsspn", "u_strspn", size,
                             [](Input<char16_t> &in) { return Wcsspn(in.spanned.data(), in.set.c_str()); },
                             [](Input<char16_t> &in) { return u_strspn(in.spanned.data(), in.set.c_str()); },
                             {0.10, "a set of 16 units should be a look-up, not a scan of the set per unit"});
    pair<char16_t, char16_t>("Wcscspn", "u_strcspn", size,
                             [](Input<char16_t> &in) { return Wcscspn(in.text.data(), u"zyxwvutsrq"); },
                             [](Input<char16_t> &in) { return u_strcspn(in.text.data(), u"zyxwvutsrq"); });
}

// Periodic worst case: "a...a" against "a...ab" of half its length. The
// pair's ratio is the cost of ten times the haystack over the cost of one.
void periodic()
{
    auto run = [](std::size_t units) {
        return [units](benchmark::State &state) {
            std::u16string hay(units, u'a'), needle(units / 2, u'a');
            needle.back() = u'b';
            for (auto _ : state)
                benchmark::DoNotOptimize(Wcsstr(hay.c_str(), needle.c_str()));
            state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * units * 2));
        };
    };
    const perf::Goal linear{12, "a search that backs up on a periodic needle grows faster than its haystack"};
    perf::compare("Wcsstr_periodic_10n", "Wcsstr_periodic_n", "n=8KiB", run(40960), run(4096), linear);
    perf::compare("Wcsstr_periodic_10n", "Wcsstr_periodic_n", "n=200KiB", run(1024000), run(102400), linear);
}

}  // namespace

int main(int argc, char **argv)
{
    for (const Size &size : kSizes) {
        narrow(size);
        wide(size);
        tokens(size);
    }
    spans_64k();
    periodic();
    return perf::run_with_ratios(argc, argv,
                                 "goals: narrow forwarders at most 1.15 at 16; tokens at most 1.0 per token; Wcsstr over strstr at most 2.0; "
                                 "Wcsspn over u_strspn at 64KiB at most 0.10; periodic x10 at most 12");
}
