// SPDX-License-Identifier: MIT
// The memory exports. Short fills, copies, searches and comparisons are
// settled inline, the rest by the C library; each inline form must give the
// byte loop's result. Memchr's first block lies within the page of the
// first byte, and the short copies and compares read only bytes within the
// count.
#include "internal.h"
#include "kernels/vector_policy.h"
#include "kernels/copy_forward.h"

#include <cstring>

#if defined(TVX_SSE2)
#include <emmintrin.h>
#endif

namespace {

// dest lies inside (src, src + count): a front-to-back byte copy repeats the
// first `gap` bytes of src. Each chunk copies only bytes that already hold
// their final value into the area just after them, so no chunk overlaps its
// source and the chunks double in size. Out of line, so that the exports'
// common paths need no frame.
[[gnu::noinline]] void *copy_forward_overlapping(void *dest, const void *src, std::size_t count) noexcept
{
    auto *from = static_cast<unsigned char *>(const_cast<void *>(src));
    std::size_t done = static_cast<std::size_t>(static_cast<unsigned char *>(dest) - from);  // the gap
    std::size_t end = done + count;  // from[0, done) holds the final pattern
    while (done < end) {
        std::size_t n = done < end - done ? done : end - done;
        std::memcpy(from + done, from, n);
        done += n;
    }
    return dest;
}

// n <= kShortCopy bytes of the low byte of c, as two blocks that may overlap.
void fill_short(void *dest, int32_t c, std::size_t n) noexcept
{
    auto *d = static_cast<unsigned char *>(dest);
    const std::uint64_t v = static_cast<unsigned char>(c) * 0x0101010101010101u;
    if (n >= 16) [[likely]] {  // the two block stores on the straight path
        unsigned char b[16];
        std::memcpy(b, &v, 8);
        std::memcpy(b + 8, &v, 8);
        std::memcpy(d, b, 16);
        std::memcpy(d + n - 16, b, 16);
    } else if (n >= 8) {
        std::memcpy(d, &v, 8);
        std::memcpy(d + n - 8, &v, 8);
    } else if (n >= 4) {
        std::memcpy(d, &v, 4);
        std::memcpy(d + n - 4, &v, 4);
    } else if (n > 0) {
        d[0] = d[n / 2] = d[n - 1] = static_cast<unsigned char>(c);
    }
}

}  // namespace

TVX_LEAF_ENTRY void *TAVIX_CALL Memset(void *dest, int32_t c, uint32_t count)
{
    if (count <= tvx::kShortCopy) [[likely]] {
        fill_short(dest, c, count);
        return dest;
    }
    return std::memset(dest, c, count);
}

TVX_LEAF_ENTRY void *TAVIX_CALL Memcpy(void *dest, const void *src, uint32_t count)
{
    auto d = reinterpret_cast<uintptr_t>(dest);
    auto s = reinterpret_cast<uintptr_t>(src);
    std::size_t n = count;
    if (d - s - 1 < n - 1)  // dest inside (src, src + n); a count of 0 lands here too and copies nothing
        return copy_forward_overlapping(dest, src, n);
    if (n <= tvx::kShortCopy) {
        tvx::copy_short(dest, src, n);
        return dest;
    }
    if (s - d < n)
        return std::memmove(dest, src, n);  // dest at or just before src: same as a forward copy
    return std::memcpy(dest, src, n);
}

void *TAVIX_CALL _Memccpy(void *dest, const void *src, int32_t c, uint32_t count)
{
    if (count == 0)  // nothing is read or written, and either address may be null
        return nullptr;
    const void *hit = std::memchr(src, c, count);
    std::size_t n =
        hit ? static_cast<std::size_t>(static_cast<const char *>(hit) - static_cast<const char *>(src)) + 1 : count;
    std::memcpy(dest, src, n);
    return hit ? static_cast<char *>(dest) + n : nullptr;
}

void *TAVIX_CALL Memmove(void *dest, const void *src, uint32_t count) { return std::memmove(dest, src, count); }

// The first block is searched inline where the first byte's page holds it,
// whatever the count: a byte sought that ends the object may end its page
// too, and nothing past it may be read. The C library searches the rest.
TVX_LEAF_ENTRY void *TAVIX_CALL Memchr(const void *buf, int32_t c, uint32_t count)
{
#if defined(TVX_SSE2)
    auto *p = static_cast<const char *>(buf);
    std::size_t n = count;
    if (n != 0 && tvx::within_page(p, 16)) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
        const __m128i want = _mm_set1_epi32(static_cast<int>(static_cast<unsigned char>(c) * 0x01010101u));
        unsigned hits = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(block, want)));
        if (n < 16)
            hits &= (1u << n) - 1;
        if (hits != 0) [[likely]]  // the found byte on the straight path, as a short search mostly ends
            return const_cast<char *>(p + __builtin_ctz(hits));
        if (n <= 16)
            return nullptr;
        return const_cast<void *>(std::memchr(p + 16, c, n - 16));
    }
#endif
    return const_cast<void *>(std::memchr(buf, c, count));
}

#if defined(TVX_SSE2)
namespace {

using Bytes = const unsigned char *;

std::uint64_t big_endian64(Bytes p) noexcept
{
    std::uint64_t v;
    std::memcpy(&v, p, 8);
    return __builtin_bswap64(v);
}

std::uint32_t big_endian32(Bytes p) noexcept
{
    std::uint32_t v;
    std::memcpy(&v, p, 4);
    return __builtin_bswap32(v);
}

template <typename T>
int32_t order(T x, T y) noexcept
{
    return (x > y) - (x < y);
}

// Bit i set where a[i] != b[i], for 16 bytes.
unsigned differ16(Bytes a, Bytes b) noexcept
{
    __m128i eq = _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i *>(a)),
                                _mm_loadu_si128(reinterpret_cast<const __m128i *>(b)));
    return static_cast<unsigned>(_mm_movemask_epi8(eq)) ^ 0xFFFFu;
}

// Memcmp of n <= 32 bytes, reading only those bytes. Blocks that may
// overlap each other are compared in the order of their starts, each byte
// before the first one that differs having matched in an earlier block, so
// the first block that differs orders the buffers: as big-endian numbers,
// or at its first differing byte.
int32_t compare_short(Bytes a, Bytes b, std::size_t n) noexcept
{
    if (n >= 16) {
        std::size_t at = 0;
        unsigned differ = differ16(a, b);
        if (differ == 0) {
            at = n - 16;
            differ = differ16(a + at, b + at);
            if (differ == 0)
                return 0;
        }
        at += static_cast<std::size_t>(__builtin_ctz(differ));
        return order(a[at], b[at]);
    }
    if (n >= 8) {
        std::uint64_t x = big_endian64(a), y = big_endian64(b);
        if (x == y) {
            x = big_endian64(a + n - 8);
            y = big_endian64(b + n - 8);
        }
        return order(x, y);
    }
    if (n >= 4) {
        auto x = std::uint64_t{big_endian32(a)} << 32 | big_endian32(a + n - 4);
        auto y = std::uint64_t{big_endian32(b)} << 32 | big_endian32(b + n - 4);
        return order(x, y);
    }
    if (n == 0)
        return 0;
    unsigned x = unsigned{a[0]} << 16 | unsigned{a[n / 2]} << 8 | a[n - 1];
    unsigned y = unsigned{b[0]} << 16 | unsigned{b[n / 2]} << 8 | b[n - 1];
    return order(x, y);
}

}  // namespace
#endif

// Up to 32 bytes are compared without a call; the C library compares longer
// buffers.
TVX_LEAF_ENTRY int32_t TAVIX_CALL Memcmp(const void *buf1, const void *buf2, uint32_t count)
{
#if defined(TVX_SSE2)
    if (count <= 32)
        return compare_short(static_cast<Bytes>(buf1), static_cast<Bytes>(buf2), count);
#endif
    return tvx::sign(std::memcmp(buf1, buf2, count));
}

void TAVIX_CALL _Swab(const void *src, void *dest, int32_t count)
{
    auto *s = static_cast<const unsigned char *>(src);
    auto *d = static_cast<unsigned char *>(dest);
    for (int32_t k = 0; k + 1 < count; k += 2) {
        unsigned char first = s[k];
        unsigned char second = s[k + 1];
        d[k] = second;
        d[k + 1] = first;
    }
}
