// The process-wide locale as the locale-dependent exports see it, and the
// lock that keeps a locale change from running under them.
#pragma once

#include <cstdint>

namespace tvx {

// What LC_CTYPE and LC_NUMERIC give the exports that consult them. The "C"
// instance is static and never changes.
struct CtypeView {
    bool is_c;                        // LC_CTYPE is "C"
    const uint8_t *narrow_lower;      // 256 entries: byte-wise fold for case-blind comparison
    const uint8_t *narrow_space;      // 256 entries: non-zero for white space
    const char16_t *wide_lower;       // 65536 entries, or null in "C" (ASCII only)
    char decimal_point;               // first character of LC_NUMERIC's separator
};

// Held by a locale-dependent export for as long as it reads the locale.
// While every category is "C" it takes no lock.
class LocaleUse {
public:
    LocaleUse() noexcept;
    ~LocaleUse();
    LocaleUse(const LocaleUse &) = delete;
    LocaleUse &operator=(const LocaleUse &) = delete;

    const CtypeView &ctype() const noexcept { return *ctype_; }
    bool collate_is_c() const noexcept { return collate_is_c_; }

    bool is_space(char16_t u) const noexcept;      // white space of the conversions
    char16_t fold_wide(char16_t u) const noexcept;  // lower-case fold of one code unit
    // Narrow form of one code unit in the current code page; false when it has none.
    bool narrow_unit(char16_t u, char &out) const noexcept;

private:
    const CtypeView *ctype_;
    bool collate_is_c_;
    bool locked_;
};

// Whole-string case mapping outside "C"; leaves the string unchanged when the
// mapping cannot be made. Call only under a LocaleUse whose ctype is not "C".
void map_case_narrow(const LocaleUse &loc, char *str, bool upper) noexcept;
void map_case_wide(const LocaleUse &loc, char16_t *str, bool upper) noexcept;

}  // namespace tvx
