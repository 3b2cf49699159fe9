// SPDX-License-Identifier: MIT
// Runs the registered benchmarks and ends with one line per pair: our
// export's time per iteration divided by its peer's, measured in the same run,
// and, where the pair has a goal, the goal and whether the ratio meets it.
// Every program prints its ratio lines in this one form, which scripts/perf.sh
// collects:
//   ratio  <ours> / <peer>  <ratio>  goal <= <goal>  met|MISSED
//   ratio  <ours> / <peer>  <ratio>  (no goal)
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <unistd.h>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace perf {

class RatioReporter : public benchmark::ConsoleReporter {
public:
    explicit RatioReporter(OutputOptions options) : ConsoleReporter(options) {}
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &r : runs) {
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "mean") {
                means_[r.run_name.str()] = r.GetAdjustedRealTime();
            } else if (r.run_type == Run::RT_Iteration) {
                auto &[sum, n] = sums_[r.run_name.str()];
                sum += r.GetAdjustedRealTime();
                ++n;
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    // Mean time per iteration over the repetitions; 0 when it did not run.
    double time(const std::string &name) const
    {
        if (auto m = means_.find(name); m != means_.end())
            return m->second;
        auto s = sums_.find(name);
        return s == sums_.end() ? 0.0 : s->second.first / s->second.second;
    }

private:
    std::map<std::string, double> means_;
    std::map<std::string, std::pair<double, int>> sums_;
};

struct Pair {
    std::string ours, peer;
    double goal;  // highest ratio that meets the goal; 0 when the pair has none
};

inline std::vector<Pair> &pairs()
{
    static std::vector<Pair> list;
    return list;
}

// Registers a benchmark once, however many pairs it is part of.
template <typename Fn>
void register_once(const std::string &name, Fn fn)
{
    static std::set<std::string> registered;
    if (registered.insert(name).second)
        benchmark::RegisterBenchmark(name.c_str(), fn);
}

// Pairs our export with its peer at one size; `goal` is the highest time
// ratio that meets the goal (0: the pair is shown for reference only).
template <typename Ours, typename Peer>
void compare(const std::string &ours, const std::string &peer, const std::string &size, Ours run_ours,
             Peer run_peer, double goal = 0)
{
    std::string a = ours + "/" + size, b = peer + "/" + size;
    register_once(a, run_ours);
    register_once(b, run_peer);
    pairs().push_back({a, b, goal});
}

inline void print_ratio(const std::string &ours, const std::string &peer, double ratio, double goal)
{
    if (goal > 0)
        std::printf("ratio  %-30s / %-30s %6.2f  goal <= %.2f  %s\n", ours.c_str(), peer.c_str(), ratio, goal,
                    ratio <= goal ? "met" : "MISSED");
    else
        std::printf("ratio  %-30s / %-30s %6.2f  (no goal)\n", ours.c_str(), peer.c_str(), ratio);
}

// A reporter of our own ignores --benchmark_color: colour as that flag says,
// and by default only on a terminal.
inline benchmark::ConsoleReporter::OutputOptions output_options(int argc, char **argv)
{
    bool color = isatty(fileno(stdout));
    const std::string flag = "--benchmark_color=";
    for (int i = 1; i < argc; ++i)
        if (std::string arg = argv[i]; arg.rfind(flag, 0) == 0) {
            const std::string value = arg.substr(flag.size());
            if (value != "auto")
                color = value == "true" || value == "yes" || value == "1";
        }
    return color ? benchmark::ConsoleReporter::OO_ColorTabular : benchmark::ConsoleReporter::OO_Tabular;
}

inline int run_with_ratios(int argc, char **argv, const char *goal)
{
    RatioReporter reporter(output_options(argc, argv));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nTime ratio, ours / peer (%s):\n", goal);
    for (const Pair &p : pairs()) {
        double a = reporter.time(p.ours), b = reporter.time(p.peer);
        if (a > 0 && b > 0)
            print_ratio(p.ours, p.peer, a / b, p.goal);
    }
    benchmark::Shutdown();
    return 0;
}

}  // namespace perf
