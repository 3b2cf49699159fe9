// SPDX-License-Identifier: MIT
// How the vector paths stand beside the plain loops that define them.
//
// A vector path may read a whole block around units the plain loop reads,
// past a terminator or before a start, but never into a page that loop would
// not touch; it must agree with the plain loop on every input, which the
// tests check at every length and alignment and before an unreadable page.
// Under the sanitizers, which would rightly see those extra bytes, no vector
// path is built at all: every export runs its plain loop there, and each of
// its reads is checked.
#pragma once

#include <cstddef>
#include <cstdint>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define TVX_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define TVX_SANITIZED 1
#endif
#endif

// The SSE2 paths, always there on x86-64 and in the 32-bit Windows build.
#if defined(__SSE2__) && !defined(TVX_SANITIZED)
#define TVX_SSE2 1
#endif

// A vector step of a form, always inlined into the loop that takes it.
#define TVX_VECTOR_STEP __attribute__((always_inline)) inline

// A form's loops, kept out of the short path that calls them and not
// analysed into it either (clang has only the first).
#if defined(__clang__)
#define TVX_OUT_OF_LINE [[gnu::noinline]]
#else
#define TVX_OUT_OF_LINE [[gnu::noipa]]
#endif

// The entry of an export whose short calls end inside it: on a line of its
// own, as the C library places its string functions, so that a call's few
// instructions are fetched at once.
#if defined(__ELF__) && defined(__x86_64__)
#define TVX_LEAF_ENTRY __attribute__((aligned(64)))
#else
#define TVX_LEAF_ENTRY
#endif

namespace tvx {

inline constexpr std::uintptr_t kPage = 4096;  // the smallest page of every target

// Bytes from p to the end of its page.
inline std::uintptr_t page_room(const void *p) noexcept
{
    return kPage - (reinterpret_cast<std::uintptr_t>(p) & (kPage - 1));
}

// Whether `bytes` bytes from p lie in p's page, so that reading them faults
// nowhere the plain loop, which reads p, would not.
inline bool within_page(const void *p, std::uintptr_t bytes) noexcept { return page_room(p) >= bytes; }

}  // namespace tvx
