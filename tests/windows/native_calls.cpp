// SPDX-License-Identifier: MIT
// Calls every export of Tavix.dll found by name through a pointer of the
// export table's prototype, as a 64-bit caller of another language does:
// addresses in full 64-bit registers, numbers in their 32-bit halves, the
// double in the vector register.
#include "call_rows.h"

#include <gtest/gtest.h>

#include <thread>
#include <type_traits>
#include <utility>

namespace {

using namespace calls;
static_assert(sizeof(void *) == 8, "the calls of 64-bit Windows");

template <class T>
T argument(uintptr_t word)
{
    if constexpr (std::is_pointer_v<T>)
        return reinterpret_cast<T>(word);
    else
        return static_cast<T>(word);
}

template <class Fn>
struct Caller;
template <class R, class... A>
struct Caller<R (*)(A...)> {
    template <size_t... I>
    static Returned call(const void *proc, const uintptr_t *w, std::index_sequence<I...>)
    {
        auto fn = reinterpret_cast<R (*)(A...)>(proc);
        if constexpr (std::is_void_v<R>) {
            fn(argument<A>(w[I])...);
            return {0, 0};
        } else if constexpr (std::is_floating_point_v<R>) {
            return {0, fn(argument<A>(w[I])...)};
        } else if constexpr (std::is_pointer_v<R>) {
            return {reinterpret_cast<uintptr_t>(fn(argument<A>(w[I])...)), 0};
        } else {
            return {static_cast<uintptr_t>(fn(argument<A>(w[I])...)), 0};
        }
    }
    static Returned call(const void *proc, const uintptr_t *w)
    {
        return call(proc, w, std::index_sequence_for<A...>{});
    }
};

struct Typed {
    const char *name;
    Returned (*call)(const void *proc, const uintptr_t *words);
};
// <windows.h> defines VOID, a kind of the table.
#pragma push_macro("VOID")
#undef VOID
#define TVX_TYPED(ordinal, name, result, args, note) \
    {#name, &Caller<TAVIX_KIND_##result (*)(TAVIX_KINDS(args))>::call},
constexpr Typed kTyped[] = {TAVIX_EXPORT_TABLE(TVX_TYPED)};
#undef TVX_TYPED
#pragma pop_macro("VOID")

void call(const Row &row, const Export &e, const std::vector<uintptr_t> &words, const Buffers &buf)
{
    const void *proc = tavix_proc(e.name);
    ASSERT_NE(proc, nullptr);
    const Typed &typed = kTyped[&e - kExports];
    ASSERT_STREQ(typed.name, e.name);
    check(row, e, typed.call(proc, words.data()), buf);
}

TEST(Calls, EveryExportTakesItsArgumentsAndReturnsItsResult)
{
    ASSERT_NE(tavix_dll(), nullptr);
    std::set<std::string> called;
    // On a thread of its own, so that its error number and tokeniser
    // positions start fresh.
    std::thread([&] { pass(call, called); }).join();
    for (const Export &e : kExports)
        EXPECT_TRUE(called.count(e.name)) << e.name << " has no row";
}

}  // namespace
