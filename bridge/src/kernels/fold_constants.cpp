// SPDX-License-Identifier: MIT
// The AVX2 case-blind blocks' constants, apart from the code that reads
// them (fold_constants.h).
#include "kernels/fold_constants.h"

namespace tvx::ascii {

extern const FoldConstants kFold32 = [] {
    FoldConstants k{};
    for (int i = 0; i < 32; ++i) {
        k.shift8[i] = 0x80 - 'A';
        k.bound8[i] = 0x80 + 26;
        k.bit8[i] = 0x20;
        k.small_shift8[i] = 0x80 - 'a';
    }
    for (int i = 0; i < 16; ++i) {
        k.shift16[i] = 0x8000 - 'A';
        k.bound16[i] = 0x8000 + 26;
        k.bit16[i] = 0x20;
        k.small_shift16[i] = 0x8000 - 'a';
    }
    return k;
}();

}  // namespace tvx::ascii
