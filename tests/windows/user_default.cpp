// SPDX-License-Identifier: MIT
// The empty locale name is the user's default locale, as Windows has it.
// Run with LC_ALL=de_AT.UTF-8 in the environment, which Wine takes for the
// user's locale when the process starts.
#include <tavix/tavix.h>

#include <gtest/gtest.h>
#include <windows.h>

#include <string>

namespace {

constexpr LCID kGermanAustria = 0x0C07;

std::string name(const char *locale)
{
    const char *n = Setlocale(TAVIX_LC_ALL, locale);
    return n ? n : "(null)";
}

TEST(UserDefault, TheEmptyNameIsTheUsersLocale)
{
    if (GetUserDefaultLCID() != kGermanAustria)
        GTEST_SKIP() << "the user's locale here is not German (Austria)";
    EXPECT_EQ(name(""), "German_Austria.1252");
    EXPECT_EQ(name(".OCP"), "German_Austria.850");
    EXPECT_EQ(name(".1250"), "German_Austria.1250");
    EXPECT_EQ(name("LC_CTYPE=;LC_TIME=C"),
              "LC_COLLATE=German_Austria.1250;LC_CTYPE=German_Austria.1252;"
              "LC_MONETARY=German_Austria.1250;LC_NUMERIC=German_Austria.1250;LC_TIME=C");
    name("C");
}

}  // namespace
