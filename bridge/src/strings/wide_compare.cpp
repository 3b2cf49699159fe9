// SPDX-License-Identifier: MIT
// Wcscmp and Wcsncmp, each the wide kernel of the level the library runs.
#include "internal.h"
#include "kernels/wide.h"

#include <cstdint>

TVX_DISPATCH_EXPORT(int32_t, Wcscmp, (const char16_t *str1, const char16_t *str2), (str1, str2),
                    tvx::forms().wide.wcscmp)
TVX_DISPATCH_EXPORT(int32_t, Wcsncmp, (const char16_t *str1, const char16_t *str2, uint32_t count),
                    (str1, str2, count), tvx::forms().wide.wcsncmp)
