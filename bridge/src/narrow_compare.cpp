#include "internal.h"
#include "ascii_blocks.h"

#include <cstring>

using tvx::ascii::Fold;
using Bytes = const unsigned char *;

// The C library orders bytes as unsigned but may return any magnitude.
static int32_t sign(int v) noexcept { return (v > 0) - (v < 0); }

// -1, 0 or 1 as the bytes at the stop i of a and b order them.
static int32_t order_at(Bytes a, Bytes b, std::size_t i) noexcept { return (a[i] > b[i]) - (a[i] < b[i]); }

// Short strings are settled by their first two blocks without a call; the
// C library compares what they leave open.
int32_t TAVIX_CALL Strcmp(const char *str1, const char *str2)
{
    auto a = reinterpret_cast<Bytes>(str1), b = reinterpret_cast<Bytes>(str2);
    std::size_t i;
    if (tvx::ascii::head_stop<Fold::none, true>(a, b, SIZE_MAX, i))
        return order_at(a, b, i);
    return sign(std::strcmp(str1 + i, str2 + i));
}

int32_t TAVIX_CALL Strncmp(const char *str1, const char *str2, uint32_t count)
{
    auto a = reinterpret_cast<Bytes>(str1), b = reinterpret_cast<Bytes>(str2);
    std::size_t i;
    if (tvx::ascii::head_stop<Fold::none, true>(a, b, count, i))
        return i == count ? 0 : order_at(a, b, i);
    return sign(std::strncmp(str1 + i, str2 + i, count - i));
}
