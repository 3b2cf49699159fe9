// SPDX-License-Identifier: MIT
// Locale changes while other threads compare, convert and collate: no data
// race (run it under ThreadSanitizer too) and never a half-changed locale.
#include <gtest/gtest.h>
#include <tavix/tavix.h>

#include <atomic>
#include <cstddef>
#include <cstring>
#include <thread>
#include <vector>

namespace {

// Each check holds in every locale the changer sets.
int failures_of_one_round()
{
    int bad = 0;
    bad += _Stricmp("Hello World", "hELLO wORLD") != 0;
    bad += _Strnicmp("ABCdef", "abcDEF", 6) != 0;
    bad += _Wcsicmp(u"Hello", u"hELLO") != 0;
    bad += _Memicmp("Tavix", "tAVIX", 5) != 0;
    bad += Strcoll("equal", "equal") != 0;
    bad += Wcscoll(u"equal", u"equal") != 0;
    bad += _Stricoll("Equal", "eQUAL") != 0;
    bad += _Wcsnicoll(u"Equal", u"eQUAL", 5) != 0;
    bad += Strtol(" \t42", nullptr, 10) != 42;
    bad += Wcstod(u" 2", nullptr) != 2.0;
    char up[] = "abc";
    bad += std::strcmp(_Strupr(up), "ABC") != 0;
    char key[256];
    bad += Strxfrm(key, "abc", sizeof key) == 2147483647u;
    return bad;
}

TEST(LocaleThreads, ChangesNeverShowHalfALocale)
{
    std::atomic<bool> done{false};
    std::atomic<int> failures{0}, rounds{0};
    std::vector<std::thread> readers;
    for (int t = 0; t < 3; ++t)
        readers.emplace_back([&] {
            while (!done.load()) {
                failures += failures_of_one_round();
                ++rounds;
            }
        });
    const char *names[] = {"german", "C", "LC_CTYPE=russian;LC_COLLATE=swedish", "japanese", "C",
                           "LC_COLLATE=german"};
    for (int i = 0; i < 300; ++i) {
        ASSERT_NE(Setlocale(TAVIX_LC_ALL, names[i % std::size(names)]), nullptr);
        if (i % 50 == 0)
            std::this_thread::yield();
    }
    done = true;
    for (auto &t : readers)
        t.join();
    EXPECT_EQ(failures.load(), 0);
    EXPECT_GT(rounds.load(), 0);
    Setlocale(TAVIX_LC_ALL, "C");
}

// Wcstod reads two categories: it narrows the text through LC_CTYPE's code
// page and takes LC_NUMERIC's decimal point. "1,5" and a euro sign read in
// "C" as 1 and an illegal sequence (no narrow euro), in German as 1.5 and no
// error; LC_CTYPE of one with LC_NUMERIC of the other gives a third answer.
struct Reading {
    double value;
    std::ptrdiff_t end;
    int32_t error;
    bool operator==(const Reading &) const = default;
};

Reading read_decimal_comma()
{
    const char16_t text[] = u"1,5\u20ac";
    char16_t *end = nullptr;
    seterrno(0);
    double value = Wcstod(text, &end);
    return {value, end - text, geterrno()};
}

TEST(LocaleThreads, AReadingOfTwoCategoriesSeesOneWholeLocale)
{
    ASSERT_NE(Setlocale(TAVIX_LC_ALL, "german"), nullptr);
    const Reading german = read_decimal_comma();
    ASSERT_NE(Setlocale(TAVIX_LC_ALL, "C"), nullptr);
    const Reading c = read_decimal_comma();
    // Each category alone changes the answer, so either mix is told apart.
    ASSERT_NE(c.value, german.value);
    ASSERT_NE(c.error, german.error);

    std::atomic<bool> done{false};
    std::thread changer([&] {
        for (int i = 0; !done.load(); ++i)
            Setlocale(TAVIX_LC_ALL, i % 2 ? "C" : "german");
    });
    // Each reader reads until it has seen both locales often, so the
    // changes ran while it read; the bound ends a run where they did not.
    constexpr int kEach = 200, kMaxReadings = 1000000;
    std::atomic<int> mixed{0}, readers_short{0};
    std::vector<std::thread> readers;
    for (int t = 0; t < 3; ++t)
        readers.emplace_back([&] {
            int seen_c = 0, seen_german = 0;
            for (int n = 0; n < kMaxReadings && (seen_c < kEach || seen_german < kEach); ++n) {
                Reading r = read_decimal_comma();
                if (r == c)
                    ++seen_c;
                else if (r == german)
                    ++seen_german;
                else
                    ++mixed;
            }
            readers_short += seen_c < kEach || seen_german < kEach;
        });
    for (auto &t : readers)
        t.join();
    done = true;
    changer.join();
    EXPECT_EQ(mixed.load(), 0);
    EXPECT_EQ(readers_short.load(), 0) << "readers that saw too few changes";
    Setlocale(TAVIX_LC_ALL, "C");
}

TEST(LocaleThreads, ConcurrentChangesAndQueries)
{
    std::vector<std::thread> changers;
    for (const char *name : {"german", "french", "C"})
        changers.emplace_back([name] {
            for (int i = 0; i < 100; ++i) {
                EXPECT_NE(Setlocale(TAVIX_LC_CTYPE, name), nullptr);
                EXPECT_NE(Setlocale(TAVIX_LC_ALL, nullptr), nullptr);
                EXPECT_NE(_Wsetlocale(TAVIX_LC_COLLATE, nullptr), nullptr);
            }
        });
    for (auto &t : changers)
        t.join();
    Setlocale(TAVIX_LC_ALL, "C");
}

}  // namespace
