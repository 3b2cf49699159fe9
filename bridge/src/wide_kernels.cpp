// Picks the kernels once, on first use, by what the CPU runs. The choice is
// a function-local static, so threads racing on first use agree.
#include "wide_kernels.h"

namespace tvx {

#if defined(TAVIX_WIDE_AVX2)
extern const WideKernels avx2_table;  // wide_kernels_avx2.cpp

const WideKernels *avx2_kernels() noexcept
{
    return __builtin_cpu_supports("avx2") ? &avx2_table : nullptr;
}
#else
const WideKernels *avx2_kernels() noexcept { return nullptr; }
#endif

namespace {

constexpr WideKernels kPlain = {ref::wlen, ref::wnlen, ref::wchr, ref::wrchr, ref::wdiff};

const WideKernels &best() noexcept
{
    if (const WideKernels *k = avx2_kernels())
        return *k;
    if (const WideKernels *k = sse2_kernels())
        return *k;
    return kPlain;
}

const WideKernels &active() noexcept
{
    static const WideKernels &k = best();
    return k;
}

}  // namespace

namespace wk {

std::size_t wlen(const char16_t *s) noexcept { return active().wlen(s); }
std::size_t wnlen(const char16_t *s, std::size_t n) noexcept { return active().wnlen(s, n); }
const char16_t *wchr(const char16_t *s, char16_t c) noexcept { return active().wchr(s, c); }
const char16_t *wrchr(const char16_t *s, char16_t c) noexcept { return active().wrchr(s, c); }
std::size_t wdiff(const char16_t *a, const char16_t *b, std::size_t n) noexcept
{
    return active().wdiff(a, b, n);
}

}  // namespace wk
}  // namespace tvx
