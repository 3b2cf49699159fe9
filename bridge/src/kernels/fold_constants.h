// SPDX-License-Identifier: MIT
// What the AVX2 case-blind blocks add, compare with and set, in each lane
// width (ascii_avx2.h). Read from memory, as operands of the instructions
// that use them, where the compiler would build each from an immediate in
// two or three instructions, as many as the rest of a short head takes; so
// they are defined in a file of their own, where it cannot see them.
#pragma once

#include <cstdint>

namespace tvx::ascii {

struct alignas(32) FoldConstants {
    std::uint8_t shift8[32], bound8[32], bit8[32], small_shift8[32];
    std::uint16_t shift16[16], bound16[16], bit16[16], small_shift16[16];
};

#if defined(__ELF__)  // hidden, so read straight from this library's own data
extern const FoldConstants kFold32 __attribute__((visibility("hidden")));
#else
extern const FoldConstants kFold32;
#endif

}  // namespace tvx::ascii
