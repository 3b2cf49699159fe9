// The wide string exports beside their peers: the C library's functions on
// its 32-bit wchar_t and on bytes, and ICU's UTF-16 functions. Each run ends
// with a summary: for 4 KiB and 1 MiB strings, our bytes per second over each
// peer's (above 1: faster); for 16-character strings, our time per call over
// each peer's (below 1: faster).
#include <tavix/tavix.h>

#include <benchmark/benchmark.h>
#include <unicode/ustring.h>

#include <cstdio>
#include <cstring>
#include <cwchar>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr std::size_t kShort = 16;  // characters; the other sizes are bytes
constexpr std::size_t kSizes[] = {kShort, 4096, 1 << 20};
constexpr const char *kPeers[] = {"wchar_t", "char", "ICU"};

// chars characters of type C from 'a' to 'y', so 'z' is never found.
template <class C>
std::vector<C> text(std::size_t chars)
{
    std::vector<C> s(chars + 1);
    for (std::size_t i = 0; i < chars; ++i)
        s[i] = static_cast<C>('a' + i % 25);
    s[chars] = 0;
    return s;
}

template <class C, class F>
void measure(benchmark::State &state, std::size_t size, F f)
{
    std::size_t chars = size == kShort ? kShort : size / sizeof(C);
    std::vector<C> a = text<C>(chars), b = text<C>(chars);
    const C *pa = a.data(), *pb = b.data();
    for (auto _ : state) {
        benchmark::DoNotOptimize(pa);
        benchmark::DoNotOptimize(pb);
        benchmark::DoNotOptimize(f(pa, pb, chars + 1));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * chars * sizeof(C)));
}

// One export and its three peers, in the order of kPeers.
template <class Ours, class Wide, class Narrow, class Icu>
void family(const char *name, Ours ours, Wide wide, Narrow narrow, Icu icu)
{
    for (std::size_t size : kSizes) {
        std::string suffix = "/" + std::to_string(size);
        benchmark::RegisterBenchmark((std::string(name) + "/Tavix" + suffix).c_str(),
                                     [=](benchmark::State &s) { measure<char16_t>(s, size, ours); });
        benchmark::RegisterBenchmark((std::string(name) + "/wchar_t" + suffix).c_str(),
                                     [=](benchmark::State &s) { measure<wchar_t>(s, size, wide); });
        benchmark::RegisterBenchmark((std::string(name) + "/char" + suffix).c_str(),
                                     [=](benchmark::State &s) { measure<char>(s, size, narrow); });
        benchmark::RegisterBenchmark((std::string(name) + "/ICU" + suffix).c_str(),
                                     [=](benchmark::State &s) { measure<UChar>(s, size, icu); });
    }
}

void register_all()
{
    family(
        "Wcslen", [](const char16_t *a, const char16_t *, std::size_t) { return Wcslen(a); },
        [](const wchar_t *a, const wchar_t *, std::size_t) { return std::wcslen(a); },
        [](const char *a, const char *, std::size_t) { return std::strlen(a); },
        [](const UChar *a, const UChar *, std::size_t) { return u_strlen(a); });
    family(
        "Wcschr", [](const char16_t *a, const char16_t *, std::size_t) { return Wcschr(a, u'z'); },
        [](const wchar_t *a, const wchar_t *, std::size_t) { return std::wcschr(a, L'z'); },
        [](const char *a, const char *, std::size_t) { return std::strchr(a, 'z'); },
        [](const UChar *a, const UChar *, std::size_t) { return u_strchr(a, u'z'); });
    family(
        "Wcsrchr", [](const char16_t *a, const char16_t *, std::size_t) { return Wcsrchr(a, u'z'); },
        [](const wchar_t *a, const wchar_t *, std::size_t) { return std::wcsrchr(a, L'z'); },
        [](const char *a, const char *, std::size_t) { return std::strrchr(a, 'z'); },
        [](const UChar *a, const UChar *, std::size_t) { return u_strrchr(a, u'z'); });
    family(
        "Wcscmp", [](const char16_t *a, const char16_t *b, std::size_t) { return Wcscmp(a, b); },
        [](const wchar_t *a, const wchar_t *b, std::size_t) { return std::wcscmp(a, b); },
        [](const char *a, const char *b, std::size_t) { return std::strcmp(a, b); },
        [](const UChar *a, const UChar *b, std::size_t) { return u_strcmp(a, b); });
    family(
        "Wcsncmp",
        [](const char16_t *a, const char16_t *b, std::size_t n) { return Wcsncmp(a, b, static_cast<uint32_t>(n)); },
        [](const wchar_t *a, const wchar_t *b, std::size_t n) { return std::wcsncmp(a, b, n); },
        [](const char *a, const char *b, std::size_t n) { return std::strncmp(a, b, n); },
        [](const UChar *a, const UChar *b, std::size_t n) { return u_strncmp(a, b, static_cast<int32_t>(n)); });
}

// Keeps each run's time per call and bytes per second for the summary.
class Summary : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &r : runs)
            if (!r.error_occurred && r.run_type == Run::RT_Iteration)
                results_[r.benchmark_name()] = {r.GetAdjustedRealTime(), r.counters.at("bytes_per_second").value};
    }

    void Print() const
    {
        for (const char *name : {"Wcslen", "Wcschr", "Wcsrchr", "Wcscmp", "Wcsncmp"})
            for (std::size_t size : kSizes)
                PrintLine(name, size);
    }

private:
    struct Result {
        double time, rate;
    };

    void PrintLine(const std::string &name, std::size_t size) const
    {
        std::string suffix = "/" + std::to_string(size);
        auto ours = results_.find(name + "/Tavix" + suffix);
        if (ours == results_.end())
            return;
        bool per_call = size == kShort;
        std::printf("%-8s %-9s %s", name.c_str(), per_call ? "16 chars" : size == 4096 ? "4 KiB" : "1 MiB",
                    per_call ? "time over" : "bytes/s over");
        for (const char *peer : kPeers)
            if (auto p = results_.find(name + "/" + peer + suffix); p != results_.end())
                std::printf("  %s %.2f", peer,
                            per_call ? ours->second.time / p->second.time : ours->second.rate / p->second.rate);
        std::printf("\n");
    }

    std::map<std::string, Result> results_;
};

}  // namespace

int main(int argc, char **argv)
{
    register_all();
    benchmark::Initialize(&argc, argv);
    Summary summary;
    benchmark::RunSpecifiedBenchmarks(&summary);
    summary.Print();
    benchmark::Shutdown();
}
