// SPDX-License-Identifier: MIT
// Tavix.dll unloaded and loaded again in one process, as a host that frees
// libraries it no longer needs does: each load starts from the state of a
// fresh load, and a thread that used the library may outlive its unloading.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <string>

namespace {

using SetErrno = int32_t(__stdcall *)(int32_t);
using SetLocale = const char *(__stdcall *)(int32_t, const char *);

template <class Fn>
Fn proc(HMODULE dll, const char *name)
{
    return reinterpret_cast<Fn>(reinterpret_cast<void *>(GetProcAddress(dll, name)));
}

struct Worker {
    SetErrno set;
    HANDLE used, release;
};

DWORD WINAPI work(void *arg)
{
    auto *w = static_cast<Worker *>(arg);
    w->set(3);
    SetEvent(w->used);
    WaitForSingleObject(w->release, INFINITE);
    return 0;
}

TEST(Reload, EachLoadStartsFreshAndSurvivesThreadsThatUsedTheLastOne)
{
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        HMODULE dll = LoadLibraryA("Tavix.dll");
        ASSERT_NE(dll, nullptr);
        auto set = proc<SetErrno>(dll, "seterrno");
        auto setlocale = proc<SetLocale>(dll, "Setlocale");
        ASSERT_TRUE(set && setlocale);
        EXPECT_EQ(set(7), 0) << "the error number outlived the unloading";
        EXPECT_EQ(std::string(setlocale(0, nullptr)), "C") << "the locale outlived the unloading";
        ASSERT_NE(setlocale(0, "german"), nullptr);

        Worker w{set, CreateEventA(nullptr, FALSE, FALSE, nullptr), CreateEventA(nullptr, TRUE, FALSE, nullptr)};
        HANDLE thread = CreateThread(nullptr, 0, work, &w, 0, nullptr);
        WaitForSingleObject(w.used, INFINITE);
        ASSERT_TRUE(FreeLibrary(dll));
        EXPECT_EQ(GetModuleHandleA("Tavix.dll"), nullptr) << "still loaded";
        SetEvent(w.release);  // the thread ends after its library has gone
        EXPECT_EQ(WaitForSingleObject(thread, 10000), WAIT_OBJECT_0);
        CloseHandle(thread);
        CloseHandle(w.used);
        CloseHandle(w.release);
    }
}

}  // namespace
