// SPDX-License-Identifier: MIT
// The string and memory exports against a second opinion: the narrow ones
// against the C library's own functions, the wide ones against the plain
// loops of their contracts, and the narrow ones against their wide twins on
// the same text widened. Every string ends right at the end of its own
// allocation, wide ones at odd or even addresses, so any read past a
// terminator is seen.
//
// Input: flags, a character (2 bytes), a count (its highest values far past
// any text), then two texts, the fifth byte saying which share of the rest
// is the first one's. Wide texts take one unit per byte, except that
// 0xFE takes the next two bytes as one unit.
#include <tavix/tavix.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <sys/mman.h>
#include <unistd.h>

namespace {

// Reports the failed condition with its line, then aborts, so that the fuzzer takes the input for
// a crash and keeps it.
[[noreturn]] void fail(const char *what, int line)
{
    std::fprintf(stderr, "fuzz_strings.cpp:%d: %s\n", line, what);
    std::abort();
}

// An expression rather than an assert, so it still runs when NDEBUG is defined. Both arms are
// void, and the condition's own text becomes the message.
#define CHECK(ok) ((ok) ? void() : fail(#ok, __LINE__))

// The C library promises only the sign of a comparison, not its size, so its results pass through
// here before they are compared with the exports.
int sign(long v) { return v < 0 ? -1 : v > 0 ? 1 : 0; }

bool exact_sign(int32_t v) { return v == -1 || v == 0 || v == 1; }

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
// The two tests are nested because a compiler without __has_feature could not parse a single
// condition that both asks for it and calls it.
#define FUZZ_ASAN 1
#endif
#endif

#ifndef FUZZ_ASAN
// Without AddressSanitizer the library builds its vector paths, which may
// read past a terminator within its page but never into the next: each
// block then ends where a page that cannot be read begins.
class Slots {
public:
    // A slot holds one block at a time. The largest block is the Wcscat destination: at most 16379
    // bytes of text give 16380 units with the terminator, about 32 KB. At most four blocks live at
    // once, in memory_against_libc.
    static constexpr std::size_t kBytes = 64 * 1024, kCount = 8;
    // Hands out the first free slot, placing the block so that its last byte is the one before the
    // guard page: a size of 10 gives end(i) - 10. Aborts when no slot is free or the size does not
    // fit.
    static char *take(std::size_t size)
    {
        Slots &s = all();
        for (std::size_t i = 0; i < kCount; ++i)
            if (!s.used_[i] && size <= kBytes) {
                s.used_[i] = true;
                return s.end(i) - size;
            }
        std::abort();
    }
    // Finds the slot by dividing the distance from the base. This holds even for a block of size
    // 0, whose address is end(i) itself, because the span counts the guard page too.
    static void give(const char *p)
    {
        Slots &s = all();
        s.used_[static_cast<std::size_t>(p - s.base_) / s.span_] = false;
    }

private:
    // Makes one mapping for all slots, each 64 KB of data followed by one page. With 4096-byte
    // pages the span is 69632, so slot 1 starts at 69632 and its guard page at 135168.
    Slots()
    {
        std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
        span_ = kBytes + page;
        void *map = mmap(nullptr, span_ * kCount, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (map == MAP_FAILED)
            std::abort();
        base_ = static_cast<char *>(map);
        // mprotect wants a page-aligned address, so kBytes has to stay a multiple of the page
        // size.
        for (std::size_t i = 0; i < kCount; ++i)
            if (mprotect(end(i), page, PROT_NONE) != 0)
                std::abort();
    }
    // Built on first use and kept for the life of the process. Slots are reused from input to
    // input, so a new block may still hold old bytes until Block's constructor overwrites them.
    static Slots &all()
    {
        static Slots slots;
        return slots;
    }
    char *end(std::size_t i) const { return base_ + i * span_ + kBytes; }

    char *base_ = nullptr;
    std::size_t span_ = 0;
    bool used_[kCount] = {};
};
#endif

// Bytes that end where their storage does (an allocation of exactly their
// size, or the end of a slot), shifted by offset inside it.
class Block {
public:
    Block(const void *bytes, std::size_t size, std::size_t offset) : storage_(allocate(offset + size)), offset_(offset)
    {
        // The bytes before the text get a value other than 0, so they are defined and cannot pass
        // for a terminator.
        std::memset(storage_, 0x5A, offset);
        // memcpy must not get a null pointer even for no bytes, and the data() of an empty vector
        // may be null.
        if (size)
            std::memcpy(storage_ + offset, bytes, size);
    }
    // Releases the address that allocate returned, not bytes(), which lies offset further on.
    // Copying is deleted because two owners would release the same storage twice.
    ~Block() { release(storage_); }
    Block(const Block &) = delete;
    Block &operator=(const Block &) = delete;
    char *bytes() const { return storage_ + offset_; }

private:
#ifdef FUZZ_ASAN
    // An allocation of exactly this size makes AddressSanitizer report the first byte read or
    // written past it.
    static char *allocate(std::size_t size) { return new char[size]; }
    static void release(char *p) { delete[] p; }
#else
    static char *allocate(std::size_t size) { return Slots::take(size); }
    static void release(char *p) { Slots::give(p); }
#endif

    char *storage_;
    std::size_t offset_;
};

using Units = std::vector<uint16_t>;  // without the terminator

// A wide string, possibly at an odd address: units are read and written
// through memcpy so the checks themselves never load one misaligned.
class Wide {
public:
    // room counts units, the terminator included, so a string passes its length + 1. The temporary
    // from padded lives until Block has copied its bytes.
    Wide(const Units &units, std::size_t room, bool odd) : block_(padded(units, room).data(), 2 * room, odd), size_(room)
    {
    }
    char16_t *p() const { return reinterpret_cast<char16_t *>(block_.bytes()); }
    uint16_t at(std::size_t i) const
    {
        uint16_t u;
        std::memcpy(&u, block_.bytes() + 2 * i, 2);
        return u;
    }
    // Returns the whole room with the terminator, which is why the callers compare it with
    // terminated(...).
    Units units() const
    {
        Units out;
        for (std::size_t i = 0; i < size_; ++i)
            out.push_back(at(i));
        return out;
    }
    // Index of a returned address; -1 for 0, and the check fails for an
    // address outside the string or between two units.
    long index(const char16_t *r) const
    {
        if (!r)
            return -1;
        // The distance is taken in bytes, so an address in the middle of a unit shows as an odd
        // number instead of being rounded. A result 4 bytes in gives index 2.
        std::ptrdiff_t d = reinterpret_cast<const char *>(r) - block_.bytes();
        CHECK(d >= 0 && d % 2 == 0 && static_cast<std::size_t>(d / 2) < size_);
        return d / 2;
    }

private:
    // Cuts the units at room or fills up with 0: {a, b} in a room of 4 gives a, b, 0, 0. When room
    // equals the number of units, there is no terminator.
    static Units padded(const Units &units, std::size_t room)
    {
        Units all(room, 0);
        std::copy(units.begin(), units.begin() + std::min(units.size(), room), all.begin());
        return all;
    }

    Block block_;
    std::size_t size_;
};

Units terminated(Units u)
{
    u.push_back(0);
    return u;
}

// The narrow counterpart of Wide::index. size includes the terminator, since a search for 0
// returns its address.
long index_in(const char *base, std::size_t size, const void *r)
{
    if (!r)
        return -1;
    std::ptrdiff_t d = static_cast<const char *>(r) - base;
    CHECK(d >= 0 && static_cast<std::size_t>(d) < size);
    return d;
}

// The contracts as the plainest loops.
namespace ref {

// The terminator takes part in the search as position s.size(), so looking for 0 in {a, b} gives
// 2, not -1.
long chr(const Units &s, uint16_t c)
{
    for (std::size_t i = 0; i <= s.size(); ++i)
        if ((i < s.size() ? s[i] : 0) == c)
            return static_cast<long>(i);
    return -1;
}

long rchr(const Units &s, uint16_t c)
{
    // Starts at the terminator. The test comes before the decrement, so the unsigned index still
    // visits 0 and then stops.
    for (std::size_t i = s.size() + 1; i-- > 0;)
        if ((i < s.size() ? s[i] : 0) == c)
            return static_cast<long>(i);
    return -1;
}

long str(const Units &s, const Units &sub)
{
    // Adding on the left avoids a subtraction that would wrap when sub is the longer one. An empty
    // sub matches at 0, even in an empty string.
    for (std::size_t i = 0; i + sub.size() <= s.size(); ++i)
        if (std::equal(sub.begin(), sub.end(), s.begin() + i))
            return static_cast<long>(i);
    return -1;
}

bool in(const Units &set, uint16_t u) { return std::find(set.begin(), set.end(), u) != set.end(); }

// inside selects the function: true counts leading units from the set (Wcsspn), false those not in
// it (Wcscspn). With an empty set the first gives 0 and the second the whole length.
std::size_t spn(const Units &s, const Units &set, bool inside)
{
    std::size_t i = 0;
    while (i < s.size() && in(set, s[i]) == inside)
        ++i;
    return i;
}

uint16_t at(const Units &s, std::size_t i) { return i < s.size() ? s[i] : 0; }

// Folds only A to Z, so 0x41 becomes 0x61 while 0x00C4 stays as it is.
uint16_t lower(uint16_t u) { return u >= 'A' && u <= 'Z' ? u + 0x20 : u; }

// Difference of the deciding units over at most count positions.
int32_t ncmp(const Units &a, const Units &b, std::size_t count, bool fold)
{
    // A count of SIZE_MAX means no limit: the loop still ends, at the latest where both strings
    // read 0 through at().
    for (std::size_t i = 0; i < count; ++i) {
        uint16_t x = at(a, i), y = at(b, i);
        if (fold) {
            x = lower(x);
            y = lower(y);
        }
        // An equal 0 ends both strings and gives 0. Otherwise "ab" against "a" decides at position
        // 1 with 98 - 0 = 98. Widening to 32 bits first keeps differences of up to 65535 either
        // way exact.
        if (x != y || x == 0)
            return int32_t{x} - int32_t{y};
    }
    return 0;
}

}  // namespace ref

// Counted copies write their whole count: larger ones than this are not
// made, as no destination here holds them.
constexpr uint32_t kLargestCopy = 4096;

struct Input {
    uint8_t flags = 0;
    // The low 16 bits come from the input. The high half may be set as well, and the exports have
    // to ignore it.
    uint32_t c = 0;
    // Read from one byte, so 0 to 255.
    uint32_t count = 0;
    std::string raw1, raw2;  // memory buffers: every byte, 0 included
    std::string s1, s2;      // narrow strings: the raw texts up to a 0 byte
    Units w1, w2;
};

// Stops at the first 0 unit, written plainly or as 0xFE 0 0, so the result never holds a 0 and the
// reference loops can take its size as the string length.
Units decode(const std::string &raw)
{
    Units out;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        uint16_t u = static_cast<unsigned char>(raw[i]);
        // The low byte comes first: FE 34 12 gives 0x1234. With fewer than two bytes left, 0xFE
        // stands for itself.
        if (u == 0xFE && i + 2 < raw.size()) {
            u = static_cast<uint16_t>(static_cast<unsigned char>(raw[i + 1]) |
                                      static_cast<unsigned char>(raw[i + 2]) << 8);
            i += 2;
        }
        if (u == 0)
            break;
        out.push_back(u);
    }
    return out;
}

Units widen(const std::string &s)
{
    Units out;
    // Going through unsigned char keeps 0xE4 as 0x00E4. A signed char would be extended to 0xFFE4.
    for (unsigned char b : s)
        out.push_back(b);
    return out;
}

void narrow_against_libc(const Input &in)
{
    const std::size_t n1 = in.s1.size(), n2 = in.s2.size();
    Block a(in.s1.c_str(), n1 + 1, in.flags & 7), b(in.s2.c_str(), n2 + 1, (in.flags >> 3) & 3);
    const char *x = a.bytes(), *y = b.bytes();
    const int c = static_cast<int>(in.c);
    const char cb = static_cast<char>(c & 0xFF);

    CHECK(Strlen(x) == n1);
    CHECK(Strchr(x, c) == std::strchr(x, cb));
    CHECK(Strrchr(x, c) == std::strrchr(x, cb));
    CHECK(Strstr(x, y) == std::strstr(x, y));
    CHECK(Strspn(x, y) == std::strspn(x, y));
    CHECK(Strcspn(x, y) == std::strcspn(x, y));
    CHECK(Strpbrk(x, y) == std::strpbrk(x, y));
    int32_t r = Strcmp(x, y);
    CHECK(exact_sign(r) && r == sign(std::strcmp(x, y)));
    r = Strncmp(x, y, in.count);
    CHECK(exact_sign(r) && r == sign(std::strncmp(x, y, in.count)));

    // Copies into destinations of exactly the size they need.
    {
        std::string fill(n2 + 1, '\x7F');
        Block got(fill.data(), n2 + 1, in.flags & 1);
        CHECK(Strcpy(got.bytes(), y) == got.bytes());
        CHECK(std::memcmp(got.bytes(), y, n2 + 1) == 0);
    }
    if (in.count && in.count <= kLargestCopy) {
        std::string want(in.count, '\x7F'), fill(in.count, '\x7F');
        std::strncpy(&want[0], y, in.count);
        Block got(fill.data(), in.count, in.flags & 1);
        CHECK(Strncpy(got.bytes(), y, in.count) == got.bytes());
        CHECK(std::memcmp(got.bytes(), want.data(), in.count) == 0);
    }
    {
        std::string want = in.s1 + in.s2, start = in.s1;
        start.resize(n1 + n2 + 1, '\x7F');
        start[n1] = 0;
        Block got(start.data(), n1 + n2 + 1, in.flags & 1);
        CHECK(Strcat(got.bytes(), y) == got.bytes());
        CHECK(std::memcmp(got.bytes(), want.c_str(), want.size() + 1) == 0);
    }
    {
        std::size_t total = n1 + std::min<std::size_t>(in.count, n2) + 1;
        std::string want(total, '\0');
        std::memcpy(&want[0], in.s1.c_str(), n1 + 1);
        std::strncat(&want[0], y, in.count);
        std::string start = in.s1;
        start.resize(total, '\x7F');
        start[n1] = 0;
        Block got(start.data(), total, in.flags & 1);
        CHECK(Strncat(got.bytes(), y, in.count) == got.bytes());
        CHECK(std::memcmp(got.bytes(), want.data(), total) == 0);
    }
}

void memory_against_libc(const Input &in)
{
    const std::size_t m1 = in.raw1.size(), m2 = in.raw2.size();
    Block a(in.raw1.data(), m1, in.flags & 7), b(in.raw2.data(), m2, (in.flags >> 3) & 3);
    const int c = static_cast<int>(in.c);

    uint32_t n = std::min<uint32_t>(in.count, static_cast<uint32_t>(m1));
    CHECK(Memchr(a.bytes(), c, n) == std::memchr(a.bytes(), c & 0xFF, n));
    // A count past the buffer is harmless where the byte sought comes first.
    if (const void *hit = std::memchr(a.bytes(), c & 0xFF, m1)) {
        std::size_t at = static_cast<std::size_t>(static_cast<const char *>(hit) - a.bytes());
        if (at < in.count) {
            CHECK(Memchr(a.bytes(), c, in.count) == hit);
            std::string fill(at + 1, '\x7F');
            Block got(fill.data(), at + 1, in.flags & 1);
            CHECK(_Memccpy(got.bytes(), a.bytes(), c, in.count) == got.bytes() + at + 1);
            CHECK(std::memcmp(got.bytes(), a.bytes(), at + 1) == 0);
        }
    }
    n = std::min<uint32_t>(n, static_cast<uint32_t>(m2));
    int32_t r = Memcmp(a.bytes(), b.bytes(), n);
    CHECK(exact_sign(r) && r == sign(std::memcmp(a.bytes(), b.bytes(), n)));

    {
        std::string want = in.raw1;
        Block got(in.raw1.data(), m1, in.flags & 1);
        uint32_t k = std::min<uint32_t>(in.count, static_cast<uint32_t>(m1));
        if (k)
            std::memset(&want[0], c & 0xFF, k);
        CHECK(Memset(got.bytes(), c, k) == got.bytes());
        CHECK(std::memcmp(got.bytes(), want.data(), m1) == 0);
    }
    uint32_t k = std::min<uint32_t>(in.count, static_cast<uint32_t>(std::min(m1, m2)));
    {
        std::string want = in.raw1;
        Block got(in.raw1.data(), m1, in.flags & 1);
        if (k)
            std::memcpy(&want[0], b.bytes(), k);
        CHECK(Memcpy(got.bytes(), b.bytes(), k) == got.bytes());
        CHECK(std::memcmp(got.bytes(), want.data(), m1) == 0);
    }
    // Within one buffer: Memmove as memmove, Memcpy front to back a byte at
    // a time, whichever way the areas overlap.
    if (m1) {
        std::size_t from = in.c % m1, to = (in.c >> 8) % m1;
        std::size_t len = std::min<std::size_t>(in.count, m1 - std::max(from, to));
        std::string moved = in.raw1, copied = in.raw1;
        std::memmove(&moved[to], &moved[from], len);
        for (std::size_t i = 0; i < len; ++i)
            copied[to + i] = copied[from + i];
        Block m(in.raw1.data(), m1, in.flags & 1), p(in.raw1.data(), m1, in.flags & 1);
        CHECK(Memmove(m.bytes() + to, m.bytes() + from, static_cast<uint32_t>(len)) == m.bytes() + to);
        CHECK(std::memcmp(m.bytes(), moved.data(), m1) == 0);
        CHECK(Memcpy(p.bytes() + to, p.bytes() + from, static_cast<uint32_t>(len)) == p.bytes() + to);
        CHECK(std::memcmp(p.bytes(), copied.data(), m1) == 0);
    }
}

void wide_against_reference(const Input &in)
{
    const Units &u1 = in.w1, &u2 = in.w2;
    const std::size_t n1 = u1.size(), n2 = u2.size();
    const bool odd1 = in.flags & 0x40, odd2 = in.flags & 0x80;
    Wide a(u1, n1 + 1, odd1), b(u2, n2 + 1, odd2);
    const char16_t *x = a.p(), *y = b.p();
    const uint16_t cu = static_cast<uint16_t>(in.c);

    CHECK(Wcslen(x) == n1);
    CHECK(a.index(Wcschr(x, static_cast<int32_t>(in.c))) == ref::chr(u1, cu));
    CHECK(a.index(Wcsrchr(x, static_cast<int32_t>(in.c))) == ref::rchr(u1, cu));
    CHECK(a.index(Wcsstr(x, y)) == ref::str(u1, u2));
    CHECK(Wcsspn(x, y) == ref::spn(u1, u2, true));
    CHECK(Wcscspn(x, y) == ref::spn(u1, u2, false));
    std::size_t brk = ref::spn(u1, u2, false);
    CHECK(a.index(Wcspbrk(x, y)) == (brk < n1 ? static_cast<long>(brk) : -1));
    int32_t r = Wcscmp(x, y);
    CHECK(exact_sign(r) && r == sign(ref::ncmp(u1, u2, SIZE_MAX, false)));
    CHECK(Wcsncmp(x, y, in.count) == ref::ncmp(u1, u2, in.count, false));
    CHECK(_Wcsicmp(x, y) == ref::ncmp(u1, u2, SIZE_MAX, true));
    CHECK(_Wcsnicmp(x, y, in.count) == ref::ncmp(u1, u2, in.count, true));

    {
        Wide got({}, n2 + 1, odd1);
        CHECK(Wcscpy(got.p(), y) == got.p());
        CHECK(got.units() == terminated(u2));
    }
    if (in.count && in.count <= kLargestCopy) {
        Units fill(in.count, 0x7F7F), want(in.count, 0);
        std::copy(u2.begin(), u2.begin() + std::min<std::size_t>(n2, in.count), want.begin());
        Wide got(fill, in.count, odd1);
        CHECK(Wcsncpy(got.p(), y, in.count) == got.p());
        CHECK(got.units() == want);
    }
    {
        Units want = u1;
        want.insert(want.end(), u2.begin(), u2.end());
        Wide got(u1, n1 + n2 + 1, odd1);
        CHECK(Wcscat(got.p(), y) == got.p());
        CHECK(got.units() == terminated(want));
    }
    {
        Units want = u1;
        want.insert(want.end(), u2.begin(), u2.begin() + std::min<std::size_t>(n2, in.count));
        Wide got(u1, want.size() + 1, odd1);
        CHECK(Wcsncat(got.p(), y, in.count) == got.p());
        CHECK(got.units() == terminated(want));
    }
    {
        Wide got(u1, n1 + 1, odd1);
        CHECK(_Wcsrev(got.p()) == got.p());
        CHECK(got.units() == terminated(Units(u1.rbegin(), u1.rend())));
    }
    {
        Wide got(u1, n1 + 1, odd1);
        CHECK(_Wcsset(got.p(), static_cast<int32_t>(in.c)) == got.p());
        Units want(n1, cu);
        CHECK(got.units() == terminated(want));
    }
    {
        Wide got(u1, n1 + 1, odd1);
        CHECK(_Wcsnset(got.p(), static_cast<int32_t>(in.c), in.count) == got.p());
        Units want = u1;
        std::fill(want.begin(), want.begin() + std::min<std::size_t>(n1, in.count), cu);
        CHECK(got.units() == terminated(want));
    }
}

// The narrow exports and their wide twins on the same text, widened.
void narrow_against_wide(const Input &in)
{
    const std::string &s1 = in.s1, &s2 = in.s2;
    Units u1 = widen(s1), u2 = widen(s2);
    Wide a(u1, u1.size() + 1, in.flags & 0x40), b(u2, u2.size() + 1, in.flags & 0x80);
    const char16_t *wx = a.p(), *wy = b.p();
    const char *x = s1.c_str(), *y = s2.c_str();
    // Only one byte here, because the wide functions compare 16 bits: 0x0141 would match 'A' in
    // the narrow text but not in the wide one.
    const int32_t c = static_cast<int32_t>(in.c & 0xFF);
    const std::size_t size = s1.size() + 1;

    CHECK(Strlen(x) == Wcslen(wx));
    CHECK(index_in(x, size, Strchr(x, c)) == a.index(Wcschr(wx, c)));
    CHECK(index_in(x, size, Strrchr(x, c)) == a.index(Wcsrchr(wx, c)));
    CHECK(index_in(x, size, Strstr(x, y)) == a.index(Wcsstr(wx, wy)));
    CHECK(Strspn(x, y) == Wcsspn(wx, wy));
    CHECK(Strcspn(x, y) == Wcscspn(wx, wy));
    CHECK(index_in(x, size, Strpbrk(x, y)) == a.index(Wcspbrk(wx, wy)));
    CHECK(Strcmp(x, y) == Wcscmp(wx, wy));
    // The wide functions with a count or case folding return differences and the narrow ones -1, 0
    // or 1, hence sign() here but not for Strcmp.
    CHECK(Strncmp(x, y, in.count) == sign(Wcsncmp(wx, wy, in.count)));
    CHECK(_Stricmp(x, y) == sign(_Wcsicmp(wx, wy)));
    CHECK(_Strnicmp(x, y, in.count) == sign(_Wcsnicmp(wx, wy, in.count)));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 5 || size > 16 * 1024)
        return 0;
    Input in;
    in.flags = data[0];
    in.c = static_cast<uint32_t>(data[1] | data[2] << 8);
    if (in.flags & 0x20)
        in.c |= 0xABCD0000u;  // only the low bits may count
    // The highest counts run far past any text, as bounded-length idioms
    // pass them.
    constexpr uint32_t kFar[] = {4096, 0xFFFF, 0x7FFFFFFF, 0x80000000, 0xFFFFFFF0, 0xFFFFFFFF};
    constexpr unsigned kNear = 256 - sizeof kFar / sizeof kFar[0];
    in.count = data[3] < kNear ? data[3] : kFar[data[3] - kNear];
    std::string text(reinterpret_cast<const char *>(data + 5), size - 5);
    std::size_t split = data[4] * text.size() / 255;
    in.raw1 = text.substr(0, split);
    in.raw2 = text.substr(split);
    in.s1 = in.raw1.c_str();
    in.s2 = in.raw2.c_str();
    in.w1 = decode(in.raw1);
    in.w2 = decode(in.raw2);

    narrow_against_libc(in);
    memory_against_libc(in);
    wide_against_reference(in);
    narrow_against_wide(in);
    return 0;
}
