// SPDX-License-Identifier: MIT
// The memory exports beside the platform C library's functions.
#include "peer_ratio.h"

#include <tavix/tavix.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// a and b, equal but for the last byte, are only read; the writes go to
// dest, so that no benchmark changes what another reads whatever order the
// repetitions run in (a copy into a would make a compare of it a thousand
// times slower than it was when its iterations were counted).
struct Buffers {
    explicit Buffers(std::size_t n) : a(n, 'a'), b(n, 'a'), dest(n, 'd'), n(n) { b[n - 1] = 'b'; }
    std::vector<char> a, b, dest;
    std::size_t n;
};

// Ours and the peer run on the same buffers, so that neither gains from
// where its buffers happen to lie.
template <typename Fn>
auto loop(std::shared_ptr<Buffers> buf, Fn fn)
{
    return [buf, fn](benchmark::State &state) {
        for (auto _ : state) {
            benchmark::DoNotOptimize(fn(*buf));
            benchmark::ClobberMemory();
        }
        state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * buf->n));
    };
}

// At the short size, where the call itself is most of the time, each
// export is within 1.15 of the C library's function.
void register_size(std::size_t bytes, const std::string &size)
{
    const perf::Goal goal = bytes <= 16 ? perf::Goal{1.15, "the export's own call on top of the C library's"}
                                        : perf::Goal{};
    auto u = static_cast<uint32_t>(bytes);
    auto n = std::make_shared<Buffers>(bytes);
    perf::compare("Memset", "memset", size, loop(n, [u](Buffers &b) { return Memset(b.dest.data(), 'x', u); }),
                  loop(n, [](Buffers &b) { return std::memset(b.dest.data(), 'x', b.n); }), goal);
    perf::compare("Memcpy", "memcpy", size,
                  loop(n, [u](Buffers &b) { return Memcpy(b.dest.data(), b.b.data(), u); }),
                  loop(n, [](Buffers &b) { return std::memcpy(b.dest.data(), b.b.data(), b.n); }), goal);
    perf::compare("Memmove", "memmove", size,
                  loop(n, [u](Buffers &b) { return Memmove(b.dest.data() + 1, b.dest.data(), u - 1); }),
                  loop(n, [](Buffers &b) { return std::memmove(b.dest.data() + 1, b.dest.data(), b.n - 1); }), goal);
    perf::compare("Memchr", "memchr", size, loop(n, [u](Buffers &b) { return Memchr(b.b.data(), 'b', u); }),
                  loop(n, [](Buffers &b) { return std::memchr(b.b.data(), 'b', b.n); }), goal);
    perf::compare("Memcmp", "memcmp", size,
                  loop(n, [u](Buffers &b) { return Memcmp(b.a.data(), b.b.data(), u); }),
                  loop(n, [](Buffers &b) { return std::memcmp(b.a.data(), b.b.data(), b.n); }), goal);
}

}  // namespace

int main(int argc, char **argv)
{
    register_size(16, "16B");
    register_size(4096, "4KiB");
    register_size(1 << 20, "1MiB");
    return perf::run_with_ratios(argc, argv, "goals: at most 1.15 at 16 bytes; about 1 beyond");
}
