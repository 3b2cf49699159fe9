// SPDX-License-Identifier: MIT
// The library loads with dlopen late in a process, once other libraries
// have taken glibc's whole surplus of static TLS, and keeps its per-thread
// state there: it needs none of that surplus. This program does not link
// the library, so that dlopen is what loads it.
#include <gtest/gtest.h>

#include "paths.h"  // TAVIX_LIBRARY, TAVIX_TLS_FILLERS: made by the build

#include <dlfcn.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <thread>

namespace {

// Libraries of initial-exec TLS, largest first, the last two the smallest:
// loading each that still fits leaves less of the surplus than the smallest.
const char *const kFillers[] = {TAVIX_TLS_FILLERS};

template <typename F>
F bind(void *library, const char *name)
{
    void *address = dlsym(library, name);
    EXPECT_NE(address, nullptr) << name;
    return reinterpret_cast<F>(address);
}

TEST(LateLoad, AfterOtherLibrariesTookTheStaticTlsSurplus)
{
    bool last_fitted = false;
    for (const char *filler : kFillers) {
        last_fitted = dlopen(filler, RTLD_NOW | RTLD_LOCAL) != nullptr;
        if (!last_fitted) {
            EXPECT_NE(std::strstr(dlerror(), "static TLS"), nullptr) << filler;
        }
    }
    ASSERT_FALSE(last_fitted) << "the fillers left room in the static TLS surplus";

    void *tavix = dlopen(TAVIX_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(tavix, nullptr) << dlerror();
    using Strtok = char *(*)(char *, const char *);
    using Seterrno = int32_t (*)(int32_t);
    auto strtok = bind<Strtok>(tavix, "Strtok");
    auto seterrno = bind<Seterrno>(tavix, "seterrno");
    ASSERT_TRUE(strtok && seterrno);

    // The state it keeps per thread works, and stays each thread's own.
    char text[] = "one two";
    EXPECT_STREQ(strtok(text, " "), "one");
    EXPECT_EQ(seterrno(7), 0);
    std::thread([&] {
        char other[] = "three";
        EXPECT_STREQ(strtok(other, " "), "three");
        EXPECT_EQ(strtok(nullptr, " "), nullptr);
        EXPECT_EQ(seterrno(9), 0);
    }).join();
    EXPECT_STREQ(strtok(nullptr, " "), "two");
    EXPECT_EQ(seterrno(0), 7);
}

}  // namespace
