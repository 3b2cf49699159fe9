// SPDX-License-Identifier: MIT
// A locale use reads the setting it began with to its end: a change on the
// same thread or another comes after it, and no use waits for one. Built
// with the locale state alone.
#include <gtest/gtest.h>

#include "locale/ctype_tables.h"
#include "locale/state.h"

#include <thread>

namespace tvx {
const uint8_t *wide_space_bits() { return nullptr; }  // no LC_CTYPE tables here
}  // namespace tvx

namespace {

tvx::LocaleSetting with_point(char point)
{
    tvx::LocaleSetting s = tvx::detail::c_setting;
    s.decimal_point = point;
    return s;
}

void publish(const tvx::LocaleSetting &s)
{
    tvx::LocaleChange change;
    change.publish(s);
}

TEST(LocaleUses, AUseKeepsItsSettingThroughChanges)
{
    {
        tvx::LocaleUse before;
        publish(with_point(','));  // on the thread that holds a use: no wait
        std::thread other([] { publish(with_point(';')); });
        other.join();
        EXPECT_EQ(before.decimal_point(), '.');
        tvx::LocaleUse after;  // nested in the first
        EXPECT_EQ(after.decimal_point(), ';');
    }
    publish(with_point(','));
    tvx::LocaleUse again;
    EXPECT_EQ(again.decimal_point(), ',');
    publish(tvx::detail::c_setting);
}

TEST(LocaleUses, EqualSettingsShareOnePublishedCopy)
{
    publish(with_point(','));
    const tvx::LocaleSetting *first = tvx::detail::current.load();
    publish(with_point(';'));
    publish(with_point(','));
    EXPECT_EQ(tvx::detail::current.load(), first);
    publish(tvx::detail::c_setting);
    EXPECT_EQ(tvx::detail::current.load(), &tvx::detail::c_setting);
}

}  // namespace
