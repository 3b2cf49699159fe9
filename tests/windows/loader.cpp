// SPDX-License-Identifier: MIT
// Loads Tavix.dll by file name, as a caller of another language does,
// and finds each export by name and by ordinal, and nothing else.
#include "tavix_dll.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Loader, FindsEveryExportByNameAndByOrdinal)
{
    ASSERT_NE(tavix_dll(), nullptr) << "LoadLibrary(\"Tavix.dll\") failed: " << GetLastError();
    for (const Export &e : kExports) {
        const void *named = tavix_proc(e.name);
        EXPECT_NE(named, nullptr) << e.name;
        EXPECT_EQ(named, tavix_proc(e.ordinal)) << e.name << " at " << e.ordinal;
    }
}

TEST(Loader, NothingElseAnswers)
{
    ASSERT_NE(tavix_dll(), nullptr);
    for (uint32_t ordinal = 1; ordinal <= 400; ++ordinal)
        if (!by_ordinal(ordinal))
            EXPECT_EQ(tavix_proc(ordinal), nullptr) << "ordinal " << ordinal;
    for (const Export &e : kExports) {
        std::string decorated = std::string(e.name) + "@" + std::to_string(4 * e.arity);
        EXPECT_EQ(tavix_proc(decorated.c_str()), nullptr) << decorated;
        EXPECT_EQ(tavix_proc(("_" + decorated).c_str()), nullptr) << "_" << decorated;
    }
}

}  // namespace
