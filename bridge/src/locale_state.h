// The process-wide locale as the locale-dependent exports see it, and the
// lock that keeps a locale change from running under them.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>

namespace tvx {

namespace plat { class Collator; }
struct CodePageTables;
struct CtypeTables;

// What LC_CTYPE and LC_NUMERIC give the exports that consult them. The "C"
// instance is static and never changes.
struct CtypeView {
    bool is_c;                        // LC_CTYPE is "C"
    const uint8_t *narrow_lower;      // 256 entries: byte-wise fold for case-blind comparison
    const uint8_t *narrow_space;      // 256 entries: non-zero for white space
    const char16_t *wide_lower;       // 65536 entries, or null in "C" (ASCII only)
    char decimal_point;               // first character of LC_NUMERIC's separator
    const uint8_t *narrow_upper;      // 256 entries
    const char16_t *wide_upper;       // 65536 entries, or null in "C"
    const uint8_t *wide_space;        // bitmap of 65536 units, or null in "C"
    const CodePageTables *code_page;  // the current code page; "C" maps bytes to equal units
};

// Everything a locale-dependent export reads of the locale, as one unit.
struct LocaleView {
    CtypeView ctype;
    const plat::Collator *collator;  // LC_COLLATE's, or null in "C"
    const plat::Collator *fallback;  // the default collation while LC_CTYPE is not "C"
};

namespace detail {
extern const LocaleView c_view;                  // every consulted category "C"
extern std::atomic<const LocaleView *> current;  // c_view or the view of the last change
const LocaleView *enter() noexcept;              // counts a reader in, past any change
void leave() noexcept;
}  // namespace detail

// Held by a locale-dependent export for as long as it reads the locale.
// While the categories the exports consult are "C" it takes no lock (and
// costs one load). Never hold two on one thread: a change waiting between
// them would wait forever.
class LocaleUse {
public:
    LocaleUse() noexcept : view_(detail::current.load(std::memory_order_acquire)), locked_(false)
    {
        if (view_ != &detail::c_view) {
            view_ = detail::enter();
            locked_ = true;
        }
    }
    ~LocaleUse()
    {
        if (locked_)
            detail::leave();
    }
    LocaleUse(const LocaleUse &) = delete;
    LocaleUse &operator=(const LocaleUse &) = delete;

    const CtypeView &ctype() const noexcept { return view_->ctype; }
    bool collate_is_c() const noexcept { return view_->collator == nullptr; }
    // LC_COLLATE's collation, or null in "C".
    const plat::Collator *collator() const noexcept { return view_->collator; }
    // The platform's default collation, for sort keys when only LC_CTYPE is
    // not "C"; null while LC_CTYPE is "C".
    const plat::Collator *default_collator() const noexcept { return view_->fallback; }

    // White space of the conversions for a wide unit; narrow text has
    // ctype().narrow_space, by byte of the current code page.
    bool is_space(char16_t u) const noexcept;
    char16_t fold_wide(char16_t u) const noexcept;  // lower-case fold of one code unit
    // Narrow form of one code unit in the current code page; false when it has none.
    bool narrow_unit(char16_t u, char &out) const noexcept;

private:
    const LocaleView *view_;
    bool locked_;
};

// What a locale setting gives the exports.
struct LocaleSetting {
    const CtypeTables *ctype = nullptr;  // null for "C"
    char decimal_point = '.';
    const plat::Collator *collator = nullptr;  // null for "C"
    const plat::Collator *fallback = nullptr;  // the default collation while LC_CTYPE is not "C"
};

// One locale change at a time. While held, publish() installs a new setting
// once no locale-dependent export is running; exports that start meanwhile
// wait for it.
class LocaleChange {
public:
    LocaleChange();
    ~LocaleChange() = default;
    LocaleChange(const LocaleChange &) = delete;
    LocaleChange &operator=(const LocaleChange &) = delete;
    void publish(const LocaleSetting &setting) noexcept;

private:
    std::unique_lock<std::mutex> lock_;
};

// Whole-string case mapping outside "C"; leaves the string unchanged when the
// mapping cannot be made. Call only under a LocaleUse whose ctype is not "C".
void map_case_narrow(const LocaleUse &loc, char *str, bool upper) noexcept;
void map_case_wide(const LocaleUse &loc, char16_t *str, bool upper) noexcept;

}  // namespace tvx
