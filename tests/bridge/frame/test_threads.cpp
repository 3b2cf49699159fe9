// SPDX-License-Identifier: MIT
#include <tavix/tavix.h>

#include <gtest/gtest.h>

#include <barrier>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

// Checks that the error number, the token positions and the message buffers of the library are
// kept per thread. Each test gives run_together a body that four threads execute in step: they
// write their own state, meet at the barrier, then check that the others' writes left it alone.
// Every thread has to arrive at the barrier equally often, or the rest wait forever.
constexpr int kThreads = 4;

#ifdef _WIN32
// Without futexes, libstdc++ 12's std::barrier can miss the wake-up of a
// waiting thread: a barrier on a mutex and a condition variable instead.
class Sync {
public:
    explicit Sync(int count) : count_(count) {}
    void arrive_and_wait()
    {
        std::unique_lock<std::mutex> lock(mutex_);
        // Taken under the lock before counting, so a waiter can tell its own round from the next,
        // and a spurious wake-up sends it back to sleep.
        int phase = phase_;
        if (++arrived_ == count_) {
            // Reset before the lock is released, so the barrier can be used again at once: with a
            // count of 4, the fourth arrival leaves arrived_ at 0 and moves phase_ from 0 to 1.
            arrived_ = 0;
            ++phase_;
            woken_.notify_all();
            return;
        }
        woken_.wait(lock, [&] { return phase_ != phase; });
    }

private:
    std::mutex mutex_;
    std::condition_variable woken_;
    int count_, arrived_ = 0, phase_ = 0;
};
#else
using Sync = std::barrier<>;
#endif

// Turns each char into one unit with no decoding, which is right for the ASCII text used here.
std::u16string widen(const std::string &s) { return std::u16string(s.begin(), s.end()); }

// Runs body(t) on kThreads threads at once, sharing one barrier.
template <typename Body>
void run_together(Body body)
{
    Sync sync(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&sync, &body, t] { body(t, sync); });
    // The threads hold references to sync and body, so they must end before this returns.
    for (std::thread &th : threads)
        th.join();
}

TEST(Threads, ErrorNumbersStartAtZeroAndStayApart)
{
    // A value in the starting thread shows that new threads begin at 0 rather than inherit it.
    seterrno(77);
    run_together([](int t, Sync &sync) {
        EXPECT_EQ(geterrno(), 0);
        sync.arrive_and_wait();
        EXPECT_EQ(seterrno(100 + t), 0);
        sync.arrive_and_wait();
        EXPECT_EQ(geterrno(), 100 + t);
        // seterrno returns the number it replaces, here the one set before the barrier.
        EXPECT_EQ(seterrno(200 + t), 100 + t);
        sync.arrive_and_wait();
        EXPECT_EQ(geterrno(), 200 + t);
    });
    EXPECT_EQ(geterrno(), 77);
}

// Each thread splits its own narrow and wide text, one token per round, all
// threads taking their turn between rounds.
TEST(Threads, TokenPositionsStayApart)
{
    run_together([](int t, Sync &sync) {
        const std::string id = std::to_string(t);
        std::string narrow = "n" + id + "a,n" + id + "b,n" + id + "c";
        std::u16string wide = widen("w" + id + "a;w" + id + "b;w" + id + "c");
        for (int round = 0; round < 3; ++round) {
            const std::string letter(1, static_cast<char>('a' + round));
            // Only round 0 passes the text; later rounds pass null and rely on the position kept
            // for this thread. Thread 2 gets "n2b" in round 1.
            const char *token = Strtok(round == 0 ? narrow.data() : nullptr, ",");
            sync.arrive_and_wait();
            const char16_t *wtoken = Wcstok(round == 0 ? wide.data() : nullptr, u";");
            sync.arrive_and_wait();
            ASSERT_NE(token, nullptr);
            ASSERT_NE(wtoken, nullptr);
            EXPECT_EQ(std::string(token), "n" + id + letter);
            EXPECT_EQ(std::u16string(wtoken), widen("w" + id + letter));
        }
        sync.arrive_and_wait();
        EXPECT_EQ(Strtok(nullptr, ","), nullptr);
        EXPECT_EQ(Wcstok(nullptr, u";"), nullptr);
    });
}

TEST(Threads, MessageBuffersStayApart)
{
    std::vector<const char *> buffers(kThreads);
    run_together([&buffers](int t, Sync &sync) {
        const char *messages[] = {"No error", "Operation not permitted", "No such file or directory",
                                  "No such process"};
        // Each thread writes only its own slot, and the barrier after it makes the slots readable
        // by the others.
        buffers[t] = Strerror(t);
        sync.arrive_and_wait();
        EXPECT_STREQ(buffers[t], messages[t]);
        seterrno(t);
        const std::string prefix = "thread " + std::to_string(t);
        // The same buffer is written again, so the text behind buffers[t] changes; for thread 1 it
        // becomes "thread 1: Operation not permitted" and a newline.
        EXPECT_EQ(_Strerror(prefix.c_str()), buffers[t]);
        sync.arrive_and_wait();
        EXPECT_EQ(buffers[t], prefix + ": " + messages[t] + "\n");
        for (int u = 0; u < kThreads; ++u)
            EXPECT_TRUE(u == t || buffers[u] != buffers[t]);
        sync.arrive_and_wait();  // every buffer stays alive until all have looked
    });
}

}  // namespace
