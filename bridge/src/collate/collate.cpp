// SPDX-License-Identifier: MIT
// Collation and sort keys under LC_COLLATE. In "C" they are the plain
// comparisons and copies; otherwise the platform's collation of the locale,
// with narrow text read in the current code page.
#include "locale/ctype_tables.h"
#include "internal.h"
#include "locale/state.h"
#include "unit_access.h"
#include "unit_buffer.h"

#include "locale_db.h"
#include "collate/wide_lengths.h"
#include "kernels/vector_policy.h"
#include "kernels/wide.h"

#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <new>

#if defined(TVX_SSE2)
#include <emmintrin.h>
#endif

namespace {

constexpr int32_t kFailed = 2147483647;
constexpr std::size_t kAll = std::numeric_limits<std::size_t>::max();

// UTF-16 text for the platform: wide text as it stands, narrow text decoded
// into a buffer that lives on the stack for short strings.
class Text {
public:
    // Decoded with a terminator, so that it goes over as one.
    Text(const tvx::CodePageTables &cp, const char *s, std::size_t max_chars) noexcept
    {
        char16_t *const stack = buf_.get();
        len_ = cp.decode(s, max_chars, stack, kLocal - 1);
        char16_t *w = stack;
        if (len_ > kLocal - 1) {
            w = buf_.reserve(len_ + 1);
            if (w && cp.two_byte) {
                cp.decode(s, max_chars, w, len_);
            } else if (w) {  // a byte a character: only the rest is decoded again
                std::memcpy(w, stack, (kLocal - 1) * sizeof *w);
                cp.decode(s + (kLocal - 1), max_chars - (kLocal - 1), w + (kLocal - 1), len_ - (kLocal - 1));
            }
        }
        if (w)
            w[len_] = 0;
        data_ = w;
        if (len_ <= INT32_MAX)
            len_ = kTerminated;  // the platform's fastest form
    }
    // A wide string that ends within max_units goes over as it stands, with
    // its terminator; only a cut one with its length. The platform reads
    // units as aligned ones, so text at an odd address goes over as a copy.
    Text(const char16_t *s, std::size_t max_units) noexcept : data_(s), len_(kTerminated)
    {
        std::size_t n = kAll;
        if (max_units != kAll) {
            n = tvx::wk::wnlen(s, max_units);
            if (n == max_units)
                len_ = n;
        }
        if (reinterpret_cast<std::uintptr_t>(s) % alignof(char16_t) != 0) {
            if (n == kAll)
                n = tvx::wk::wlen(s);
            char16_t *w = buf_.reserve(n + 1);
            if (w) {
                std::memcpy(w, s, n * sizeof *w);
                w[n] = 0;
            }
            data_ = w;
        }
    }

    bool ok() const noexcept { return data_ != nullptr && (len_ <= INT32_MAX || len_ == kTerminated); }
    const char16_t *data() const noexcept { return data_; }
    int32_t size() const noexcept { return len_ == kTerminated ? -1 : static_cast<int32_t>(len_); }

private:
    static constexpr std::size_t kLocal = tvx::UnitBuffer<>::kLocal;
    static constexpr std::size_t kTerminated = kAll;
    tvx::UnitBuffer<> buf_;
    const char16_t *data_;
    std::size_t len_;
};

// The platform compares short UTF-16 text quickest given its length and
// long text given its terminator (measured: a length wins below about 40
// units, and by little beyond where texts differ early).
constexpr std::size_t kLengthBelow = 40;

// n units for the platform: their length, or -1 where terminated text of
// that length goes quicker by its terminator.
int32_t platform_length(std::size_t n, bool terminated) noexcept
{
    return terminated && n >= kLengthBelow ? -1 : static_cast<int32_t>(n);
}

int32_t checked(int r) noexcept
{
    if (r == 2) {
        tvx::set_error(TAVIX_EINVAL);
        return kFailed;
    }
    return r;
}

// How the platform is to take case, for text that may hold kana or not.
tvx::plat::Case case_of(bool ignore_case, bool kana) noexcept
{
    using tvx::plat::Case;
    return !ignore_case ? Case::significant : kana ? Case::ignored : Case::ignored_kana_free;
}

int32_t compare(const tvx::plat::Collator &coll, const Text &a, const Text &b, tvx::plat::Case c) noexcept
{
    return checked(a.ok() && b.ok() ? coll.compare(a.data(), a.size(), b.data(), b.size(), c) : 2);
}

// Points s at a terminated copy of its n bytes and returns -1 where that
// pays and cut holds them; returns n otherwise.
template <std::size_t N>
int32_t terminated_copy(const char *&s, std::size_t n, char (&cut)[N]) noexcept
{
    if (n < 32 || n >= N)
        return static_cast<int32_t>(n);
    std::memcpy(cut, s, n);
    cut[n] = 0;
    s = cut;
    return -1;
}

// ASCII text goes over as its bytes, each a character in every code page.
// The platform is quickest on terminated text, so short text cut by the
// count goes over as a terminated copy.
int32_t collate_ascii(const tvx::plat::Collator &coll, const char *a, std::size_t na, const char *b, std::size_t nb,
                      std::size_t count, bool ignore_case) noexcept
{
    char cut_a[256], cut_b[256];
    int32_t la = na == count ? terminated_copy(a, na, cut_a) : -1;
    int32_t lb = nb == count ? terminated_copy(b, nb, cut_b) : -1;
    return checked(coll.compare_ascii(a, la, b, lb, ignore_case));
}

// Whether a or b holds a byte past ASCII before its terminator in its first
// 16 bytes, where both lie within their pages: such text, German's or
// Japanese's, is decoded without a scan for ASCII first. False where it
// cannot tell, which costs that scan only.
inline bool starts_past_ascii(const char *a, const char *b) noexcept
{
#if defined(TVX_SSE2)
    if (!tvx::within_page(a, 16) || !tvx::within_page(b, 16))
        return false;
    auto past = [](const char *s) {
        __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(s));
        unsigned high = static_cast<unsigned>(_mm_movemask_epi8(v));
        unsigned zeros = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_setzero_si128())));
        return (high & (zeros ^ (zeros - 1))) != 0;  // up to the first terminator
    };
    return past(a) || past(b);
#else
    (void)a;
    (void)b;
    return false;
#endif
}

// Narrow text in the current code page. ASCII text goes over as its bytes:
// a scan of both texts side by side costs less than decoding them, and
// stops at once at the first byte past ASCII. Other text is decoded, both
// texts in one pass, on the stack where it fits and on the heap otherwise.
int32_t collate_narrow(const tvx::plat::Collator &coll, const tvx::LocaleUse &loc, const char *a, const char *b,
                       std::size_t count, bool ignore_case) noexcept
{
    const tvx::CodePageTables &cp = tvx::code_page_or_c(loc.ctype().code_page);
    if (std::size_t na, nb; coll.takes_ascii() && cp.ascii_same && !starts_past_ascii(a, b) &&
        tvx::ascii_lengths(a, b, count, na, nb) && na <= INT32_MAX && nb <= INT32_MAX)
        return collate_ascii(coll, a, na, b, nb, count, ignore_case);
    constexpr std::size_t kRoom = 256;
    char16_t wa[kRoom], wb[kRoom];
    tvx::CodePageTables::Pair d = cp.decode_pair(a, b, count, wa, wb, kRoom - 1);
    if (d.na >= kRoom || d.nb >= kRoom)
        return compare(coll, Text(cp, a, count), Text(cp, b, count), case_of(ignore_case, cp.has_kana));
    wa[d.na] = wb[d.nb] = 0;
    return checked(coll.compare(wa, platform_length(d.na, true), wb, platform_length(d.nb, true),
                                case_of(ignore_case, cp.has_kana)));
}

// Whether s, n units long within count, ends there: before count, or right
// at count where a caller's own length put it. That unit is looked at only
// where it lies in the page of the one before, where no read can fault, and
// not in the sanitized build, which checks every read against the object.
bool ends_at(const char16_t *s, std::size_t n, std::size_t count) noexcept
{
    if (n < count)
        return true;
#if defined(TVX_SANITIZED)
    (void)s;
    return false;
#else
    return n >= kLengthBelow && tvx::within_page(s + n - 1, 2 * sizeof *s) && tvx::read_unit(s + n) == 0;
#endif
}

// Counted wide strings go over as they stand, with their lengths or, where
// they end within count units, with their terminators as platform_length
// says. The platform reads units as aligned ones, so text at an odd address
// goes over as a copy, as does text too long for a length. Short text, whose
// lengths a first look tells, takes the quick way in collate_wide.
[[gnu::noinline]] int32_t collate_wide_long(const tvx::plat::Collator &coll, const char16_t *a, const char16_t *b,
                                            std::size_t count, bool ignore_case) noexcept
{
    if ((reinterpret_cast<std::uintptr_t>(a) | reinterpret_cast<std::uintptr_t>(b)) % alignof(char16_t) == 0) {
        std::size_t na, nb;
        tvx::wide_lengths(a, b, count, na, nb);
        if (count <= INT32_MAX || (na < count && nb < count))
            return checked(coll.compare(a, platform_length(na, ends_at(a, na, count)), b,
                                        platform_length(nb, ends_at(b, nb, count)), case_of(ignore_case, true)));
    }
    return compare(coll, Text(a, count), Text(b, count), case_of(ignore_case, true));
}

__attribute__((always_inline)) inline int32_t collate_wide(const tvx::plat::Collator &coll, const char16_t *a,
                                                           const char16_t *b, std::size_t count,
                                                           bool ignore_case) noexcept
{
    std::size_t na, nb;
    if ((reinterpret_cast<std::uintptr_t>(a) | reinterpret_cast<std::uintptr_t>(b)) % alignof(char16_t) != 0 ||
        !tvx::short_lengths(a, b, count, na, nb))
        return collate_wide_long(coll, a, b, count, ignore_case);
    // Under 40 units, short_lengths' longest, a length is the quicker form.
    return checked(coll.compare(a, static_cast<int32_t>(na), b, static_cast<int32_t>(nb), case_of(ignore_case, true)));
}

// In "C" collation is the plain comparison.
template <typename Unit, typename Plain>
int32_t collate(const Unit *a, const Unit *b, std::size_t count, bool ignore_case, Plain plain) noexcept
{
    tvx::LocaleUse loc;
    const tvx::plat::Collator *coll = loc.collator();
    if (!coll)
        return plain();
    if (count == 0)
        return 0;
    if constexpr (sizeof(Unit) == 1)
        return collate_narrow(*coll, loc, a, b, count, ignore_case);
    else if (count == kAll)  // the common case, with nothing to prepare
        return checked(coll->compare(a, -1, b, -1, case_of(ignore_case, true)));
    else
        return collate_wide(*coll, a, b, count, ignore_case);
}

// Hands put the sort key of src when count units hold it all; returns the
// key's length with its final 0, or -1.
template <typename Put>
int32_t with_key(const tvx::plat::Collator &coll, const Text &src, uint32_t count, Put put) noexcept
{
    if (!src.ok())
        return -1;
    uint8_t local[2048];  // the key of most text under 256 units
    int32_t len = coll.sort_key(src.data(), src.size(), local, sizeof local);
    if (len < 0 || static_cast<uint32_t>(len) > count)
        return len;
    if (len <= static_cast<int32_t>(sizeof local)) {
        put(local, len);
        return len;
    }
    std::unique_ptr<uint8_t[]> heap(new (std::nothrow) uint8_t[len]);
    if (!heap || coll.sort_key(src.data(), src.size(), heap.get(), len) != len)
        return -1;
    put(heap.get(), len);
    return len;
}

}  // namespace

int32_t TAVIX_CALL Strcoll(const char *str1, const char *str2)
{
    return collate(str1, str2, kAll, false, [str1, str2] { return Strcmp(str1, str2); });
}

int32_t TAVIX_CALL _Stricoll(const char *str1, const char *str2)
{
    return collate(str1, str2, kAll, true, [str1, str2] { return _Stricmp(str1, str2); });
}

int32_t TAVIX_CALL _Strncoll(const char *str1, const char *str2, uint32_t count)
{
    return collate(str1, str2, count, false, [str1, str2, count] { return Strncmp(str1, str2, count); });
}

int32_t TAVIX_CALL _Strnicoll(const char *str1, const char *str2, uint32_t count)
{
    return collate(str1, str2, count, true, [str1, str2, count] { return _Strnicmp(str1, str2, count); });
}

int32_t TAVIX_CALL Wcscoll(const char16_t *str1, const char16_t *str2)
{
    return collate(str1, str2, kAll, false, [str1, str2] { return Wcscmp(str1, str2); });
}

int32_t TAVIX_CALL _Wcsicoll(const char16_t *str1, const char16_t *str2)
{
    return collate(str1, str2, kAll, true, [str1, str2] { return _Wcsicmp(str1, str2); });
}

int32_t TAVIX_CALL _Wcsncoll(const char16_t *str1, const char16_t *str2, uint32_t count)
{
    return collate(str1, str2, count, false, [str1, str2, count] { return Wcsncmp(str1, str2, count); });
}

int32_t TAVIX_CALL _Wcsnicoll(const char16_t *str1, const char16_t *str2, uint32_t count)
{
    return collate(str1, str2, count, true, [str1, str2, count] { return _Wcsnicmp(str1, str2, count); });
}

uint32_t TAVIX_CALL Strxfrm(char *dest, const char *src, uint32_t count)
{
    tvx::LocaleUse loc;
    const tvx::plat::Collator *coll = loc.collator() ? loc.collator() : loc.default_collator();
    if (!coll) {
        Strncpy(dest, src, count);
        return static_cast<uint32_t>(std::strlen(src));
    }
    const tvx::CodePageTables &cp = tvx::code_page_or_c(loc.ctype().code_page);
    int32_t len = with_key(*coll, Text(cp, src, kAll), count,
                           [dest](const uint8_t *key, int32_t n) { std::memcpy(dest, key, n); });
    return len < 0 ? kFailed : static_cast<uint32_t>(len);
}

uint32_t TAVIX_CALL Wcsxfrm(char16_t *dest, const char16_t *src, uint32_t count)
{
    tvx::LocaleUse loc;
    const tvx::plat::Collator *coll = loc.collator();
    if (!coll) {
        Wcsncpy(dest, src, count);
        return tvx::wk::wlen(src);
    }
    int32_t len = with_key(*coll, Text(src, kAll), count, [dest](const uint8_t *key, int32_t n) {
        for (int32_t i = 0; i < n; ++i)
            tvx::write_unit(dest + i, char16_t{key[i]});
    });
    return len < 0 ? kFailed : static_cast<uint32_t>(len - 1);
}
