// SPDX-License-Identifier: MIT
// The AVX2 level's forms (AVX2 with BMI and BMI2): the wide kernels of
// wide_vec.h over 32-byte vectors, the case-blind comparisons over the
// 32-byte blocks of ascii_avx2.h. Each must give what the plain level's form
// gives; each reads what its template says. Nothing here runs before the
// probe has seen the CPU run all three instruction sets.
#include "kernels/ascii_blocks.h"
#include "kernels/dispatch.h"
#include "kernels/fold_constants.h"
#include "kernels/wide.h"
#include "locale/state.h"
#include "unit_access.h"

#include <bit>
#include <cstddef>
#include <cstdint>

#if defined(TVX_AVX2)
#include <immintrin.h>

TVX_AVX2_BEGIN
#include "kernels/ascii_avx2.h"
#include "kernels/case_forms.h"
#include "kernels/wide_vec.h"

namespace tvx {
namespace {

struct Avx2 {
    using Vec = __m256i;
    static constexpr std::uintptr_t kBytes = 32;
    static TVX_VECTOR_STEP Vec load(const char16_t *p) noexcept
    {
        return _mm256_load_si256(reinterpret_cast<const Vec *>(p));
    }
    // In a register: the compiler would otherwise read memory once per use.
    static TVX_VECTOR_STEP Vec loadu(const char16_t *p) noexcept
    {
        Vec v = _mm256_loadu_si256(reinterpret_cast<const Vec *>(p));
        asm("" : "+x"(v));
        return v;
    }
    // Folded into the instruction that uses it, where it is used once.
    static TVX_VECTOR_STEP Vec loadu_operand(const char16_t *p) noexcept
    {
        return _mm256_loadu_si256(reinterpret_cast<const Vec *>(p));
    }
    static Vec splat(char16_t c) noexcept { return _mm256_set1_epi16(static_cast<short>(c)); }
    static Vec eq(Vec a, Vec b) noexcept { return _mm256_cmpeq_epi16(a, b); }
    static Vec and_(Vec a, Vec b) noexcept { return _mm256_and_si256(a, b); }
    static Vec andnot(Vec a, Vec b) noexcept { return _mm256_andnot_si256(a, b); }
    static Mask mask(Vec v) noexcept { return static_cast<Mask>(_mm256_movemask_epi8(v)); }
    // Whether any unit of the four is zero.
    static Mask any_zero4(Vec a, Vec b, Vec c, Vec d) noexcept
    {
        Vec low = _mm256_min_epu16(_mm256_min_epu16(a, b), _mm256_min_epu16(c, d));
        return static_cast<Mask>(_mm256_movemask_epi8(_mm256_cmpeq_epi16(low, _mm256_setzero_si256())));
    }
    // Bit i set where unit i of a, then of b, is zero: signed saturation
    // keeps zero and nothing else at zero, and the pack works per half, so
    // its quarters go back in order.
    static Mask zero_units(Vec a, Vec b) noexcept
    {
        Vec packed = _mm256_permute4x64_epi64(_mm256_packs_epi16(a, b), 0xD8);
        return static_cast<Mask>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(packed, _mm256_setzero_si256())));
    }
    // The lowest set bit's index of a mask that has one, as a size: the
    // count's own instruction, where a count as int would be widened again.
    static std::size_t lowest(std::uint32_t m) noexcept { return _tzcnt_u32(m); }
};

const Forms table = {Level::avx2, wide_forms<Avx2>, ascii::case_forms<ascii::Avx2Blocks>};

}  // namespace
}  // namespace tvx
TVX_AVX2_END

namespace tvx {

extern const Forms *const detail::avx2_forms = &table;

}  // namespace tvx

#else

extern const tvx::Forms *const tvx::detail::avx2_forms = nullptr;

#endif
