// SPDX-License-Identifier: MIT
// Exports that are the C library's own function. Where an export takes the
// C library function's arguments and gives its result to the bit, on ELF
// x86-64 the loader binds the export to that function itself, as it binds
// the wide scans to their kernels, so a call costs no more than a call of
// the C library. A 32-bit count result qualifies, being the low half of the
// register the C library fills; a 32-bit count argument does not, as the
// caller leaves the upper half of its register undefined.
#pragma once

#include "internal.h"
#include "kernels/vector_policy.h"

namespace tvx {

// libc as the loader has bound it in this library, or plain while the
// library's own relocations are still being made (the slot still reads 0).
template <class F>
F bound_or(F libc, F plain) noexcept
{
    asm("" : "+r"(libc));  // the slot's content, not the compiler's belief that it cannot be 0
    return libc ? libc : plain;
}

template <class F, class G>
F as_export(G *libc) noexcept
{
    return reinterpret_cast<F>(reinterpret_cast<void (*)()>(libc));
}

}  // namespace tvx

// The entry of an export whose short calls end inside it: on a line of its
// own, as the C library places its string functions, so that a call's few
// instructions are fetched at once.
#if defined(__ELF__) && defined(__x86_64__)
#define TVX_LEAF_ENTRY __attribute__((aligned(64)))
#else
#define TVX_LEAF_ENTRY
#endif

// TVX_FORWARD_EXPORT(type, name, params, libc, body): the export name, being
// libc itself where the loader allows, body elsewhere (and under the
// sanitizers and the fuzzers' coverage, whose run-times are not ready when
// the loader binds).
// clang-format off
#if defined(__ELF__) && defined(__x86_64__) && !defined(TVX_SANITIZED) && !defined(TVX_FUZZING)
#define TVX_FORWARD_EXPORT(type, name, params, libc, body)                                        \
    static type tvx_plain_##name params body                                                      \
    extern "C" __attribute__((visibility("hidden"))) decltype(&name) tvx_resolve_##name() noexcept \
    {                                                                                             \
        return tvx::bound_or(tvx::as_export<decltype(&name)>(libc), &tvx_plain_##name);          \
    }                                                                                             \
    type name params __attribute__((ifunc("tvx_resolve_" #name)));
#else
#define TVX_FORWARD_EXPORT(type, name, params, libc, body) type TAVIX_CALL name params body
#endif
// clang-format on
