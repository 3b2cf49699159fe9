// SPDX-License-Identifier: MIT
// The process-wide locale as the locale-dependent exports see it, and the
// change that replaces it.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>

namespace tvx {

namespace plat {
class Collator;
}
struct CodePageTables;
struct CtypeTables;
struct PairFolds;

// What LC_CTYPE gives the exports that consult it. The "C" tables cover
// ASCII only and leave the wide tables null.
struct CtypeView {
    bool is_c = true;
    const uint8_t *narrow_lower = nullptr;  // 256 entries: byte-wise fold for case-blind comparison
    const uint8_t *narrow_upper = nullptr;  // 256 entries
    const uint8_t *narrow_space = nullptr;  // 256 entries: non-zero for white space
    const char16_t *wide_lower = nullptr;  // 65536 entries
    const char16_t *wide_upper = nullptr;  // 65536 entries
    const uint8_t *wide_space = nullptr;  // bitmap of 65536 units
    const CodePageTables *code_page = nullptr;  // null in "C": bytes map to equal units
    const PairFolds *pairs = nullptr;  // the case-blind scans' folds outside "C" (case_folds.h)

    bool operator==(const CtypeView &) const = default;
};

// Everything a locale-dependent export reads of the locale, as one unit. A
// locale change builds one and publishes a copy; the exports read that copy.
struct LocaleSetting {
    CtypeView ctype;
    char decimal_point = '.';  // first character of LC_NUMERIC's separator
    const plat::Collator *collator = nullptr;  // LC_COLLATE's, or null in "C"
    const plat::Collator *fallback = nullptr;  // the default collation while LC_CTYPE is not "C"

    bool operator==(const LocaleSetting &) const = default;
};

// What LC_CTYPE gives for the tables of a setting, or for "C" when null.
CtypeView ctype_view(const CtypeTables *tables) noexcept;

// Hidden where the format has visibility, so that every use reads the
// setting straight from the library's own data, not through its GOT.
#if defined(__ELF__)
#define TVX_OWN_DATA __attribute__((visibility("hidden")))
#else
#define TVX_OWN_DATA
#endif

namespace detail {
extern const LocaleSetting c_setting TVX_OWN_DATA;  // every consulted category "C"
extern std::atomic<const LocaleSetting *> current TVX_OWN_DATA;  // c_setting or one the changes published
}  // namespace detail

// Held by a locale-dependent export for as long as it reads the locale: one
// load. A published setting is never written again nor freed, so a use
// reads the one it loaded to the end, whatever changes meanwhile, and
// neither a use nor a change waits for the other.
class LocaleUse {
public:
    LocaleUse() noexcept : setting_(detail::current.load(std::memory_order_acquire)) {}
    LocaleUse(const LocaleUse &) = delete;
    LocaleUse &operator=(const LocaleUse &) = delete;

    const CtypeView &ctype() const noexcept { return setting_->ctype; }
    char decimal_point() const noexcept { return setting_->decimal_point; }
    bool collate_is_c() const noexcept { return setting_->collator == nullptr; }
    // LC_COLLATE's collation, or null in "C".
    const plat::Collator *collator() const noexcept { return setting_->collator; }
    // The platform's default collation, for sort keys when only LC_CTYPE is
    // not "C"; null while LC_CTYPE is "C".
    const plat::Collator *default_collator() const noexcept { return setting_->fallback; }

    // White space of the conversions for a wide unit; narrow text has
    // ctype().narrow_space, by byte of the current code page.
    bool is_space(char16_t u) const noexcept;
    char16_t fold_wide(char16_t u) const noexcept;  // lower-case fold of one code unit
    // Narrow form of one code unit in the current code page; false when it has none.
    bool narrow_unit(char16_t u, char &out) const noexcept;

private:
    const LocaleSetting *setting_;
};

// One locale change at a time. While held, publish() makes a setting the one
// that uses starting from then on read.
class LocaleChange {
public:
    LocaleChange();
    LocaleChange(const LocaleChange &) = delete;
    LocaleChange &operator=(const LocaleChange &) = delete;
    // Publishes setting unless it equals what the exports already see; on
    // std::bad_alloc they go on seeing what they saw.
    void publish(const LocaleSetting &setting);

private:
    std::unique_lock<std::mutex> lock_;
};

// Whole-string case mapping outside "C"; leaves the string unchanged when the
// mapping cannot be made. Call only under a LocaleUse whose ctype is not "C".
void map_case_narrow(const LocaleUse &loc, char *str, bool upper) noexcept;
void map_case_wide(const LocaleUse &loc, char16_t *str, bool upper) noexcept;

}  // namespace tvx
