// SPDX-License-Identifier: MIT
// The choice of forms, and each level's case-blind comparisons against the
// plain level's, in "C" and in two single-byte locales: one whose fold
// agrees with "C"'s on ASCII and one whose does not. The level's wide
// kernels and block scans have tests of their own beside this one.
#include "kernels/case_folds.h"
#include "kernels/dispatch.h"
#include "locale/state.h"

#include <gtest/gtest.h>

#include "guarded_pages.h"
#include "levels.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

using tvx::Level;

const char *name_of(Level level)
{
    return level == Level::avx2 ? "avx2" : level == Level::sse2 ? "sse2" : "plain";
}

TEST(Dispatch, RunsTheBestLevelBuiltThatTheCpuRuns)
{
    const tvx::Forms &best = tvx::best_forms(tvx::cpu_level());
    EXPECT_EQ(&tvx::forms(), &best);
    EXPECT_LE(best.level, tvx::cpu_level());
    for (auto level = static_cast<int>(tvx::cpu_level()); level > static_cast<int>(best.level); --level)
        EXPECT_EQ(tvx::forms_at(static_cast<Level>(level)), nullptr) << "a better level is built";
    ASSERT_NE(tvx::forms_at(Level::plain), nullptr);
    EXPECT_EQ(&tvx::best_forms(Level::plain), tvx::forms_at(Level::plain));
    for (Level level : {Level::plain, Level::sse2, Level::avx2}) {
        if (const tvx::Forms *f = tvx::forms_at(level)) {
            EXPECT_EQ(f->level, level);
        }
    }
}

// The tests registered under glibc's tunables name the level they force;
// the probe must give it.
TEST(Dispatch, TheProbeHonoursTheCLibrarysTunables)
{
    const char *want = std::getenv("TAVIX_TEST_FORCED_LEVEL");
    if (!want)
        GTEST_SKIP() << "no level forced";
    EXPECT_STREQ(name_of(tvx::cpu_level()), want);
}

// The fold of "C", or of a single-byte code page whose accented capitals
// 0xC0 to 0xDE (but 0xD7) fold to their small letters, and in the wide
// table the Latin Extended-A pairs too; with ASCII as in "C" (western) or
// as in Turkish (I folds to the dotless i, 0xFD, the dotted capital 0xDD to
// i). The comparisons read the tables of the setting.
enum class Fold { c, western, turkish };

struct FoldTables {
    explicit FoldTables(Fold fold)
    {
        auto accented = [fold](unsigned u) { return fold != Fold::c && u >= 0xC0 && u <= 0xDE && u != 0xD7; };
        for (unsigned u = 0; u < 256; ++u)
            narrow[u] = static_cast<std::uint8_t>((u >= 'A' && u <= 'Z') || accented(u) ? u + 0x20 : u);
        if (fold == Fold::turkish) {
            narrow['I'] = 0xFD;
            narrow[0xDD] = 'i';
        }
        for (unsigned u = 0; u < wide.size(); ++u)
            wide[u] = static_cast<char16_t>(u < 256 ? narrow[u] : fold != Fold::c && u >= 0x100 && u < 0x180 ? u | 1 : u);
        if (fold == Fold::c)
            return;
        setting.ctype.is_c = false;
        setting.ctype.narrow_lower = narrow.data();
        setting.ctype.wide_lower = wide.data();
    }
    std::array<std::uint8_t, 256> narrow;
    std::vector<char16_t> wide = std::vector<char16_t>(65536);
    tvx::LocaleSetting setting = tvx::detail::c_setting;
};

// Publishes the setting, with the pairs the library finds in its tables.
void use(tvx::LocaleSetting setting)
{
    tvx::LocaleChange change;
    if (!setting.ctype.is_c)
        setting.ctype.pairs = tvx::pair_folds(setting.ctype.narrow_lower, setting.ctype.wide_lower);
    change.publish(setting);
}

// Letters of either case in ASCII and past it, the Turkish i's, and units
// beside the letters; the wide pool with units past a byte.
template <typename Unit>
const std::vector<Unit> kPool = {'a', 'A', 'z', 'Z', '@', '[', '`', '{', 'q', 'Q', 'i', 'I', 0x80, 0xC0, 0xE0, 0xC4,
                                 0xE4, 0xD7, 0xF7, 0xDD, 0xFD, 0xFF};
template <>
const std::vector<char16_t> kPool<char16_t> = {'a',   'A',   'z',    'Z',    '@',    '[',    '`',    'i',
                                               'I',   0xC0,  0xE0,   0xDD,   0xFD,   0x0100, 0x0101, 0x0141,
                                               0x0142, 0xFF21, 0x8041, 0x4100};

// The same text, each letter's case changed at random by the table's fold.
template <typename Unit, typename Table>
std::basic_string<Unit> recased(const std::basic_string<Unit> &x, const Table &lower, std::mt19937 &rng)
{
    std::basic_string<Unit> y = x;
    for (Unit &u : y)
        if (rng() % 2)
            for (const Unit v : kPool<Unit>)  // another unit of the same fold
                if (v != u && lower[v] == lower[u])
                    u = v;
    return y;
}

struct Placement {
    GuardedPages a, b;
    // x and y ending gap bytes before the unreadable page ends, wide text at
    // odd addresses too: near it for the units one by one, or far enough for
    // the first blocks to be read at once.
    template <typename Unit>
    std::pair<Unit *, Unit *> put(const std::basic_string<Unit> &x, const std::basic_string<Unit> &y,
                                  std::mt19937 &rng)
    {
        auto gap = [&] {
            std::size_t units = rng() % 2 ? rng() % 20 : 32 + rng() % 64;
            return units * sizeof(Unit) + (sizeof(Unit) > 1 ? rng() % 2 : 0);
        };
        auto *px = reinterpret_cast<Unit *>(a.end_bytes() - gap() - (x.size() + 1) * sizeof(Unit));
        auto *py = reinterpret_cast<Unit *>(b.end_bytes() - gap() - (y.size() + 1) * sizeof(Unit));
        std::memcpy(px, x.c_str(), (x.size() + 1) * sizeof(Unit));
        std::memcpy(py, y.c_str(), (y.size() + 1) * sizeof(Unit));
        return {px, py};
    }
};

template <typename Unit, typename Table>
void check_case_forms(const tvx::CaseForms &fast, const Table &lower, Placement &place, std::mt19937 &rng)
{
    const tvx::CaseForms &plain = tvx::forms_at(Level::plain)->fold;
    for (std::size_t len = 0; len <= 300; ++len) {
        for (int round = 0; round < 3; ++round) {
            std::basic_string<Unit> x;
            for (std::size_t i = 0; i < len; ++i)
                x += kPool<Unit>[rng() % kPool<Unit>.size()];
            std::basic_string<Unit> y = recased(x, lower, rng);
            if (len && round > 0)
                y[rng() % len] = kPool<Unit>[rng() % kPool<Unit>.size()];
            if (round == 2)
                y.resize(rng() % (len + 1));
            const std::size_t all = std::max(x.size(), y.size()) + 1;
            const std::uint32_t counts[] = {static_cast<std::uint32_t>(rng() % (all + 2)),
                                            static_cast<std::uint32_t>(all), 0xFFFFFFFF};
            SCOPED_TRACE(testing::Message() << "len " << len << " round " << round);
            for (int swap = 0; swap < 2; ++swap) {
                auto [a, b] = swap ? place.put(y, x, rng) : place.put(x, y, rng);
                if constexpr (sizeof(Unit) == 1) {
                    auto *na = reinterpret_cast<const char *>(a), *nb = reinterpret_cast<const char *>(b);
                    EXPECT_EQ(fast.stricmp(na, nb), plain.stricmp(na, nb));
                    for (std::uint32_t n : counts)
                        EXPECT_EQ(fast.strnicmp(na, nb, n), plain.strnicmp(na, nb, n)) << "count " << n;
                    auto shorter = static_cast<std::uint32_t>(std::min(x.size(), y.size()));
                    EXPECT_EQ(fast.memicmp(na, nb, shorter), plain.memicmp(na, nb, shorter));
                } else {
                    EXPECT_EQ(fast.wcsicmp(a, b), plain.wcsicmp(a, b));
                    for (std::uint32_t n : counts)
                        EXPECT_EQ(fast.wcsnicmp(a, b, n), plain.wcsnicmp(a, b, n)) << "count " << n;
                }
            }
            if (testing::Test::HasFailure())
                return;
        }
    }
}

TEST(CaseForms, EachLevelAgreesWithThePlainFormsBeforeAnUnreadablePage)
{
    SKIP_WITHOUT_FAST_LEVELS();
    // Kept for the process, as the library keeps the pairs it finds in
    // them by the tables' addresses.
    static const FoldTables c(Fold::c), western(Fold::western), turkish(Fold::turkish);
    Placement place;
    std::mt19937 rng(5);
    for (const FastLevel &level : fast_levels())
        for (auto [name, tables] : {std::pair{"C", &c}, std::pair{"western", &western}, std::pair{"turkish", &turkish}}) {
            SCOPED_TRACE(testing::Message() << level.name << " in " << name);
            use(tables->setting);
            check_case_forms<unsigned char>(level.forms.fold, tables->narrow, place, rng);
            check_case_forms<char16_t>(level.forms.fold, tables->wide, place, rng);
        }
    use(tvx::detail::c_setting);
}

}  // namespace
