// SPDX-License-Identifier: MIT
// Picks the kernels once, on first use, by what the CPU runs.
#include "kernels/wide.h"

#include "unit_access.h"

namespace tvx {

#if defined(TAVIX_WIDE_AVX2) && !defined(TVX_SANITIZED)
extern const WideKernels avx2_table;  // wide_kernels_avx2.cpp

const WideKernels *avx2_kernels() noexcept
{
    __builtin_cpu_init();  // a resolver may run before the constructor that calls it
    // Built with BMI and BMI2 too (bit counts and masks, shifts by a
    // register), which every AVX2 CPU has.
    return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("bmi") && __builtin_cpu_supports("bmi2")
               ? &avx2_table
               : nullptr;
}
#else
const WideKernels *avx2_kernels() noexcept { return nullptr; }
#endif

namespace {

std::int32_t plain_cmp(const char16_t *a, const char16_t *b, std::size_t n) noexcept
{
    std::size_t i = ref::wdiff(a, b, n);
    return i == n ? 0 : std::int32_t{read_unit(a + i)} - std::int32_t{read_unit(b + i)};
}

constexpr WideKernels kPlain = {
    ref::wlen,
    ref::wnlen,
    ref::wchr,
    ref::wrchr,
    ref::wdiff,
    [](const char16_t *s) noexcept { return static_cast<std::uint32_t>(ref::wlen(s)); },
    [](const char16_t *s, std::int32_t c) noexcept {
        return const_cast<char16_t *>(ref::wchr(s, static_cast<char16_t>(c)));
    },
    [](const char16_t *s, std::int32_t c) noexcept {
        return const_cast<char16_t *>(ref::wrchr(s, static_cast<char16_t>(c)));
    },
    [](const char16_t *a, const char16_t *b) noexcept {
        std::int32_t d = plain_cmp(a, b, SIZE_MAX);
        return (d > 0) - (d < 0);
    },
    [](const char16_t *a, const char16_t *b, std::uint32_t n) noexcept { return plain_cmp(a, b, n); }};

}  // namespace

const WideKernels &best_kernels() noexcept
{
    if (const WideKernels *k = avx2_kernels())
        return *k;
    if (const WideKernels *k = sse2_kernels())
        return *k;
    return kPlain;
}

namespace {

// Until the first call, the active set is one whose entries choose the best
// set, make it active and call on. Racing first calls all choose the same.
const WideKernels &choose() noexcept;
constexpr WideKernels kChooser = {
    [](const char16_t *s) noexcept { return choose().wlen(s); },
    [](const char16_t *s, std::size_t n) noexcept { return choose().wnlen(s, n); },
    [](const char16_t *s, char16_t c) noexcept { return choose().wchr(s, c); },
    [](const char16_t *s, char16_t c) noexcept { return choose().wrchr(s, c); },
    [](const char16_t *a, const char16_t *b, std::size_t n) noexcept { return choose().wdiff(a, b, n); },
    [](const char16_t *s) noexcept { return choose().wcslen(s); },
    [](const char16_t *s, std::int32_t c) noexcept { return choose().wcschr(s, c); },
    [](const char16_t *s, std::int32_t c) noexcept { return choose().wcsrchr(s, c); },
    [](const char16_t *a, const char16_t *b) noexcept { return choose().wcscmp(a, b); },
    [](const char16_t *a, const char16_t *b, std::uint32_t n) noexcept { return choose().wcsncmp(a, b, n); },
};

const WideKernels &choose() noexcept
{
    const WideKernels &k = best_kernels();
    active_kernels.store(&k, std::memory_order_relaxed);
    return k;
}

}  // namespace

std::atomic<const WideKernels *> active_kernels{&kChooser};

}  // namespace tvx
