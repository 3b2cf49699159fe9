// The process-wide locale as the locale-dependent exports see it, and the
// lock that keeps a locale change from running under them.
#pragma once

#include "vector_policy.h"

#include <atomic>
#include <cstdint>
#include <mutex>

namespace tvx {

namespace plat {
class Collator;
}
struct CodePageTables;
struct CtypeTables;

// What LC_CTYPE gives the exports that consult it. The "C" tables cover
// ASCII only and leave the wide tables null.
struct CtypeView {
    bool is_c = true;
    // narrow_lower and wide_lower fold the ASCII units as "C" does, so that
    // text of them compares as in "C".
    bool folds_ascii_as_c = true;
    const uint8_t *narrow_lower = nullptr;  // 256 entries: byte-wise fold for case-blind comparison
    const uint8_t *narrow_upper = nullptr;  // 256 entries
    const uint8_t *narrow_space = nullptr;  // 256 entries: non-zero for white space
    const char16_t *wide_lower = nullptr;  // 65536 entries
    const char16_t *wide_upper = nullptr;  // 65536 entries
    const uint8_t *wide_space = nullptr;  // bitmap of 65536 units
    const CodePageTables *code_page = nullptr;  // null in "C": bytes map to equal units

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

// A thread that holds a locale use and starts another, or a change, waits
// for itself forever once a change is pending: checked where checks are on.
#if !defined(NDEBUG) || defined(TVX_SANITIZED)
#define TVX_CHECK_LOCALE_USES 1
#endif

namespace detail {
extern const LocaleSetting c_setting;  // every consulted category "C"
extern std::atomic<const LocaleSetting *> current;  // c_setting or the last change's
extern std::atomic<int> readers;  // exports reading a setting other than c_setting
extern std::atomic<bool> changing;  // a change waits for the readers to leave
const LocaleSetting *wait_and_enter() noexcept;  // with the reader counted in meanwhile

// Counts a reader in, past any change: inline, as every export outside "C"
// passes here.
inline const LocaleSetting *enter() noexcept
{
    readers.fetch_add(1, std::memory_order_seq_cst);
    if (changing.load(std::memory_order_seq_cst)) [[unlikely]]
        return wait_and_enter();
    return current.load(std::memory_order_acquire);
}
inline void leave() noexcept { readers.fetch_sub(1, std::memory_order_release); }
#ifdef TVX_CHECK_LOCALE_USES
void note_use(bool held) noexcept;  // aborts on a second use on one thread
#endif
}  // namespace detail

// Held by a locale-dependent export for as long as it reads the locale.
// While the categories the exports consult are "C" it takes no lock (and
// costs one load). One thread holds at most one at a time.
class LocaleUse {
public:
    LocaleUse() noexcept : setting_(detail::current.load(std::memory_order_acquire)), locked_(false)
    {
#ifdef TVX_CHECK_LOCALE_USES
        detail::note_use(true);
#endif
        if (setting_ != &detail::c_setting) {
            setting_ = detail::enter();
            locked_ = true;
        }
    }
    ~LocaleUse()
    {
        if (locked_)
            detail::leave();
#ifdef TVX_CHECK_LOCALE_USES
        detail::note_use(false);
#endif
    }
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
    bool locked_;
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
    // Publishes setting unless it equals what the exports already see.
    void publish(const LocaleSetting &setting) noexcept;

private:
    std::unique_lock<std::mutex> lock_;
};

// Whole-string case mapping outside "C"; leaves the string unchanged when the
// mapping cannot be made. Call only under a LocaleUse whose ctype is not "C".
void map_case_narrow(const LocaleUse &loc, char *str, bool upper) noexcept;
void map_case_wide(const LocaleUse &loc, char16_t *str, bool upper) noexcept;

}  // namespace tvx
