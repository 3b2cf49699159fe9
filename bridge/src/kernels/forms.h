// SPDX-License-Identifier: MIT
// What one instruction-set level gives the library: its forms of the wide
// scans and of the case-blind comparisons, as one object. Each level's
// object lives in a file of its own (forms_plain.cpp, forms_sse2.cpp,
// forms_avx2.cpp); dispatch.h chooses one.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tvx {

// Instruction-set levels, lowest first. avx2 stands for AVX2 with BMI and
// BMI2 (bit counts and masks, shifts by a register), which every AVX2 CPU
// has; code built for the level may use all three.
enum class Level : unsigned char { plain, sse2, avx2 };

// The scanning kernels under the wide string exports, each equal to its
// plain loop in tvx::ref (wide.h). The last five have the shape of the
// exports they stand for, so that an export can be the kernel itself.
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

// The case-blind comparison exports themselves (case_forms.h), each equal
// to the plain level's.
struct CaseForms {
    std::int32_t (*memicmp)(const void *a, const void *b, std::uint32_t n) noexcept;
    std::int32_t (*stricmp)(const char *a, const char *b) noexcept;
    std::int32_t (*strnicmp)(const char *a, const char *b, std::uint32_t n) noexcept;
    std::int32_t (*wcsicmp)(const char16_t *a, const char16_t *b) noexcept;
    std::int32_t (*wcsnicmp)(const char16_t *a, const char16_t *b, std::uint32_t n) noexcept;
};

struct Forms {
    Level level;
    WideKernels wide;
    CaseForms fold;
};

}  // namespace tvx
