#include "wide_kernels.h"

namespace tvx::wk {

std::size_t wlen(const char16_t *s) noexcept { return ref::wlen(s); }
std::size_t wnlen(const char16_t *s, std::size_t n) noexcept { return ref::wnlen(s, n); }
const char16_t *wchr(const char16_t *s, char16_t c) noexcept { return ref::wchr(s, c); }
const char16_t *wrchr(const char16_t *s, char16_t c) noexcept { return ref::wrchr(s, c); }
std::size_t wdiff(const char16_t *a, const char16_t *b, std::size_t n) noexcept
{
    return ref::wdiff(a, b, n);
}

}  // namespace tvx::wk
