#include "internal.h"
#include "token.h"

char *TAVIX_CALL Strtok(char *str, const char *delims)
{
    return tvx::next_token(str, delims, tvx::thread_state().tok, Strspn, Strcspn);
}
