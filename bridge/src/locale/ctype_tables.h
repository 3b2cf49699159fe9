// SPDX-License-Identifier: MIT
// Classification, case and code-page tables of an LC_CTYPE setting. Built
// once per code page and case mapping and kept for the life of the process,
// so a pointer handed to an export never dangles.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace tvx {

inline constexpr char16_t kNoUnit = 0xFFFF;  // a noncharacter no code page yields

struct CodePageTables {
    uint32_t number;  // 0 for "C": each byte is the unit of its value
    bool lead[256];  // first bytes of two-byte characters
    char16_t single[256];  // unit of each single byte, or kNoUnit
    char16_t decoded[256];  // as single, U+FFFD for kNoUnit
    bool two_byte;  // any lead bytes at all
    bool ascii_same;  // bytes below 0x80 are the units of their value
    // So are 0x20 to 0x7E at least: the OEM pages and 932 move only the
    // controls 0x1A, 0x1C and 0x7F.
    bool printable_same;
    // The lead bytes as two ranges (the second may repeat the first), each
    // its first byte and its span repeated over 16 bytes, as the vector step
    // reads them; lead_ranges false when they are none or need more.
    bool lead_ranges;
    alignas(16) uint8_t lead_first[2][16], lead_span[2][16];
    bool has_kana;  // any character of the page is a kana (plat::is_kana)
    std::unique_ptr<char16_t[]> pairs;  // 65536: unit of lead << 8 | trail, or kNoUnit
    std::unique_ptr<uint16_t[]> encode;  // 65536: byte, lead << 8 | trail, or 0 for none

    // The units of at most max_chars characters of the 0-terminated s into
    // out, which holds cap units; returns how many there are, which may
    // exceed cap (then out holds the first cap). Bytes without a character
    // read as U+FFFD. When the count is at most cap, ascii tells whether
    // every character was a byte below 0x80 that is the unit of its value.
    std::size_t decode(const char *s, std::size_t max_chars, char16_t *out, std::size_t cap,
                       bool &ascii) const noexcept;
    std::size_t decode(const char *s, std::size_t max_chars, char16_t *out, std::size_t cap) const noexcept
    {
        bool ascii;
        return decode(s, max_chars, out, cap, ascii);
    }
    // The same one character at a time, as the sanitized build runs it.
    std::size_t decode_plain(const char *s, std::size_t max_chars, char16_t *out, std::size_t cap,
                             bool &ascii) const noexcept;
    std::size_t decode_plain(const char *s, std::size_t max_chars, char16_t *out, std::size_t cap) const noexcept
    {
        bool ascii;
        return decode_plain(s, max_chars, out, cap, ascii);
    }
    // Both texts as decode reads each, into out_a and out_b of cap units
    // each; ascii when it holds for both. The start they share is decoded once.
    struct Pair {
        std::size_t na, nb;
        bool ascii;
    };
    Pair decode_pair(const char *a, const char *b, std::size_t max_chars, char16_t *out_a, char16_t *out_b,
                     std::size_t cap) const noexcept;
    Pair decode_pair_plain(const char *a, const char *b, std::size_t max_chars, char16_t *out_a, char16_t *out_b,
                           std::size_t cap) const noexcept;
    // Strict forms for names: false when a byte or unit has no counterpart.
    bool to_wide(const char *s, char16_t *out, std::size_t cap) const noexcept;
    bool to_narrow(const char16_t *s, char *out, std::size_t cap) const noexcept;
};

inline constexpr std::size_t kNotAscii = SIZE_MAX;

// The length of s, at most max, when none of its bytes is 0x80 or more;
// kNotAscii at the first that is.
std::size_t ascii_length(const char *s, std::size_t max) noexcept;
// Both lengths at once, when both texts are ASCII; false when either is not.
bool ascii_lengths(const char *a, const char *b, std::size_t max, std::size_t &na, std::size_t &nb) noexcept;
// Byte at a time, as the sanitized build runs them.
std::size_t ascii_length_plain(const char *s, std::size_t max) noexcept;
bool ascii_lengths_plain(const char *a, const char *b, std::size_t max, std::size_t &na, std::size_t &nb) noexcept;

struct CtypeTables {
    const CodePageTables *cp;
    const char16_t *lower, *upper;  // 65536 entries each
    uint8_t narrow_lower[256], narrow_upper[256], narrow_space[256];
};

// The tables of a code page and a locale's case mapping (tag), or null when
// the platform does not know the code page or its characters are longer than
// two bytes. Call only while holding the locale change lock.
const CtypeTables *ctype_tables(uint32_t code_page, const char *tag);

// Tables of the "C" code page.
const CodePageTables &c_code_page() noexcept;

// The tables of a locale's code page, null in "C", or those of "C".
inline const CodePageTables &code_page_or_c(const CodePageTables *cp) noexcept { return cp ? *cp : c_code_page(); }

// White space of wide text outside "C": a bitmap of the 65536 units.
const uint8_t *wide_space_bits();

}  // namespace tvx
