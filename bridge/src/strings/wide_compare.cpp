// SPDX-License-Identifier: MIT
#include "internal.h"
#include "kernels/wide.h"

#include <cstdint>

TVX_KERNEL_EXPORT(int32_t, Wcscmp, wcscmp, (const char16_t *str1, const char16_t *str2), (str1, str2))
TVX_KERNEL_EXPORT(int32_t, Wcsncmp, wcsncmp, (const char16_t *str1, const char16_t *str2, uint32_t count),
                  (str1, str2, count))
