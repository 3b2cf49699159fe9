// SPDX-License-Identifier: MIT
// Locale changes while other threads compare, convert and collate: no data
// race (run it under ThreadSanitizer too) and never a half-changed locale.
#include <gtest/gtest.h>
#include <tavix/tavix.h>

#include <atomic>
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
