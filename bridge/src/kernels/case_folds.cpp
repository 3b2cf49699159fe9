// SPDX-License-Identifier: MIT
// The case pairs of a locale's tables (case_folds.h): the two ranges and two
// holes that hold the most of them, each range within one block of 32 units
// that share their bits but 0x20.
#include "kernels/case_folds.h"

#include <algorithm>
#include <memory>
#include <new>
#include <vector>

namespace tvx {
namespace {

// u & ~0x20 == u, and u and u | 0x20 both fold to u | 0x20: the upper unit
// of a pair the vector steps may fold.
template <typename Lower>
bool pairs_with_its_small(const Lower &lower, unsigned u)
{
    unsigned small = u | 0x20;
    return !(u & 0x20) && lower(u) == small && lower(small) == small;
}

struct Span {
    unsigned lo = 0x20, hi = 0x20, members = 0;  // the sentinel range, which folds nothing
    std::vector<unsigned> holes;
};

// Runs of such units within each block of 32, and every merge of runs in one
// block that costs at most two holes.
template <typename Lower>
std::vector<Span> candidates(const Lower &lower)
{
    std::vector<Span> spans;
    for (unsigned block = 0; block < 256; block += 64) {  // the units 0x00-0x1F, 0x40-0x5F, ... with 0x20 clear
        std::vector<Span> runs;
        for (unsigned u = block; u < block + 32; ++u) {
            if (!pairs_with_its_small(lower, u))
                continue;
            if (runs.empty() || runs.back().hi + 1 != u)
                runs.push_back(Span{u, u, 0, {}});
            runs.back().hi = u;
            ++runs.back().members;
        }
        for (std::size_t i = 0; i < runs.size(); ++i) {
            Span merged = runs[i];
            spans.push_back(merged);
            for (std::size_t j = i + 1; j < runs.size(); ++j) {
                for (unsigned gap = merged.hi + 1; gap < runs[j].lo; ++gap)
                    merged.holes.push_back(gap);
                if (merged.holes.size() > 2)
                    break;
                merged.hi = runs[j].hi;
                merged.members += runs[j].members;
                spans.push_back(merged);
            }
        }
    }
    return spans;
}

// The two disjoint spans of at most two holes in all that hold the most.
template <typename Lower>
void choose(const Lower &lower, std::uint8_t lo[2], std::uint8_t hi[2], std::uint8_t holes[2])
{
    const std::vector<Span> spans = candidates(lower);
    const Span none;
    const Span *best[2] = {&none, &none};
    unsigned most = 0;
    for (const Span &a : spans) {
        if (a.members > most) {
            most = a.members;
            best[0] = &a, best[1] = &none;
        }
        for (const Span &b : spans)
            if (b.lo > a.hi && a.holes.size() + b.holes.size() <= 2 && a.members + b.members > most) {
                most = a.members + b.members;
                best[0] = &a, best[1] = &b;
            }
    }
    std::vector<unsigned> all = best[0]->holes;
    all.insert(all.end(), best[1]->holes.begin(), best[1]->holes.end());
    all.resize(2, 0x20);
    for (int k = 0; k < 2; ++k) {
        lo[k] = static_cast<std::uint8_t>(best[k]->lo);
        hi[k] = static_cast<std::uint8_t>(best[k]->hi);
        holes[k] = static_cast<std::uint8_t>(all[k]);
    }
}

// The vector operands of the chosen ranges and holes, in lanes of T.
template <typename Lanes, typename T>
void fill(Lanes &l, const std::uint8_t lo[2], const std::uint8_t hi[2], const std::uint8_t holes[2])
{
    constexpr unsigned sign = T(1) << (8 * sizeof(T) - 1), n = 32 / sizeof(T);
    for (unsigned i = 0; i < n; ++i) {
        l.mask[i] = static_cast<T>(~0x20u);
        l.shift1[i] = static_cast<T>(sign - lo[0]);
        l.bound1[i] = static_cast<T>(sign + hi[0] - lo[0] + 1);
        l.shift2[i] = static_cast<T>(sign - lo[1]);
        l.bound2[i] = static_cast<T>(sign + hi[1] - lo[1] + 1);
        l.hole1[i] = holes[0];
        l.hole2[i] = holes[1];
        l.bit[i] = 0x20;
    }
}

struct Kept {
    const std::uint8_t *narrow_lower;
    const char16_t *wide_lower;
    std::unique_ptr<PairFolds> pairs;
};

// Pairs that fold nothing: the scans stop at every unit that differs.
const PairFolds &no_pairs() noexcept
{
    static const PairFolds none = [] {
        PairFolds p{};
        const std::uint8_t empty[2] = {0x20, 0x20};
        std::copy(empty, empty + 2, p.narrow_lo), std::copy(empty, empty + 2, p.narrow_hi);
        std::copy(empty, empty + 2, p.narrow_holes), std::copy(empty, empty + 2, p.wide_lo);
        std::copy(empty, empty + 2, p.wide_hi), std::copy(empty, empty + 2, p.wide_holes);
        fill<PairFolds::Lanes8, std::uint8_t>(p.narrow, p.narrow_lo, p.narrow_hi, p.narrow_holes);
        fill<PairFolds::Lanes16, std::uint16_t>(p.wide, p.wide_lo, p.wide_hi, p.wide_holes);
        return p;
    }();
    return none;
}

}  // namespace

const PairFolds *pair_folds(const std::uint8_t *narrow_lower, const char16_t *wide_lower) noexcept
{
    try {
        // The tables are kept for the process, one per code page and locale,
        // so their addresses name them; so are these, as a use may read them
        // late.
        static auto *kept = new std::vector<Kept>;
        for (const Kept &k : *kept)
            if (k.narrow_lower == narrow_lower && k.wide_lower == wide_lower)
                return k.pairs.get();
        auto p = std::make_unique<PairFolds>();
        choose([narrow_lower](unsigned u) { return unsigned{narrow_lower[u]}; }, p->narrow_lo, p->narrow_hi,
               p->narrow_holes);
        choose([wide_lower](unsigned u) { return unsigned{wide_lower[u]}; }, p->wide_lo, p->wide_hi,
               p->wide_holes);
        fill<PairFolds::Lanes8, std::uint8_t>(p->narrow, p->narrow_lo, p->narrow_hi, p->narrow_holes);
        fill<PairFolds::Lanes16, std::uint16_t>(p->wide, p->wide_lo, p->wide_hi, p->wide_holes);
        kept->push_back({narrow_lower, wide_lower, std::move(p)});
        return kept->back().pairs.get();
    } catch (const std::bad_alloc &) {
        return &no_pairs();
    }
}

}  // namespace tvx
