#include "internal.h"
#include "ascii_blocks.h"

#include <cstring>

namespace {

int sign(int v) noexcept { return (v > 0) - (v < 0); }

// dest lies inside (src, src + count): a front-to-back byte copy repeats the
// first `gap` bytes of src. Each chunk copies only bytes that already hold
// their final value into the area just after them, so no chunk overlaps its
// source and the chunks double in size.
void copy_forward_overlapping(unsigned char *src, std::size_t gap, std::size_t count) noexcept
{
    std::size_t done = gap;  // src[0, done) holds the final pattern
    std::size_t end = gap + count;
    while (done < end) {
        std::size_t n = done < end - done ? done : end - done;
        std::memcpy(src + done, src, n);
        done += n;
    }
}

}  // namespace

void *TAVIX_CALL Memset(void *dest, int32_t c, uint32_t count)
{
    return std::memset(dest, c, count);
}

void *TAVIX_CALL Memcpy(void *dest, const void *src, uint32_t count)
{
    auto d = reinterpret_cast<uintptr_t>(dest);
    auto s = reinterpret_cast<uintptr_t>(src);
    if (count > 0 && d - s - 1 < count - 1u)
        copy_forward_overlapping(static_cast<unsigned char *>(const_cast<void *>(src)), d - s, count);
    else if (s - d < count)
        std::memmove(dest, src, count);  // dest at or just before src: same as a forward copy
    else
        std::memcpy(dest, src, count);
    return dest;
}

void *TAVIX_CALL _Memccpy(void *dest, const void *src, int32_t c, uint32_t count)
{
    if (count == 0)  // nothing is read or written, and either address may be null
        return nullptr;
    const void *hit = std::memchr(src, c, count);
    std::size_t n = hit ? static_cast<std::size_t>(static_cast<const char *>(hit) -
                                                   static_cast<const char *>(src)) + 1
                        : count;
    std::memcpy(dest, src, n);
    return hit ? static_cast<char *>(dest) + n : nullptr;
}

void *TAVIX_CALL Memmove(void *dest, const void *src, uint32_t count)
{
    return std::memmove(dest, src, count);
}

void *TAVIX_CALL Memchr(const void *buf, int32_t c, uint32_t count)
{
    return const_cast<void *>(std::memchr(buf, c, count));
}

// Short buffers are settled by their first two blocks without a call.
int32_t TAVIX_CALL Memcmp(const void *buf1, const void *buf2, uint32_t count)
{
    auto *a = static_cast<const unsigned char *>(buf1), *b = static_cast<const unsigned char *>(buf2);
    std::size_t i;
    if (tvx::ascii::head_stop<tvx::ascii::Fold::none, false>(a, b, count, i))
        return i == count ? 0 : (a[i] > b[i]) - (a[i] < b[i]);
    return sign(std::memcmp(a + i, b + i, count - i));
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
