// SPDX-License-Identifier: MIT
// Wcstok: the wide spans over the text, its position per thread apart from
// Strtok's.
#include "internal.h"
#include "strings/token.h"

namespace {

thread_local char16_t *position = nullptr;  // where this thread's Wcstok goes on, apart from Strtok

}  // namespace

char16_t *TAVIX_CALL Wcstok(char16_t *str, const char16_t *delims)
{
    return tvx::next_token(str, delims, position, Wcsspn, Wcscspn);
}
