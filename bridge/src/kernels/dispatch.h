// SPDX-License-Identifier: MIT
// The one way the library chooses a fast form. Each instruction-set level
// has one object of forms (forms.h), the plain one always built and always
// the last resort; one probe names the best level the CPU runs, and the
// library runs that level's object, or the best one built below it.
//
// The probe on Linux asks glibc which features are active, so its tunables
// choose the level for a whole process, this library and the C library
// alike: GLIBC_TUNABLES=glibc.cpu.hwcaps=-AVX2 runs the SSE2 forms,
// glibc.cpu.hwcaps=-SSE2 the plain ones. Elsewhere (the Windows DLLs) it
// asks the CPU, by cpuid.
//
// An export that has forms is defined by TVX_DISPATCH_EXPORT. Where the
// loader binds at load time (TVX_BIND_AT_LOAD), the export is the chosen
// form itself, so a call costs no more than a call of the form; elsewhere
// the export calls it.
#pragma once

#include "internal.h"
#include "kernels/forms.h"
#include "kernels/vector_policy.h"

#include <atomic>

namespace tvx {

// The best level this CPU runs and this process allows. Safe to call
// before the library's constructors have run, as a load-time resolver does.
Level cpu_level() noexcept;

// The forms built for a level, or null: none but the plain ones are built
// under the sanitizers, and AVX2 only on x86.
const Forms *forms_at(Level level) noexcept;

// The forms of the best level built at or below top.
const Forms &best_forms(Level top) noexcept;

namespace detail {
extern const Forms plain_forms;        // forms_plain.cpp
extern const Forms *const sse2_forms;  // forms_sse2.cpp, null where not built
extern const Forms *const avx2_forms;  // forms_avx2.cpp, null where not built
extern std::atomic<const Forms *> chosen;  // null until first asked
const Forms &choose() noexcept;
}  // namespace detail

// The forms the library runs, best_forms(cpu_level()), chosen once.
inline const Forms &forms() noexcept
{
    const Forms *f = detail::chosen.load(std::memory_order_relaxed);
    return f ? *f : detail::choose();
}

}  // namespace tvx

// Whether the loader binds dispatched exports: ELF x86-64, but not under the
// sanitizers or the fuzzers' coverage, whose run-times are not ready when
// the loader calls a resolver.
#if defined(__ELF__) && defined(__x86_64__) && !defined(TVX_SANITIZED) && !defined(TVX_FUZZING)
#define TVX_BIND_AT_LOAD 1
#endif

// TVX_DISPATCH_EXPORT(type, name, params, args, pick) defines the export
// name as the form pick names: an expression of a function with the
// export's parameters and result, safe to evaluate before the library's
// constructors run (tvx::forms().wide.wcslen). A resolver runs once the
// library's own relocations are made, as long as the library binds its own
// calls of its exports (-Bsymbolic-functions), so pick sees glibc ready.
// clang-format off
#if defined(TVX_BIND_AT_LOAD)
#define TVX_DISPATCH_EXPORT(type, name, params, args, pick)                                      \
    extern "C" __attribute__((visibility("hidden"))) decltype(&name) tvx_resolve_##name() noexcept \
    {                                                                                          \
        return pick;                                                                           \
    }                                                                                          \
    type name params __attribute__((ifunc("tvx_resolve_" #name)));
#else
#define TVX_DISPATCH_EXPORT(type, name, params, args, pick) \
    type TAVIX_CALL name params { return (pick) args; }
#endif
// clang-format on

// TVX_LIBC_OR(libc, plain), the pick of an export that is the C library's
// function libc where the loader can bind it there: where the export takes
// that function's arguments and gives its result to the bit (a 32-bit
// count result qualifies, being the low half of the register the C library
// fills; a 32-bit count argument does not, as the caller leaves the upper
// half of its register undefined). plain, the export's own body, elsewhere,
// and while the library's reference to libc is still unbound (the slot
// reads 0).
#if defined(TVX_BIND_AT_LOAD)
#define TVX_LIBC_OR(libc, plain) tvx::bound_or(libc, plain)
namespace tvx {
template <class F, class G>
F bound_or(G *libc, F plain) noexcept
{
    F f = reinterpret_cast<F>(reinterpret_cast<void (*)()>(libc));
    asm("" : "+r"(f));  // the slot's content, not the compiler's belief that it cannot be 0
    return f ? f : plain;
}
}  // namespace tvx
#else
#define TVX_LIBC_OR(libc, plain) (plain)
#endif

// The AVX2 forms are built beside the others, in a region of their level's
// file that TVX_AVX2_BEGIN and TVX_AVX2_END enclose: code defined there may
// use AVX2, BMI and BMI2, code defined outside it never does. So a level's
// file includes every header first, outside the region; the region defines
// all it holds with internal linkage (the templates of wide_vec.h and
// case_forms.h included there), so that no copy of it can stand in for
// baseline code at link time. Only the level's forms object leaves it.
#if defined(TVX_SSE2)
#define TVX_AVX2 1
#if defined(__clang__)
#define TVX_AVX2_BEGIN _Pragma("clang attribute push(__attribute__((target(\"avx2,bmi,bmi2\"))), apply_to = function)")
#define TVX_AVX2_END _Pragma("clang attribute pop")
#else
// GCC warns that a lambda there passes AVX vectors without AVX, yet builds
// it with AVX as the region says.
#define TVX_AVX2_BEGIN                                                                           \
    _Pragma("GCC push_options") _Pragma("GCC target(\"avx2,bmi,bmi2\")") _Pragma("GCC diagnostic push") \
        _Pragma("GCC diagnostic ignored \"-Wpsabi\"")
#define TVX_AVX2_END _Pragma("GCC diagnostic pop") _Pragma("GCC pop_options")
#endif
#endif
