// SPDX-License-Identifier: MIT
// Per-thread state of Tavix.dll on threads the caller makes with CreateThread,
// as a foreign host does: it exists while the thread runs and is gone, heap
// memory and all, when the thread ends.
#include "tavix_dll.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

namespace {

using SetErrno = int32_t(__stdcall *)(int32_t);
using StrError = char *(__stdcall *)(int32_t);

constexpr int kThreads = 100;
constexpr size_t kMessageBytes = 134;  // each thread's message buffer alone

// Bytes in use on every heap of the process.
size_t heap_in_use()
{
    HANDLE heaps[64];
    DWORD count = GetProcessHeaps(64, heaps);
    size_t busy = 0;
    for (DWORD i = 0; i < count && i < 64; ++i) {
        PROCESS_HEAP_ENTRY entry{};
        HeapLock(heaps[i]);
        while (HeapWalk(heaps[i], &entry))
            if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY)
                busy += entry.cbData;
        HeapUnlock(heaps[i]);
    }
    return busy;
}

struct Phase {
    bool touch;      // whether the threads call the library
    HANDLE started;  // semaphore: one count per thread ready
    HANDLE release;  // event: the threads may end
};

DWORD WINAPI body(void *arg)
{
    auto *phase = static_cast<Phase *>(arg);
    if (phase->touch) {
        reinterpret_cast<SetErrno>(tavix_proc("seterrno"))(5);
        reinterpret_cast<StrError>(tavix_proc("Strerror"))(5);
    }
    ReleaseSemaphore(phase->started, 1, nullptr);
    WaitForSingleObject(phase->release, INFINITE);
    return 0;
}

struct Usage {
    size_t before, alive, after;
};

Usage run_phase(bool touch)
{
    Phase phase{touch, CreateSemaphoreA(nullptr, 0, kThreads, nullptr),
                CreateEventA(nullptr, TRUE, FALSE, nullptr)};
    Usage usage{heap_in_use(), 0, 0};
    std::vector<HANDLE> threads;
    for (int i = 0; i < kThreads; ++i)
        threads.push_back(CreateThread(nullptr, 64 * 1024, body, &phase,
                                       STACK_SIZE_PARAM_IS_A_RESERVATION, nullptr));
    for (int i = 0; i < kThreads; ++i)
        WaitForSingleObject(phase.started, INFINITE);
    usage.alive = heap_in_use();
    SetEvent(phase.release);
    for (HANDLE t : threads) {
        WaitForSingleObject(t, INFINITE);
        CloseHandle(t);
    }
    usage.after = heap_in_use();
    CloseHandle(phase.started);
    CloseHandle(phase.release);
    return usage;
}

TEST(ThreadState, LivesWithItsThreadAndIsReleasedWhenItEnds)
{
    ASSERT_NE(tavix_dll(), nullptr);
    run_phase(true);  // first-use costs of the library and the loader, once
    Usage idle = run_phase(false);
    Usage used = run_phase(true);
    ptrdiff_t extra_alive = ptrdiff_t(used.alive - used.before) - ptrdiff_t(idle.alive - idle.before);
    EXPECT_GE(extra_alive, ptrdiff_t(kThreads * kMessageBytes)) << "no state was made per thread";
    EXPECT_LT(ptrdiff_t(used.after - used.before), ptrdiff_t(kThreads * kMessageBytes / 4))
        << "state outlived its threads";
}

}  // namespace
