// SPDX-License-Identifier: MIT
// What the library needs of the platform's locale database. Locales are named
// by BCP 47 tags (with any collation keyword); code pages by their Windows
// numbers. Every backend implements this one interface; registry.cpp picks it.
#pragma once

#include <cstdint>
#include <memory>

namespace tvx::plat {

// Hiragana 1, katakana (full or half width) 2, anything else 0. Kana type is
// no case: the case-blind comparison tells the two apart.
constexpr int kana_type(char16_t u) noexcept
{
    if (u < u'\u3041')
        return 0;
    if ((u >= u'\u3041' && u <= u'\u3096') || (u >= u'\u309D' && u <= u'\u309F'))
        return 1;
    if ((u >= u'\u30A1' && u <= u'\u30FA') || (u >= u'\u30FD' && u <= u'\u30FF') ||
        (u >= u'\u31F0' && u <= u'\u31FF') || (u >= u'\uFF66' && u <= u'\uFF9D' && u != u'\uFF70'))
        return 2;
    return 0;
}
constexpr bool is_kana(char16_t u) noexcept { return kana_type(u) != 0; }

// How a comparison takes case. Kana type is no case: ignoring case still
// tells hiragana from katakana. ignored_kana_free says that neither text
// holds a kana (is_kana), which may spare the platform a pass.
enum class Case : uint8_t { significant, ignored, ignored_kana_free };

// Locale-aware comparison and sort keys of one locale. Safe to use from many
// threads at once.
class Collator {
public:
    virtual ~Collator() = default;
    // Lengths in units, or -1 for text ended by a 0 unit.
    // -1, 0 or 1 in string-sort mode (punctuation weighs like other
    // characters); 2 when the comparison cannot be made.
    virtual int compare(const char16_t *a, int32_t na, const char16_t *b, int32_t nb, Case c) const noexcept = 0;
    // Sort key in the default mode: non-zero bytes and one final 0 byte.
    // Writes it when cap holds it; returns its length with the 0, or -1.
    virtual int32_t sort_key(const char16_t *s, int32_t n, uint8_t *out, int32_t cap) const noexcept = 0;

    // Whether compare_ascii serves: the platform then takes ASCII text as
    // bytes, which spares decoding narrow text that is ASCII in its code page.
    bool takes_ascii() const noexcept { return takes_ascii_; }
    // compare on text of ASCII bytes alone, lengths in bytes; only where
    // takes_ascii().
    virtual int compare_ascii(const char *, int32_t, const char *, int32_t, bool) const noexcept { return 2; }

protected:
    explicit Collator(bool takes_ascii = false) noexcept : takes_ascii_(takes_ascii) {}

private:
    bool takes_ascii_;
};

// One code page, for building tables; not for concurrent use.
class CodePage {
public:
    virtual ~CodePage() = default;
    virtual int max_char_bytes() const noexcept = 0;
    virtual bool is_lead(uint8_t byte) const noexcept = 0;
    // The character of a 1- or 2-byte sequence; false when it has none.
    virtual bool to_unit(const uint8_t *bytes, int n, char16_t &unit) const noexcept = 0;
    // Bytes of one code unit (at most 2); 0 when the unit has no form.
    virtual int from_unit(char16_t unit, uint8_t out[2]) const noexcept = 0;
};

struct Numeric {
    char16_t decimal;  // first character of the decimal separator
    char16_t thousands;  // first character of the grouping separator, 0 for none
    uint8_t grouping;  // digits in the first group
};

class LocaleDatabase {
public:
    virtual ~LocaleDatabase() = default;
    virtual bool installed(const char *tag) const noexcept = 0;
    // The user's default locale as language and region codes ("de", "AT");
    // empty strings when it names none.
    virtual void user_default(char (&language)[9], char (&region)[4]) const noexcept = 0;
    virtual bool numeric(const char *tag, Numeric &out) const noexcept = 0;
    // Null when the platform does not know the code page.
    virtual std::unique_ptr<CodePage> open_code_page(uint32_t number) const = 0;
    // Simple one-to-one case mapping of every code unit, with the locale's
    // special cases; lower and upper hold 65536 entries each.
    virtual void case_tables(const char *tag, char16_t *lower, char16_t *upper) const noexcept = 0;
    virtual bool is_space(char16_t unit) const noexcept = 0;
    // Null when the locale has no collation.
    virtual std::unique_ptr<Collator> open_collator(const char *tag) const = 0;
};

const LocaleDatabase &locale_db() noexcept;

}  // namespace tvx::plat
