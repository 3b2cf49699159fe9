// SPDX-License-Identifier: MIT
// Comparison and sort keys through CompareString and LCMapString, which are
// safe to call from many threads at once.
#include "../backend.h"

#include "lcid.h"

#include <windows.h>

namespace tvx::plat {
namespace {

// The calls read an empty string through its terminator: a length of 0 is
// refused where an empty string is not. -1 already means "up to the 0".
const WCHAR *text(const char16_t *s, int32_t &n) noexcept
{
    if (n != 0)
        return reinterpret_cast<const WCHAR *>(s);
    n = -1;
    return L"";
}

class Win32Collator final : public Collator {
public:
    explicit Win32Collator(LCID lcid) noexcept : lcid_(lcid) {}

    // CompareString tells kana types apart in every mode itself.
    int compare(const char16_t *a, int32_t na, const char16_t *b, int32_t nb, Case c) const noexcept override
    {
        DWORD flags = SORT_STRINGSORT | (c != Case::significant ? NORM_IGNORECASE : 0);
        const WCHAR *wa = text(a, na), *wb = text(b, nb);
        switch (CompareStringW(lcid_, flags, wa, na, wb, nb)) {
        case CSTR_LESS_THAN:
            return -1;
        case CSTR_EQUAL:
            return 0;
        case CSTR_GREATER_THAN:
            return 1;
        default:
            return 2;
        }
    }

    int32_t sort_key(const char16_t *s, int32_t n, uint8_t *out, int32_t cap) const noexcept override
    {
        // Measured first: a call into a buffer too small may leave part of a key.
        const WCHAR *ws = text(s, n);
        int len = LCMapStringW(lcid_, LCMAP_SORTKEY, ws, n, nullptr, 0);
        if (len <= 0)
            return -1;
        auto *dest = reinterpret_cast<LPWSTR>(out);  // LCMAP_SORTKEY writes bytes
        if (len <= cap && LCMapStringW(lcid_, LCMAP_SORTKEY, ws, n, dest, cap) != len)
            return -1;
        return len;
    }

private:
    LCID lcid_;
};

}  // namespace

std::unique_ptr<Collator> Backend::open_collator(const char *tag) const
{
    LCID lcid = lcid_of(tag);
    if (!lcid || !IsValidLocale(lcid, LCID_INSTALLED))
        return nullptr;
    return std::make_unique<Win32Collator>(lcid);
}

}  // namespace tvx::plat
