// SPDX-License-Identifier: MIT
#include "stdcall_thunk.h"

#include <cstddef>

static_assert(offsetof(StdcallFrame, args) == 4 && offsetof(StdcallFrame, count) == 8 &&
              offsetof(StdcallFrame, real) == 12 && offsetof(StdcallFrame, eax) == 16 &&
              offsetof(StdcallFrame, edx) == 20 && offsetof(StdcallFrame, st0) == 24 &&
              offsetof(StdcallFrame, esp_delta) == 32 && offsetof(StdcallFrame, esi) == 36 &&
              offsetof(StdcallFrame, ebp) == 40 && offsetof(StdcallFrame, misalign) == 44,
              "the assembly below reads the frame at these offsets");

// ebx holds the frame and edi the stack pointer the callee must give back:
// both are callee-saved, so a callee that breaks them fails the check or the
// return. esi and ebp carry marks the callee must keep too.
#define TVX_STR_(x) #x
#define TVX_STR(x) TVX_STR_(x)

asm(R"(
    .text
    .globl _tvx_call_stdcall
_tvx_call_stdcall:
    push %ebp
    push %ebx
    push %esi
    push %edi
    mov 20(%esp), %ebx
    sub 44(%ebx), %esp
    mov %esp, %edi
    mov 8(%ebx), %ecx
    mov 4(%ebx), %esi
1:  test %ecx, %ecx
    jz 2f
    dec %ecx
    pushl (%esi,%ecx,4)
    jmp 1b
2:  mov $)" TVX_STR(TVX_SAVED_ESI) R"(, %esi
    mov $)" TVX_STR(TVX_SAVED_EBP) R"(, %ebp
    call *(%ebx)
    mov %eax, 16(%ebx)
    mov %edx, 20(%ebx)
    mov %esi, 36(%ebx)
    mov %ebp, 40(%ebx)
    mov %esp, %eax
    sub %edi, %eax
    mov %eax, 32(%ebx)
    cmpl $0, 12(%ebx)
    je 3f
    fstpl 24(%ebx)
3:  mov %edi, %esp
    add 44(%ebx), %esp
    pop %edi
    pop %esi
    pop %ebx
    pop %ebp
    ret
)");
