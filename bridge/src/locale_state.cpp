/*
 * Holds the process-wide locale setting and lets a change overwrite it while other threads come
 * and go as readers. Readers are counted: a change raises a flag, waits for the count to reach
 * zero, rewrites the single live copy and lowers the flag, while a reader that meets the flag
 * withdraws its count and waits. A mutex keeps changes apart. Lookups through a use fall back to
 * ASCII rules where the setting has no wide tables.
 */
#include "locale_state.h"

#include "ctype_tables.h"

#include <array>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>

namespace tvx {
namespace {

// Bytes outside the range map to themselves: with 'a', 'z' and -0x20, 0x61 gives 0x41 while 0xE1
// stays 0xE1.
constexpr std::array<uint8_t, 256> ascii_table(int from, int to, int delta)
{
    std::array<uint8_t, 256> t{};
    for (int i = 0; i < 256; ++i)
        t[i] = static_cast<uint8_t>(i >= from && i <= to ? i + delta : i);
    return t;
}

constexpr std::array<uint8_t, 256> c_lower = ascii_table('A', 'Z', 0x20);
constexpr std::array<uint8_t, 256> c_upper = ascii_table('a', 'z', -0x20);

constexpr std::array<uint8_t, 256> c_space = [] {
    std::array<uint8_t, 256> t{};
    for (int i = 0x09; i <= 0x0D; ++i)
        t[i] = 1;
    t[0x20] = 1;
    return t;
}();

std::mutex change_mutex;
LocaleSetting live;  // written only while no reader counts

#ifdef TVX_CHECK_LOCALE_USES
thread_local bool holds_use = false;
#endif

}  // namespace

namespace detail {

std::atomic<int> readers{0};
std::atomic<bool> changing{false};

const LocaleSetting c_setting{
    .ctype = {.is_c = true,
              .narrow_lower = c_lower.data(),
              .narrow_upper = c_upper.data(),
              .narrow_space = c_space.data()},
};
std::atomic<const LocaleSetting *> current{&c_setting};

#ifdef TVX_CHECK_LOCALE_USES
void note_use(bool held) noexcept
{
    if (held && holds_use)
        std::abort();  // a second locale use on this thread
    holds_use = held;
}
#endif

const LocaleSetting *wait_and_enter() noexcept
{
    for (;;) {
        // The caller arrives already counted. Keeping that count while waiting would deadlock,
        // since publish() lowers the flag only after the count reaches zero.
        readers.fetch_sub(1, std::memory_order_seq_cst);
#ifdef _WIN32  // libstdc++ 12 without futexes can lose the wake-up of an atomic wait
        while (changing.load(std::memory_order_seq_cst))
            std::this_thread::yield();
#else
        changing.wait(true, std::memory_order_seq_cst);
#endif
        // Count first, then look at the flag; publish() does the reverse, so under sequential
        // consistency at least one side sees the other.
        readers.fetch_add(1, std::memory_order_seq_cst);
        if (!changing.load(std::memory_order_seq_cst))
            return current.load(std::memory_order_acquire);
    }
}

}  // namespace detail

bool LocaleUse::is_space(char16_t u) const noexcept
{
    const CtypeView &ct = setting_->ctype;
    if (!ct.wide_space)
        return u < 256 && c_space[u] != 0;
    // One bit per unit, lowest bit first: 0x0D is bit 5 of byte 1.
    return (ct.wide_space[u >> 3] >> (u & 7) & 1) != 0;
}

char16_t LocaleUse::fold_wide(char16_t u) const noexcept
{
    if (const char16_t *lower = setting_->ctype.wide_lower)
        return lower[u];
    return u >= 'A' && u <= 'Z' ? static_cast<char16_t>(u + 0x20) : u;
}

bool LocaleUse::narrow_unit(char16_t u, char &out) const noexcept
{
    const CodePageTables *cp = setting_->ctype.code_page;
    if (!cp) {
        out = static_cast<char>(u);
        return u < 256;
    }
    uint16_t e = cp->encode[u];
    out = static_cast<char>(e);
    // An encoding of 0 means no narrow form except for unit 0 itself, and 256 or more does not fit
    // one byte. out is written even when the result is false.
    return (e != 0 && e < 256) || u == 0;
}

CtypeView ctype_view(const CtypeTables *t) noexcept
{
    if (!t)
        return detail::c_setting.ctype;
    // A single differing fold below 0x80, narrow or wide, clears this, such as 'I' not going to
    // 'i'.
    bool ascii_as_c = true;
    for (int u = 0; u < 0x80; ++u)
        ascii_as_c = ascii_as_c && t->narrow_lower[u] == c_lower[u] && t->lower[u] == c_lower[u];
    return {.is_c = false,
            .folds_ascii_as_c = ascii_as_c,
            .narrow_lower = t->narrow_lower,
            .narrow_upper = t->narrow_upper,
            .narrow_space = t->narrow_space,
            .wide_lower = t->lower,
            .wide_upper = t->upper,
            .wide_space = wide_space_bits(),
            .code_page = t->cp};
}

// Locking is deferred so that the check can abort before the thread blocks.
LocaleChange::LocaleChange() : lock_(change_mutex, std::defer_lock)
{
#ifdef TVX_CHECK_LOCALE_USES
    if (holds_use)
        std::abort();  // the change would wait for this thread's own use
#endif
    lock_.lock();
}

void LocaleChange::publish(const LocaleSetting &next) noexcept
{
    // Relaxed is enough, as current is stored only under the mutex held here.
    const LocaleSetting &now = *detail::current.load(std::memory_order_relaxed);
    if (next == now)
        return;  // nothing the exports see has changed
    detail::changing.store(true, std::memory_order_seq_cst);
    while (detail::readers.load(std::memory_order_seq_cst) != 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // With the count at zero and newcomers turned back by the flag, nobody reads live during this
    // plain write.
    live = next;
    detail::current.store(next == detail::c_setting ? &detail::c_setting : &live, std::memory_order_release);
    detail::changing.store(false, std::memory_order_seq_cst);
    detail::changing.notify_all();
}

}  // namespace tvx
