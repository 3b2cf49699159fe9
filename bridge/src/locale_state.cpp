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

struct View {
    CtypeView ctype;
    const plat::Collator *collator;
    const plat::Collator *fallback;
};

const View c_view{{true, c_lower.data(), c_space.data(), nullptr, '.', c_upper.data(), nullptr, nullptr,
                   nullptr},
                  nullptr, nullptr};

std::mutex change_mutex;
View live_view = c_view;                      // written only while no reader counts
std::atomic<const View *> current{&c_view};  // c_view whenever the exports see "C" only
std::atomic<int> readers{0};
std::atomic<bool> changing{false};

const View *enter() noexcept
{
    for (;;) {
        readers.fetch_add(1, std::memory_order_seq_cst);
        if (!changing.load(std::memory_order_seq_cst))
            break;
        readers.fetch_sub(1, std::memory_order_seq_cst);
        changing.wait(true, std::memory_order_seq_cst);
    }
    return current.load(std::memory_order_acquire);
}

}  // namespace

LocaleUse::LocaleUse() noexcept : locked_(false)
{
    const View *v = current.load(std::memory_order_acquire);
    if (v != &c_view) {
        v = enter();
        locked_ = true;
    }
    ctype_ = &v->ctype;
    collator_ = v->collator;
    fallback_ = v->fallback;
}

LocaleUse::~LocaleUse()
{
    if (locked_)
        readers.fetch_sub(1, std::memory_order_release);
}

bool LocaleUse::is_space(char16_t u) const noexcept
{
    if (!ctype_->wide_space)
        return u < 256 && c_space[u] != 0;
    return (ctype_->wide_space[u >> 3] >> (u & 7) & 1) != 0;
}

char16_t LocaleUse::fold_wide(char16_t u) const noexcept
{
    if (ctype_->wide_lower)
        return ctype_->wide_lower[u];
    return u >= 'A' && u <= 'Z' ? static_cast<char16_t>(u + 0x20) : u;
}

bool LocaleUse::narrow_unit(char16_t u, char &out) const noexcept
{
    if (!ctype_->code_page) {
        out = static_cast<char>(u);
        return u < 256;
    }
    uint16_t e = ctype_->code_page->encode[u];
    out = static_cast<char>(e);
    return (e != 0 && e < 256) || u == 0;
}

LocaleChange::LocaleChange() : lock_(change_mutex) {}

void LocaleChange::publish(const LocaleSetting &s) noexcept
{
    View next = c_view;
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
    current.store(plain ? &c_view : &live_view, std::memory_order_release);
    changing.store(false, std::memory_order_seq_cst);
    changing.notify_all();
}

}  // namespace tvx
