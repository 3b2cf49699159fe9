// SPDX-License-Identifier: MIT
// Scanning kernels under the wide string exports. tvx::ref holds the plain
// loops, the definition of each kernel; tvx::wk the fast forms that the
// exports call, which must agree with ref on every input. Each fast form is
// one instruction set's vector loop; wk calls the best the CPU runs.
#pragma once

#include "kernels/vector_policy.h"

#include <atomic>
#include <cstddef>
#include <cstdint>

namespace tvx {

namespace ref {
std::size_t wlen(const char16_t *s) noexcept;
// wlen(s), but at most n: reads no unit at or past s + n.
std::size_t wnlen(const char16_t *s, std::size_t n) noexcept;
// First unit equal to c, or null when the terminator comes first (c == 0
// finds the terminator).
const char16_t *wchr(const char16_t *s, char16_t c) noexcept;
// Last unit equal to c before or at the terminator, or null.
const char16_t *wrchr(const char16_t *s, char16_t c) noexcept;
// Index of the first position i < n where a[i] != b[i] or a[i] == 0; n when
// there is none.
std::size_t wdiff(const char16_t *a, const char16_t *b, std::size_t n) noexcept;
}  // namespace ref

// One instruction set's forms of the kernels. The last five have the shape
// of the exports they stand for, so that an export can be the kernel itself.
struct WideKernels {
    std::size_t (*wlen)(const char16_t *s) noexcept;
    std::size_t (*wnlen)(const char16_t *s, std::size_t n) noexcept;
    const char16_t *(*wchr)(const char16_t *s, char16_t c) noexcept;
    const char16_t *(*wrchr)(const char16_t *s, char16_t c) noexcept;
    std::size_t (*wdiff)(const char16_t *a, const char16_t *b, std::size_t n) noexcept;
    // wlen cut to 32 bits; wchr and wrchr of c cut to a unit.
    std::uint32_t (*wcslen)(const char16_t *s) noexcept;
    char16_t *(*wcschr)(const char16_t *s, std::int32_t c) noexcept;
    char16_t *(*wcsrchr)(const char16_t *s, std::int32_t c) noexcept;
    // a[i] - b[i] at i = wdiff(a, b, n), units taken as unsigned, 0 when
    // i == n; wcscmp gives its sign for n unbounded.
    std::int32_t (*wcscmp)(const char16_t *a, const char16_t *b) noexcept;
    std::int32_t (*wcsncmp)(const char16_t *a, const char16_t *b, std::uint32_t n) noexcept;
};

// Null when this build or this CPU lacks the instruction set; always null
// under the sanitizers, where the plain loops serve.
const WideKernels *sse2_kernels() noexcept;
const WideKernels *avx2_kernels() noexcept;

// The best set the CPU runs. Safe to call before the library's constructors
// have run, as a load-time resolver does.
const WideKernels &best_kernels() noexcept;

// The best set, chosen on the first call of a kernel; the exports call
// through it without a call of their own in between.
extern std::atomic<const WideKernels *> active_kernels;
inline const WideKernels &kernels() noexcept { return *active_kernels.load(std::memory_order_relaxed); }

namespace wk {
inline std::size_t wlen(const char16_t *s) noexcept { return kernels().wlen(s); }
inline std::size_t wnlen(const char16_t *s, std::size_t n) noexcept { return kernels().wnlen(s, n); }
inline const char16_t *wchr(const char16_t *s, char16_t c) noexcept { return kernels().wchr(s, c); }
inline const char16_t *wrchr(const char16_t *s, char16_t c) noexcept { return kernels().wrchr(s, c); }
inline std::size_t wdiff(const char16_t *a, const char16_t *b, std::size_t n) noexcept
{
    return kernels().wdiff(a, b, n);
}
}  // namespace wk

}  // namespace tvx

// TVX_KERNEL_EXPORT(type, name, entry, params, args) defines the export name
// as the kernel set's entry. On ELF x86-64 the export is the chosen kernel
// itself, bound by the loader, so a call costs no more than a call of the
// kernel; elsewhere, and under the sanitizers, whose run-times are not ready
// when the loader binds, the export calls through the active set.
// clang-format off
#if defined(__ELF__) && defined(__x86_64__) && !defined(TVX_SANITIZED) && !defined(TVX_FUZZING)
#define TVX_KERNEL_EXPORT(type, name, entry, params, args)                                       \
    extern "C" __attribute__((visibility("hidden"))) decltype(&name) tvx_resolve_##name() noexcept \
    {                                                                                            \
        return tvx::best_kernels().entry;                                                        \
    }                                                                                            \
    type name params __attribute__((ifunc("tvx_resolve_" #name)));
#else
#define TVX_KERNEL_EXPORT(type, name, entry, params, args) \
    type TAVIX_CALL name params { return tvx::kernels().entry args; }
#endif
// clang-format on
