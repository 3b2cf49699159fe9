// SPDX-License-Identifier: MIT
// Comparison and sort keys through ICU collators. Each locale keeps two, one
// case-sensitive and one case-blind, with punctuation not variable.
// Sort keys are the case-sensitive collator's keys of the text without its
// hyphens and apostrophes, followed by where those stood: a default word
// sort passes over them and lets them decide only when all else is equal.
#include "../backend.h"

#include <unicode/ucol.h>

#include <array>
#include <iterator>
#include <memory>
#include <new>

namespace tvx::plat {
namespace {

static_assert(UCOL_LESS == -1 && UCOL_EQUAL == 0 && UCOL_GREATER == 1, "results pass through as they come");

// The marks a word sort passes over: the hyphen-minus and the hyphens and
// dashes the platform's word sort treats alike, and the apostrophes.
constexpr char16_t kWordMarks[] = {u'-',      u'\u058A', u'\u2010', u'\u2011', u'\u2012', u'\u2013',
                                   u'\u2014', u'\u2015', u'\u2212', u'\u301C', u'\uFE58', u'\uFE63',
                                   u'\uFF0D', u'\'',     u'\u2019', u'\uFF07'};

// Index of u among the word marks, or -1.
int word_mark(char16_t u) noexcept
{
    if (u != u'-' && u != u'\'' && u < u'\u058A')
        return -1;
    for (int i = 0; i < static_cast<int>(std::size(kWordMarks)); ++i)
        if (kWordMarks[i] == u)
            return i;
    return -1;
}

// kana_type of the units U+3000 to U+31FF, where all but the half-width
// katakana lie, by table.
constexpr std::array<uint8_t, 0x200> kana_block = [] {
    std::array<uint8_t, 0x200> t{};
    for (int u = 0; u < 0x200; ++u)
        t[u] = static_cast<uint8_t>(kana_type(static_cast<char16_t>(0x3000 + u)));
    return t;
}();

// kana_type of a unit, quickly: most text lies below the first kana.
inline int kana_type_of(char16_t u) noexcept
{
    if (u < u'\u3041')
        return 0;
    return u < 0x3200 ? kana_block[u - 0x3000] : u >= 0xFF66 ? kana_type(u) : 0;
}

// The first kana whose type differs decides, hiragana first, as the
// case-sensitive order has it; kana type is no case. Terminated texts or
// texts of na and nb units.
template <bool Terminated>
int kana_types_differ(const char16_t *a, int32_t na, const char16_t *b, int32_t nb) noexcept
{
    auto ended = [](const char16_t *s, int32_t n, int32_t i) { return Terminated ? s[i] == 0 : i == n; };
    for (int32_t i = 0, j = 0;;) {
        int ta = 0, tb = 0;
        do {
            if (ended(a, na, i))
                return 0;
        } while ((ta = kana_type_of(a[i++])) == 0);
        do {
            if (ended(b, nb, j))
                return 0;
        } while ((tb = kana_type_of(b[j++])) == 0);
        if (ta != tb)
            return ta < tb ? -1 : 1;
    }
}

// Both texts terminated, or both counted: a terminated one beside a
// counted one is measured first.
int compare_kana_types(const char16_t *a, int32_t na, const char16_t *b, int32_t nb) noexcept
{
    if (na < 0 && nb < 0)
        return kana_types_differ<true>(a, na, b, nb);
    auto length = [](const char16_t *s, int32_t n) {
        if (n < 0)
            for (n = 0; s[n] != 0; ++n) {}
        return n;
    };
    return kana_types_differ<false>(a, length(a, na), b, length(b, nb));
}

// A mark's place and kind, as bytes none of which is 0: the count of digits
// (2 to 6), the place's digits in base 255 each raised by 1, so that later
// places sort later, and the kind. Counts the bytes when out is null.
int32_t put_mark(uint8_t *out, uint32_t place, int kind) noexcept
{
    uint8_t digits[5];
    int d = 0;
    do {
        digits[d++] = static_cast<uint8_t>(place % 255 + 1);
        place /= 255;
    } while (place != 0);
    if (out) {
        *out++ = static_cast<uint8_t>(1 + d);
        for (int i = d; i > 0; --i)
            *out++ = digits[i - 1];
        *out = static_cast<uint8_t>(2 + kind);
    }
    return d + 2;
}

class IcuCollator final : public Collator {
public:
    IcuCollator(UCollator *exact, UCollator *blind) noexcept : Collator(true), exact_(exact), blind_(blind) {}
    ~IcuCollator() override
    {
        ucol_close(exact_);
        ucol_close(blind_);
    }

    int compare(const char16_t *a, int32_t na, const char16_t *b, int32_t nb, Case c) const noexcept override
    {
        // Each a call the compiler can make the last one.
        if (c == Case::significant)
            return ucol_strcoll(exact_, a, na, b, nb);
        if (c == Case::ignored_kana_free)
            return ucol_strcoll(blind_, a, na, b, nb);
        return compare_blind_with_kana(a, na, b, nb);
    }

    // ASCII is UTF-8 as it stands; it holds no kana, so equal is equal.
    int compare_ascii(const char *a, int32_t na, const char *b, int32_t nb, bool ignore_case) const noexcept override
    {
        UErrorCode err = U_ZERO_ERROR;
        UCollationResult r = ucol_strcollUTF8(ignore_case ? blind_ : exact_, a, na, b, nb, &err);
        return U_FAILURE(err) ? 2 : r;
    }

    int32_t sort_key(const char16_t *s, int32_t n, uint8_t *out, int32_t cap) const noexcept override
    {
        int32_t len = 0, first = -1;
        for (; n < 0 ? s[len] != 0 : len < n; ++len)
            if (first < 0 && word_mark(s[len]) >= 0)
                first = len;
        if (first < 0)
            return positive(ucol_getSortKey(exact_, s, n, out, cap));

        char16_t local[256];
        std::unique_ptr<char16_t[]> heap;
        char16_t *rest = local;
        if (len > static_cast<int32_t>(std::size(local))) {
            heap.reset(new (std::nothrow) char16_t[len]);
            if (!(rest = heap.get()))
                return -1;
        }
        int32_t kept = 0, suffix = 1;  // the level separator
        for (int32_t i = 0; i < len; ++i) {
            if (int m = word_mark(s[i]); m < 0)
                rest[kept++] = s[i];
            else
                suffix += put_mark(nullptr, kept, m);
        }
        int32_t base = ucol_getSortKey(exact_, rest, kept, out, cap);
        if (base <= 0)
            return -1;
        int32_t total = base + suffix;
        if (total <= cap) {
            uint8_t *at = out + base - 1;  // over the key's final 0
            *at++ = 1;
            for (int32_t i = 0, place = 0; i < len; ++i) {
                if (int m = word_mark(s[i]); m < 0)
                    ++place;
                else
                    at += put_mark(at, place, m);
            }
            *at = 0;
        }
        return total;
    }

private:
    [[gnu::noinline]] int compare_blind_with_kana(const char16_t *a, int32_t na, const char16_t *b,
                                                  int32_t nb) const noexcept
    {
        UCollationResult r = ucol_strcoll(blind_, a, na, b, nb);
        return r != UCOL_EQUAL ? r : compare_kana_types(a, na, b, nb);
    }

    static int32_t positive(int32_t len) noexcept { return len > 0 ? len : -1; }

    UCollator *exact_, *blind_;
};

UCollator *open_with(const char *tag, UColAttributeValue strength, UErrorCode &err)
{
    UCollator *c = ucol_open(tag, &err);
    ucol_setAttribute(c, UCOL_ALTERNATE_HANDLING, UCOL_NON_IGNORABLE, &err);
    ucol_setAttribute(c, UCOL_STRENGTH, strength, &err);
    return c;
}

}  // namespace

std::unique_ptr<Collator> Backend::open_collator(const char *tag) const
{
    UErrorCode err = U_ZERO_ERROR;
    UCollator *exact = open_with(tag, UCOL_TERTIARY, err);
    UCollator *blind = open_with(tag, UCOL_SECONDARY, err);
    // Where the locale leaves kana type to the fourth level (Japanese), that
    // level counts too; elsewhere three levels keep ICU's fast Latin path.
    if (U_SUCCESS(err) && ucol_strcoll(exact, u"\u3042", 1, u"\u30A2", 1) == UCOL_EQUAL)
        ucol_setAttribute(exact, UCOL_STRENGTH, UCOL_QUATERNARY, &err);
    if (U_FAILURE(err)) {
        ucol_close(exact);
        ucol_close(blind);
        return nullptr;
    }
    return std::make_unique<IcuCollator>(exact, blind);
}

}  // namespace tvx::plat
