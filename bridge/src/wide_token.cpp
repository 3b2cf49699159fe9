/*
 * Splits wide text into tokens through shared code, keeping state per thread.
 */
#include "internal.h"
#include "token.h"

char16_t *TAVIX_CALL Wcstok(char16_t *str, const char16_t *delims)
{
    return tvx::next_token(str, delims, tvx::thread_state().wtok, Wcsspn, Wcscspn);
}
