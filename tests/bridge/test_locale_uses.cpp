// The check that keeps one thread from holding two locale uses, or from
// changing the locale while it holds one: either would wait for itself once
// a change is pending. Built with the locale state alone.
#include <gtest/gtest.h>

#include "ctype_tables.h"
#include "locale_state.h"

#include <thread>

namespace tvx {
const uint8_t *wide_space_bits() { return nullptr; }  // no LC_CTYPE tables here
}  // namespace tvx

namespace {

#ifdef TVX_CHECK_LOCALE_USES
TEST(LocaleUsesDeathTest, ASecondUseOnOneThreadStops)
{
    EXPECT_DEATH(
        {
            tvx::LocaleUse outer;
            tvx::LocaleUse inner;
        },
        "");
    EXPECT_DEATH(
        {
            tvx::LocaleUse use;
            tvx::LocaleChange change;
        },
        "");
}
#endif

TEST(LocaleUses, OneAfterAnotherAndOnOtherThreads)
{
    {
        tvx::LocaleUse first;
    }
    tvx::LocaleUse second;
    std::thread other([] { tvx::LocaleUse elsewhere; });
    other.join();
    EXPECT_TRUE(second.ctype().is_c);
}

}  // namespace
