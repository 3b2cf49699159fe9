#include "locale_state.h"

#include "ctype_tables.h"

#include <array>
#include <atomic>
#include <chrono>
#include <thread>

namespace tvx {
namespace {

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
LocaleView live_view;  // written only while no reader counts
std::atomic<int> readers{0};
std::atomic<bool> changing{false};

}  // namespace

namespace detail {

const LocaleView c_view{{true, c_lower.data(), c_space.data(), nullptr, '.', c_upper.data(), nullptr,
                         nullptr, nullptr},
                        nullptr, nullptr};
std::atomic<const LocaleView *> current{&c_view};

const LocaleView *enter() noexcept
{
    for (;;) {
        readers.fetch_add(1, std::memory_order_seq_cst);
        if (!changing.load(std::memory_order_seq_cst))
            break;
        readers.fetch_sub(1, std::memory_order_seq_cst);
#ifdef _WIN32  // libstdc++ 12 without futexes can lose the wake-up of an atomic wait
        while (changing.load(std::memory_order_seq_cst))
            std::this_thread::yield();
#else
        changing.wait(true, std::memory_order_seq_cst);
#endif
    }
    return current.load(std::memory_order_acquire);
}

void leave() noexcept { readers.fetch_sub(1, std::memory_order_release); }

}  // namespace detail

bool LocaleUse::is_space(char16_t u) const noexcept
{
    const CtypeView &ct = view_->ctype;
    if (!ct.wide_space)
        return u < 256 && c_space[u] != 0;
    return (ct.wide_space[u >> 3] >> (u & 7) & 1) != 0;
}

char16_t LocaleUse::fold_wide(char16_t u) const noexcept
{
    if (const char16_t *lower = view_->ctype.wide_lower)
        return lower[u];
    return u >= 'A' && u <= 'Z' ? static_cast<char16_t>(u + 0x20) : u;
}

bool LocaleUse::narrow_unit(char16_t u, char &out) const noexcept
{
    const CodePageTables *cp = view_->ctype.code_page;
    if (!cp) {
        out = static_cast<char>(u);
        return u < 256;
    }
    uint16_t e = cp->encode[u];
    out = static_cast<char>(e);
    return (e != 0 && e < 256) || u == 0;
}

LocaleChange::LocaleChange() : lock_(change_mutex) {}

void LocaleChange::publish(const LocaleSetting &s) noexcept
{
    LocaleView next = detail::c_view;
    next.ctype.decimal_point = s.decimal_point;
    if (const CtypeTables *t = s.ctype) {
        next.ctype = {false,    t->narrow_lower, t->narrow_space,     t->lower, s.decimal_point,
                      t->narrow_upper, t->upper, wide_space_bits(), t->cp};
    }
    next.collator = s.collator;
    next.fallback = s.ctype ? s.fallback : nullptr;
    bool plain = !s.ctype && !s.collator && s.decimal_point == '.';

    changing.store(true, std::memory_order_seq_cst);
    while (readers.load(std::memory_order_seq_cst) != 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    live_view = next;
    detail::current.store(plain ? &detail::c_view : &live_view, std::memory_order_release);
    changing.store(false, std::memory_order_seq_cst);
    changing.notify_all();
}

}  // namespace tvx
