// SPDX-License-Identifier: MIT
// Runs the registered benchmarks and ends with one line per pair: our
// export's time per iteration divided by its peer's, both the median of
// repetitions interleaved in the same run, and, where the pair has a goal,
// the goal and whether the ratio meets it. Every program prints its ratio
// lines in this one form, which scripts/perf.sh collects:
//   ratio  <ours> / <peer>  <ratio>  goal <= <goal>  met
//   ratio  <ours> / <peer>  <ratio>  goal <= <goal>  MISSED  why: <known cause>
//   ratio  <ours> / <peer>  <ratio>  goal <= <goal>  BOUND  why: <limit>; shown by: <floor measured>
//   ratio  <ours> / <peer>  -  goal <= <goal>  NO PEER  <why the peer cannot run>
//   ratio  <ours> / <peer>  -  goal <= <goal>  FAILED  <why ours could not run>
//   ratio  <ours> / <peer>  <ratio>  (no goal)
// and any of them may end in "  [<note>]".
#pragma once

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace perf {

// A goal and, beside it, what is known to keep a ratio above it, printed
// when it is missed.
struct Goal {
    Goal(double most = 0, const char *why = "") : most(most), why(why) {}
    double most;      // highest ratio that meets the goal; 0: shown for reference only
    const char *why;  // one line
};

class RatioReporter : public benchmark::ConsoleReporter {
public:
    explicit RatioReporter(OutputOptions options) : ConsoleReporter(options) {}
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &r : runs) {
            const std::string name = r.run_name.str();
            if (r.error_occurred)
                errors_[name] = r.error_message;
            else if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median")
                medians_[name] = r.GetAdjustedCPUTime();
            else if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "cv")
                spread_[name] = r.cpu_accumulated_time;  // a fraction, not scaled by iterations
            else if (r.run_type == Run::RT_Iteration)
                single_[name] = r.GetAdjustedCPUTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    // Median CPU time per iteration over the repetitions (the one run's
    // time when there was one); 0 when it did not run.
    double time(const std::string &name) const
    {
        if (auto m = medians_.find(name); m != medians_.end())
            return m->second;
        auto s = single_.find(name);
        return s == single_.end() ? 0.0 : s->second;
    }
    // The repetitions' coefficient of variation; 0 without repetitions.
    double spread(const std::string &name) const
    {
        auto s = spread_.find(name);
        return s == spread_.end() ? 0.0 : s->second;
    }
    // Why it could not run, or null when it ran or was not asked for.
    const std::string *error(const std::string &name) const
    {
        auto e = errors_.find(name);
        return e == errors_.end() ? nullptr : &e->second;
    }

private:
    std::map<std::string, double> medians_, single_, spread_;
    std::map<std::string, std::string> errors_;
};

struct Pair {
    std::string ours, peer;
    Goal goal;
    // A benchmark no implementation of ours can beat here (the platform
    // call the export must make, the bytes it must touch): when it alone
    // misses the goal, the goal cannot be met on this machine and the row
    // says so, with that measurement and what it shows.
    std::string floor = {};
    const char *floor_why = "";
    std::string note = {};
};

inline std::vector<Pair> &pairs()
{
    static std::vector<Pair> list;
    return list;
}

// Pairs of values measured while setting up rather than timed (sizes).
struct ValuePair {
    std::string ours, peer;
    double a, b;
    std::string note;
};

inline std::vector<ValuePair> &value_pairs()
{
    static std::vector<ValuePair> list;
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

// Pairs our export with its peer at one size.
template <typename Ours, typename Peer>
void compare(const std::string &ours, const std::string &peer, const std::string &size, Ours run_ours,
             Peer run_peer, Goal goal = {})
{
    std::string a = ours + "/" + size, b = peer + "/" + size;
    register_once(a, run_ours);
    register_once(b, run_peer);
    pairs().push_back({a, b, goal});
}

// Gives the pair compared last a floor (see Pair), at its size.
inline void bound_by(const std::string &floor, const char *why)
{
    Pair &p = pairs().back();
    p.floor = floor + p.ours.substr(p.ours.find('/'));
    p.floor_why = why;
}

inline void print_ratio(const Pair &p, const RatioReporter &r)
{
    const double a = r.time(p.ours), b = r.time(p.peer);
    const std::string *ours_error = r.error(p.ours), *peer_error = r.error(p.peer);
    if (!ours_error && !peer_error && (a <= 0 || b <= 0))
        return;  // left out by a filter
    std::printf("ratio  %-36s / %-36s ", p.ours.c_str(), p.peer.c_str());
    const std::string note = p.note.empty() ? "" : "  [" + p.note + "]";
    if (ours_error || peer_error) {
        std::printf("%6s  goal <= %.2f  %s  %s%s\n", "-", p.goal.most, ours_error ? "FAILED" : "NO PEER",
                    (ours_error ? ours_error : peer_error)->c_str(), note.c_str());
        return;
    }
    const double ratio = a / b;
    if (p.goal.most <= 0) {
        std::printf("%6.2f  (no goal)%s\n", ratio, note.c_str());
        return;
    }
    std::printf("%6.2f  goal <= %.2f  ", ratio, p.goal.most);
    const double floor = p.floor.empty() ? 0 : r.time(p.floor) / b;
    if (ratio <= p.goal.most)
        std::printf("met");
    else if (floor > p.goal.most)
        std::printf("BOUND  why: %s; shown by: %s alone takes %.2f of the peer's time", p.floor_why,
                    p.floor.c_str(), floor);
    else
        std::printf("MISSED  why: %s", *p.goal.why ? p.goal.why : "(no cause recorded)");
    // A miss by less than the two runs' spread may be the machine's noise.
    const double noise = std::sqrt(std::pow(r.spread(p.ours), 2) + std::pow(r.spread(p.peer), 2));
    if (ratio > p.goal.most && ratio < p.goal.most * (1 + noise))
        std::printf("  [within the repetitions' spread of %.0f %%]", 100 * noise);
    std::printf("%s\n", note.c_str());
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

// One program's runs and, at the end, its ratios. Unless the command line
// says otherwise, each benchmark runs 7 repetitions of 0.05 s, interleaved
// at random with every other's, so that a drift of the machine's speed
// falls on ours and the peer alike; the median counts.
class Session {
public:
    Session(int argc, char **argv) : reporter_(output_options(argc, argv))
    {
        static const char *defaults[] = {"--benchmark_repetitions=7", "--benchmark_min_time=0.05",
                                         "--benchmark_enable_random_interleaving=true",
                                         "--benchmark_report_aggregates_only=true"};
        args_.push_back(argv[0]);
        for (const char *d : defaults)
            args_.push_back(const_cast<char *>(d));
        for (int i = 1; i < argc; ++i)
            args_.push_back(argv[i]);
        int n = static_cast<int>(args_.size());
        benchmark::Initialize(&n, args_.data());
        filter_ = benchmark::GetBenchmarkFilter();
    }
    // Runs the benchmarks the command line's filter chose, or those the
    // given filter does (a leading '-' excludes).
    void run(const std::string &filter = "")
    {
        benchmark::SetBenchmarkFilter(filter.empty() ? filter_ : filter);
        benchmark::RunSpecifiedBenchmarks(&reporter_);
    }
    int finish(const char *goals)
    {
        std::printf("\nTime ratio, ours / peer, medians (%s):\n", goals);
        for (const Pair &p : pairs())
            print_ratio(p, reporter_);
        for (const ValuePair &v : value_pairs())
            std::printf("ratio  %-36s / %-36s %6.2f  (no goal)  [%s]\n", v.ours.c_str(), v.peer.c_str(),
                        v.a / v.b, v.note.c_str());
        benchmark::Shutdown();
        return 0;
    }

private:
    RatioReporter reporter_;
    std::vector<char *> args_;
    std::string filter_;
};

// Prints every pair as one that could not be measured, and why, without
// running anything.
inline int report_unmeasured(const char *why)
{
    for (const Pair &p : pairs())
        std::printf("ratio  %-36s / %-36s %6s  goal <= %.2f  FAILED  %s\n", p.ours.c_str(), p.peer.c_str(), "-",
                    p.goal.most, why);
    return 0;
}

inline int run_with_ratios(int argc, char **argv, const char *goals)
{
    Session s(argc, argv);
    s.run();
    return s.finish(goals);
}

}  // namespace perf
