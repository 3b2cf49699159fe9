// Scanning kernels under the wide string exports. tvx::ref holds the plain
// loops, the definition of each kernel; tvx::wk the fast forms that the
// exports call, which must agree with ref on every input. Each fast form is
// one instruction set's vector loop; wk calls the best the CPU runs.
#pragma once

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

// One instruction set's forms of the kernels.
struct WideKernels {
    std::size_t (*wlen)(const char16_t *s) noexcept;
    std::uint32_t (*wlen32)(const char16_t *s) noexcept;
    std::size_t (*wnlen)(const char16_t *s, std::size_t n) noexcept;
    const char16_t *(*wchr)(const char16_t *s, char16_t c) noexcept;
    const char16_t *(*wrchr)(const char16_t *s, char16_t c) noexcept;
    std::size_t (*wdiff)(const char16_t *a, const char16_t *b, std::size_t n) noexcept;
    std::int32_t (*wcmp)(const char16_t *a, const char16_t *b, std::size_t n) noexcept;
};

// Null when this build or this CPU lacks the instruction set.
const WideKernels *sse2_kernels() noexcept;
const WideKernels *avx2_kernels() noexcept;

// The best set the CPU runs, chosen on the first call of a kernel; the
// exports call through it without a call of their own in between.
extern std::atomic<const WideKernels *> active_kernels;
inline const WideKernels &kernels() noexcept { return *active_kernels.load(std::memory_order_relaxed); }

namespace wk {
inline std::size_t wlen(const char16_t *s) noexcept { return kernels().wlen(s); }
// wlen cut to the 32 bits of an export's count; an export returns it with a
// jump, where cutting wlen's result would cost it a call frame.
inline std::uint32_t wlen32(const char16_t *s) noexcept { return kernels().wlen32(s); }
inline std::size_t wnlen(const char16_t *s, std::size_t n) noexcept { return kernels().wnlen(s, n); }
inline const char16_t *wchr(const char16_t *s, char16_t c) noexcept { return kernels().wchr(s, c); }
inline const char16_t *wrchr(const char16_t *s, char16_t c) noexcept { return kernels().wrchr(s, c); }
inline std::size_t wdiff(const char16_t *a, const char16_t *b, std::size_t n) noexcept
{
    return kernels().wdiff(a, b, n);
}
// a[i] - b[i] at i = wdiff(a, b, n), units taken as unsigned; 0 when i == n.
// The compare exports return it, or its sign, without a second look at the units.
inline std::int32_t wcmp(const char16_t *a, const char16_t *b, std::size_t n) noexcept
{
    return kernels().wcmp(a, b, n);
}
}  // namespace wk

}  // namespace tvx
