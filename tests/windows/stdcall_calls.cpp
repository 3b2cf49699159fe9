// SPDX-License-Identifier: MIT
// Calls every export of Tavix.dll through the stdcall frame, as a 32-bit
// caller of another language does, checking the result and that the callee
// removed its arguments and kept the registers it must keep.
#include "call_rows.h"
#include "stdcall_thunk.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

using namespace calls;

void call(const Row &row, const Export &e, const std::vector<uintptr_t> &words, const Buffers &buf,
          uint32_t misalign)
{
    std::vector<uint32_t> args(words.begin(), words.end());
    StdcallFrame f{};
    f.fn = tavix_proc(e.name);
    ASSERT_NE(f.fn, nullptr);
    f.args = args.data();
    f.count = e.arity;
    f.real = e.real;
    f.misalign = misalign;
    tvx_call_stdcall(&f);
    EXPECT_EQ(f.esp_delta, 0) << "the callee left the stack unbalanced";
    EXPECT_EQ(f.esi, kSavedEsi);
    EXPECT_EQ(f.ebp, kSavedEbp);
    check(row, e, {f.eax, f.st0}, buf);
}

TEST(Frame, EveryExportRemovesItsArgumentsAndReturnsItsResult)
{
    ASSERT_NE(tavix_dll(), nullptr);
    std::set<std::string> called;
    // Each pass on a thread of its own, so that its error number and
    // tokeniser positions start fresh.
    for (uint32_t misalign : {0u, 4u, 8u, 12u}) {
        SCOPED_TRACE("stack " + std::to_string(misalign) + " bytes off");
        std::thread([&] {
            pass([&](const Row &row, const Export &e, const std::vector<uintptr_t> &words,
                     const Buffers &buf) { call(row, e, words, buf, misalign); },
                 called);
        }).join();
    }
    for (const Export &e : kExports)
        EXPECT_TRUE(called.count(e.name)) << e.name << " has no row";
}

}  // namespace
