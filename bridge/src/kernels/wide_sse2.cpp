// SPDX-License-Identifier: MIT
// The baseline vector kernels: SSE2, always there on x86-64.
#include "kernels/wide_vec.h"

#if defined(TVX_SSE2)
#include <emmintrin.h>

#include <bit>

namespace tvx {
namespace {

// Supplies the 16-byte vector operations that the kernel templates in wide_vec.h take as their
// traits type. Byte masks from mask carry two equal bits per unit, while zero_units gives one bit
// per unit, so lowest needs no halving. sse2_kernels returns null in builds without TVX_SSE2.
struct Sse2 {
    using Vec = __m128i;
    static constexpr std::uintptr_t kBytes = 16;
    static TVX_VECTOR_STEP Vec load(const char16_t *p) noexcept
    {
        // Needs p on a 16-byte boundary; the aligned load faults otherwise.
        return _mm_load_si128(reinterpret_cast<const Vec *>(p));
    }
    static TVX_VECTOR_STEP Vec loadu(const char16_t *p) noexcept
    {
        return _mm_loadu_si128(reinterpret_cast<const Vec *>(p));
    }
    static TVX_VECTOR_STEP Vec loadu_operand(const char16_t *p) noexcept { return loadu(p); }
    static Vec splat(char16_t c) noexcept { return _mm_set1_epi16(static_cast<short>(c)); }
    static Vec eq(Vec a, Vec b) noexcept { return _mm_cmpeq_epi16(a, b); }
    // Unsigned 16-bit minimum, which SSE2 lacks: a - max(a - b, 0).
    static Vec min(Vec a, Vec b) noexcept { return _mm_sub_epi16(a, _mm_subs_epu16(a, b)); }
    static Vec xor_(Vec a, Vec b) noexcept { return _mm_xor_si128(a, b); }
    static Mask mask(Vec v) noexcept { return static_cast<Mask>(_mm_movemask_epi8(v)); }
    static Mask zero_units(Vec a, Vec b) noexcept
    {
        // Signed saturation keeps every nonzero unit nonzero: 0x0100 packs to 0x7F and 0x8000 to
        // 0x80. Units of a land in bits 0 to 7, those of b in 8 to 15.
        return static_cast<Mask>(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_packs_epi16(a, b), _mm_setzero_si128())));
    }
    static std::size_t lowest(std::uint32_t m) noexcept { return static_cast<unsigned>(std::countr_zero(m)); }
};

}  // namespace

const WideKernels *sse2_kernels() noexcept { return &kernels_for<Sse2>; }

}  // namespace tvx

#else

const tvx::WideKernels *tvx::sse2_kernels() noexcept { return nullptr; }

#endif
