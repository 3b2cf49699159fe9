// SPDX-License-Identifier: MIT
// The SSE2 level's forms, what CPUs without AVX2 run: the wide kernels of
// wide_vec.h over 16-byte vectors, the case-blind comparisons over the
// 16-byte blocks of ascii_blocks.h. Each must give what the plain level's
// form gives; each reads what its template says.
#include "kernels/ascii_blocks.h"
#include "kernels/dispatch.h"
#include "kernels/wide.h"
#include "locale/state.h"
#include "unit_access.h"

#include <bit>
#include <cstddef>
#include <cstdint>

#if defined(TVX_SSE2)
#include <emmintrin.h>

#include "kernels/case_forms.h"
#include "kernels/wide_vec.h"

namespace tvx {
namespace {

struct Sse2 {
    using Vec = __m128i;
    static constexpr std::uintptr_t kBytes = 16;
    static TVX_VECTOR_STEP Vec load(const char16_t *p) noexcept
    {
        return _mm_load_si128(reinterpret_cast<const Vec *>(p));
    }
    static TVX_VECTOR_STEP Vec loadu(const char16_t *p) noexcept
    {
        return _mm_loadu_si128(reinterpret_cast<const Vec *>(p));
    }
    static TVX_VECTOR_STEP Vec loadu_operand(const char16_t *p) noexcept { return loadu(p); }
    static Vec splat(char16_t c) noexcept { return _mm_set1_epi16(static_cast<short>(c)); }
    static Vec eq(Vec a, Vec b) noexcept { return _mm_cmpeq_epi16(a, b); }
    static Vec and_(Vec a, Vec b) noexcept { return _mm_and_si128(a, b); }
    static Vec andnot(Vec a, Vec b) noexcept { return _mm_andnot_si128(a, b); }
    static Mask mask(Vec v) noexcept { return static_cast<Mask>(_mm_movemask_epi8(v)); }
    // Whether any unit of the four is zero. SSE2 has no unsigned 16-bit
    // minimum, but signed saturation packs every unit but zero to a byte
    // that is not zero, and bytes have one.
    static Mask any_zero4(Vec a, Vec b, Vec c, Vec d) noexcept
    {
        Vec low = _mm_min_epu8(_mm_packs_epi16(a, b), _mm_packs_epi16(c, d));
        return static_cast<Mask>(_mm_movemask_epi8(_mm_cmpeq_epi8(low, _mm_setzero_si128())));
    }
    static Mask any_zero8(Vec a, Vec b, Vec c, Vec d, Vec e, Vec f, Vec g, Vec h) noexcept
    {
        Vec low = _mm_min_epu8(_mm_min_epu8(_mm_packs_epi16(a, b), _mm_packs_epi16(c, d)),
                               _mm_min_epu8(_mm_packs_epi16(e, f), _mm_packs_epi16(g, h)));
        return static_cast<Mask>(_mm_movemask_epi8(_mm_cmpeq_epi8(low, _mm_setzero_si128())));
    }
    static Mask zero_units(Vec a, Vec b) noexcept
    {
        return static_cast<Mask>(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_packs_epi16(a, b), _mm_setzero_si128())));
    }
    static std::size_t lowest(std::uint32_t m) noexcept { return static_cast<unsigned>(std::countr_zero(m)); }
};

const Forms table = {Level::sse2, wide_forms<Sse2>, ascii::case_forms<ascii::Sse2Blocks>};

}  // namespace

extern const Forms *const detail::sse2_forms = &table;

}  // namespace tvx

#else

extern const tvx::Forms *const tvx::detail::sse2_forms = nullptr;

#endif
