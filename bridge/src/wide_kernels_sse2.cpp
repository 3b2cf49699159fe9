// The baseline vector kernels: SSE2, always there on x86-64.
#include "wide_kernels_vec.h"

#if defined(__SSE2__)
#include <emmintrin.h>

namespace tvx {
namespace {

// Supplies the 16-byte vector steps that the Kernels template builds its loops from.
struct Sse2 {
    using Vec = __m128i;
    static constexpr std::uintptr_t kBytes = 16;
    // Faults unless p is 16-byte aligned, so callers round addresses down first or use loadu.
    static TVX_VECTOR_STEP Vec load(const char16_t *p) noexcept { return _mm_load_si128(reinterpret_cast<const Vec *>(p)); }
    static TVX_VECTOR_STEP Vec loadu(const char16_t *p) noexcept { return _mm_loadu_si128(reinterpret_cast<const Vec *>(p)); }
    static Vec splat(char16_t c) noexcept { return _mm_set1_epi16(static_cast<short>(c)); }
    static Vec eq(Vec a, Vec b) noexcept { return _mm_cmpeq_epi16(a, b); }
    static Vec or_(Vec a, Vec b) noexcept { return _mm_or_si128(a, b); }
    static Vec and_(Vec a, Vec b) noexcept { return _mm_and_si128(a, b); }
    static Vec andnot(Vec a, Vec b) noexcept { return _mm_andnot_si128(a, b); }  // ~a & b
    // Each unit gives two mask bits, which first() halves: a hit in unit 3 sets bits 6 and 7, and
    // 6 / 2 = 3.
    static Mask mask(Vec v) noexcept { return static_cast<Mask>(_mm_movemask_epi8(v)); }
};

}  // namespace

// Needs no CPU check at run time, since a build with __SSE2__ already requires it.
const WideKernels *sse2_kernels() noexcept { return &kernels_for<Sse2>; }

}  // namespace tvx

#else

// Null makes best() fall back to the plain loops.
const tvx::WideKernels *tvx::sse2_kernels() noexcept { return nullptr; }

#endif
