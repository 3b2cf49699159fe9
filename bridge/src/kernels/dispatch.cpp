// SPDX-License-Identifier: MIT
// The CPU-level probe and the choice of forms that rests on it.
#include "kernels/dispatch.h"

#if defined(__x86_64__) && defined(__GLIBC__) && __has_include(<sys/platform/x86.h>)
#define TVX_GLIBC_FEATURES 1
#if defined(__clang__)
#define _Bool bool  // the header is C; clang's C++ lacks C's keyword
#endif
#include <sys/platform/x86.h>
#undef _Bool
#endif

namespace tvx {

namespace {

#if defined(TVX_GLIBC_FEATURES)
// Whether this library's reference to glibc's feature table is bound yet:
// a resolver may run while the loader is still relocating the library.
bool glibc_ready() noexcept
{
    auto leaf = &__x86_get_cpuid_feature_leaf;
    asm("" : "+r"(leaf));  // the slot's content, not the compiler's belief that it cannot be 0
    return leaf != nullptr;
}
#endif

}  // namespace

Level cpu_level() noexcept
{
#if defined(TVX_GLIBC_FEATURES)
    // What glibc found, less what its tunables turned off.
    if (glibc_ready()) {
        if (!CPU_FEATURE_ACTIVE(SSE2))
            return Level::plain;
        bool avx2 = CPU_FEATURE_ACTIVE(AVX2) && CPU_FEATURE_ACTIVE(BMI1) && CPU_FEATURE_ACTIVE(BMI2);
        return avx2 ? Level::avx2 : Level::sse2;
    }
#endif
#if defined(__x86_64__) || defined(__i386__)
    // cpuid, with the system's support of the AVX registers; callable before
    // the constructor that would run it.
    __builtin_cpu_init();
    if (!__builtin_cpu_supports("sse2"))
        return Level::plain;
    bool avx2 = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("bmi") && __builtin_cpu_supports("bmi2");
    return avx2 ? Level::avx2 : Level::sse2;
#else
    return Level::plain;
#endif
}

const Forms *forms_at(Level level) noexcept
{
    switch (level) {
    case Level::avx2:
        return detail::avx2_forms;
    case Level::sse2:
        return detail::sse2_forms;
    case Level::plain:
        break;
    }
    return &detail::plain_forms;
}

const Forms &best_forms(Level top) noexcept
{
    for (auto l = static_cast<int>(top); l > static_cast<int>(Level::plain); --l)
        if (const Forms *f = forms_at(static_cast<Level>(l)))
            return *f;
    return detail::plain_forms;
}

namespace detail {

constinit std::atomic<const Forms *> chosen{nullptr};

// Racing first calls all choose the same. An answer given before glibc's
// could be asked is not kept, so that its tunables hold for the process.
const Forms &choose() noexcept
{
    const Forms &f = best_forms(cpu_level());
#if defined(TVX_GLIBC_FEATURES)
    if (!glibc_ready())
        return f;
#endif
    chosen.store(&f, std::memory_order_relaxed);
    return f;
}

}  // namespace detail

}  // namespace tvx
