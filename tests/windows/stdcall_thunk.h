// SPDX-License-Identifier: MIT
// Calls a function through the stdcall frame of 32-bit x86 exactly as a
// foreign caller does, and reports what the callee left behind.
#pragma once

#include <cstdint>

struct StdcallFrame {
    const void *fn;          // in: the function
    const uint32_t *args;    // in: argument words, first to last
    uint32_t count;          // in: how many words to push
    uint32_t real;           // in: non-zero when the result comes back on the x87 stack
    uint32_t eax, edx;       // out
    double st0;              // out, when real
    int32_t esp_delta;       // out: stack pointer after the call minus before the pushes
    uint32_t esi, ebp;       // out: callee-saved registers, set to kSavedEsi/kSavedEbp before
    uint32_t misalign;       // in: bytes taken off the stack before the pushes
};
static_assert(sizeof(void *) == 4, "the stdcall frame exists on 32-bit x86 only");

#define TVX_SAVED_ESI 0x5eed5eed
#define TVX_SAVED_EBP 0x0bad0bad
inline constexpr uint32_t kSavedEsi = TVX_SAVED_ESI;
inline constexpr uint32_t kSavedEbp = TVX_SAVED_EBP;

extern "C" void tvx_call_stdcall(StdcallFrame *frame);
