#include "internal.h"
#include "token.h"

#include <cstring>

namespace {

// The C library's spans, not the exports: an export may be bound to them
// only once the library's own relocations are done.
std::size_t span(const char *s, const char *set) noexcept { return std::strspn(s, set); }
std::size_t cspan(const char *s, const char *set) noexcept { return std::strcspn(s, set); }

TVX_TOKEN_TLS thread_local char *position = nullptr;  // where this thread's Strtok goes on

}  // namespace

char *TAVIX_CALL Strtok(char *str, const char *delims) { return tvx::next_token(str, delims, position, span, cspan); }
