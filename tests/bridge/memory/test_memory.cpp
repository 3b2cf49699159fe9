// SPDX-License-Identifier: MIT
#include <tavix/tavix.h>

#include "guarded_pages.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

// The explicit length lets the result hold embedded zero bytes, which EXPECT_STREQ would treat as
// the end of the text.
std::string bytes(const void *p, std::size_t n) { return std::string(static_cast<const char *>(p), n); }

TEST(Memset, FillsCountBytesWithTheLowByte)
{
    // The array is 7 bytes with its terminator. Comparing all 7 also shows that nothing after the
    // filled part changed.
    char buf[] = "abcdef";
    // The low byte of 0x178 is 0x78, 'x', so the ninth bit must be dropped.
    EXPECT_EQ(Memset(buf, 0x178, 3), buf);
    EXPECT_EQ(bytes(buf, 7), std::string("xxxdef\0", 7));
    Memset(buf, 'q', 0);
    EXPECT_EQ(bytes(buf, 7), std::string("xxxdef\0", 7));
}

TEST(Memcpy, OverlapCopiesFrontToBackAsIfByteByByte)
{
    char b[] = "abcdef";
    // With the destination one above the source, each byte written is the next one read: b[1]
    // takes 'a' from b[0], b[2] takes that same 'a' from b[1], and so on to the end.
    EXPECT_EQ(Memcpy(b + 1, b, 5), b + 1);
    EXPECT_STREQ(b, "aaaaaa");
    char c[] = "abcdef";
    // With the destination below the source, a front-to-back copy reads each byte before it is
    // overwritten, so "cdef" arrives whole and the old "ef" stays behind it.
    EXPECT_EQ(Memcpy(c, c + 2, 4), c);
    EXPECT_STREQ(c, "cdefef");
}

// Every distance and length, short and long enough for the chunked copy,
// against a byte loop, in both directions.
TEST(Memcpy, AgreesWithAByteLoopForEveryOverlap)
{
    constexpr std::size_t size = 300;
    std::vector<unsigned char> seed(size);
    // 7 is odd, so 256 neighbouring bytes all differ and a byte taken from a wrong offset shows
    // up.
    for (std::size_t i = 0; i < size; ++i)
        seed[i] = static_cast<unsigned char>(i * 7 + 1);
    std::vector<std::size_t> counts = {100, 150};
    for (std::size_t count = 0; count <= 66; ++count)  // every short copy
        counts.push_back(count);
    for (std::size_t count : counts) {
        // The second position stays at count + 1 while this one slides past it. For count 3 that
        // is 4 against 0 to 7, from just clear below, through full overlap, to 3 above. Swapping
        // the two gives the opposite direction.
        for (std::size_t from = 0; from < 2 * count + 2 && from + count <= size; ++from) {
            std::size_t to = count + 1;
            for (auto [src, dst] : {std::pair{from, to}, std::pair{to, from}}) {
                if (dst + count > size || src + count > size)
                    continue;
                SCOPED_TRACE(testing::Message() << "count " << count << " src " << src << " dst " << dst);
                std::vector<unsigned char> got = seed, want = seed;
                // The model reads from the vector it writes to, so bytes already copied are read
                // again where the ranges overlap. Reading from seed instead would describe
                // Memmove.
                for (std::size_t i = 0; i < count; ++i)
                    want[dst + i] = want[src + i];
                EXPECT_EQ(Memcpy(got.data() + dst, got.data() + src, count), got.data() + dst);
                // Comparing the whole buffers also catches a write outside the destination range.
                EXPECT_EQ(got, want);
            }
        }
    }
}

// These are the inputs of the Memcpy overlap test. Only the upward copy gives another result,
// "aabcde" instead of "aaaaaa", because the source is read as it was before the call.
TEST(Memmove, OverlapKeepsTheSourceBytes)
{
    char b[] = "abcdef";
    EXPECT_EQ(Memmove(b + 1, b, 5), b + 1);
    EXPECT_STREQ(b, "aabcde");
    char c[] = "abcdef";
    EXPECT_EQ(Memmove(c, c + 2, 4), c);
    EXPECT_STREQ(c, "cdefef");
}

TEST(Memccpy, StopsAfterTheByteOrAtCount)
{
    struct Case {
        const char *src;
        std::size_t src_len;
        int32_t c;
        uint32_t count;
        std::size_t copied;  // bytes written; also the returned offset when found
        bool found;
    };
    const Case cases[] = {
        {"abcdef", 6, 'c', 10, 3, true},
        {"abcdef", 6, 'c', 2, 2, false},
        {"abcdef", 6, 'c', 3, 3, true},
        {"abcdef", 6, 'a', 0, 0, false},
        {"ab\0cd", 5, 'd', 5, 5, true},   // a 0 byte is copied like any other
        {"ab\0cd", 5, 0, 5, 3, true},
        {"abcabc", 6, 0x163, 6, 3, true},  // low 8 bits only
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(testing::Message() << k.src << " c " << k.c << " count " << k.count);
        char dest[16];
        // The '#' filler occurs in no source text, so a byte that was not written can be
        // recognized.
        std::memset(dest, '#', sizeof dest);
        void *r = _Memccpy(dest, k.src, k.c, k.count);
        // A hit returns the address just past the copied byte: 'c' at index 2 gives dest + 3.
        // Running out of count first gives null, although the bytes before that were copied.
        EXPECT_EQ(r, k.found ? dest + k.copied : nullptr);
        EXPECT_EQ(bytes(dest, k.copied), bytes(k.src, k.copied));
        EXPECT_EQ(dest[k.copied], '#');
    }
}

TEST(Memccpy, CountZeroTouchesNeitherAddress)
{
    // Both addresses are null, so reading or writing even one byte would crash the test.
    EXPECT_EQ(_Memccpy(nullptr, nullptr, 'a', 0), nullptr);
}

TEST(Memchr, FindsTheLowByteWithinCount)
{
    const char buf[] = "ab\0cAb";
    EXPECT_EQ(Memchr(buf, 'b', 6), buf + 1);
    EXPECT_EQ(Memchr(buf, 0, 6), buf + 2);
    // 0x141 has the low byte 0x41, 'A', found at index 4; the lower-case 'a' at index 0 must not
    // match.
    EXPECT_EQ(Memchr(buf, 0x141, 6), buf + 4);
    // 'c' lies at index 3, the first byte outside a count of 3.
    EXPECT_EQ(Memchr(buf, 'c', 3), nullptr);
    EXPECT_EQ(Memchr(buf, 'a', 0), nullptr);
}

// Memcmp and _Memicmp share the rows where case does not matter.
struct CompareCase {
    const char *a;
    const char *b;
    uint32_t count;
    // Expected results for a against b are exactly -1, 0 or 1. The tests also swap the operands
    // and expect the negated value, so a row needs no mirrored twin.
    int32_t memcmp;
    int32_t memicmp;
};
// Rows where the two results differ show the folding: 'a' (0x61) is above 'B' (0x42) as a byte,
// but below it once 'B' becomes 'b'. The 26-byte rows put the deciding byte last, so a comparison
// that stops early fails.
const CompareCase compare_cases[] = {
    {"\x01", "\xFF", 1, -1, -1},
    {"\xFF", "\x01", 1, 1, 1},
    {"abc", "xyz", 0, 0, 0},
    {"ABC", "abd", 2, -1, 0},
    {"ABC", "abd", 3, -1, -1},
    {"a", "B", 1, 1, -1},
    {"a\0x", "a\0y", 3, -1, -1},
    {"_", "A", 1, 1, -1},  // folding to lower puts "_" before letters
    {"0123456789ABCDEFGHIJklmnop", "0123456789abcdefghijKLMNOQ", 26, -1, -1},
    {"0123456789ABCDEFGHIJklmnop", "0123456789abcdefghijKLMNOP", 26, -1, 0},
    {"ABCDEFGH\xC0", "abcdefgh\xE0", 9, -1, -1},  // no case above 0x7F in "C"
    {"\xC1" "BCDEFGH", "\xE1" "bcdefgh", 8, -1, -1},
    {"@[`{", "@[`{", 4, 0, 0},
    {"@", "`", 1, -1, -1},
    {"[", "{", 1, -1, -1},
};

TEST(Memcmp, ReturnsExactlyTheSignOfUnsignedBytes)
{
    for (const CompareCase &k : compare_cases) {
        SCOPED_TRACE(testing::Message() << k.a << " / " << k.b << " count " << k.count);
        EXPECT_EQ(Memcmp(k.a, k.b, k.count), k.memcmp);
        EXPECT_EQ(Memcmp(k.b, k.a, k.count), -k.memcmp);
    }
}

TEST(Memicmp, FoldsToLowerAndNeverStopsAtZero)
{
    for (const CompareCase &k : compare_cases) {
        SCOPED_TRACE(testing::Message() << k.a << " / " << k.b << " count " << k.count);
        EXPECT_EQ(_Memicmp(k.a, k.b, k.count), k.memicmp);
        EXPECT_EQ(_Memicmp(k.b, k.a, k.count), -k.memicmp);
    }
}

// Short buffers are handled in whole blocks that may reach past the count
// (never past the page): every length up to 300 at every alignment, ending
// 0 to 31 bytes before an unreadable page, against byte loops.
TEST(Memory, BlocksAgreeWithByteLoopsBeforeAnUnreadablePage)
{
    GuardedPages pa, pb;
    // The fixed seed repeats the same data on each run, so a failing length and slack can be
    // reproduced.
    std::mt19937 rng(41);
    // Few distinct values make repeated bytes and early hits common. 0x80 and 0xFF would sort
    // below 'a' if bytes were compared as signed.
    const unsigned char alphabet[] = {'a', 'b', 0, 0x80, 0xFF};
    for (std::size_t len = 0; len <= 300; ++len) {
        for (std::size_t slack = 0; slack < 32; ++slack) {
            auto *a = reinterpret_cast<unsigned char *>(pa.end_bytes()) - len - slack;
            // The second buffer gets another distance from its page end, so the two alignments
            // vary independently. As 7 and 32 share no factor, the 32 slacks of one length still
            // give 32 different distances.
            auto *b = reinterpret_cast<unsigned char *>(pb.end_bytes()) - len - (slack * 7 + len) % 32;
            for (std::size_t i = 0; i < len; ++i)
                a[i] = alphabet[rng() % 5];
            std::memcpy(b, a, len);
            // About one buffer in four stays equal; the others have one byte redrawn, which may
            // happen to get its old value.
            if (len && rng() % 4)
                b[rng() % len] = alphabet[rng() % 5];
            SCOPED_TRACE(testing::Message() << "len " << len << " slack " << slack);
            const auto count = static_cast<uint32_t>(len);

            int32_t order = 0;
            for (std::size_t i = 0; i < len && order == 0; ++i)
                order = (a[i] > b[i]) - (a[i] < b[i]);
            EXPECT_EQ(Memcmp(a, b, count), order);
            EXPECT_EQ(Memcmp(b, a, count), -order);

            // A byte that may lie past a shorter count, given with high bits
            // that must not matter.
            const uint32_t within = len ? static_cast<uint32_t>(rng() % (len + 1)) : 0;
            // The wanted byte is either drawn from the whole buffer, so it may lie beyond the
            // shortened count, or 'z', which is not in the alphabet. The test of len keeps the
            // remainder from dividing by zero.
            const unsigned char want = rng() % 2 && len ? a[rng() % len] : 'z';
            const void *hit = nullptr;
            for (std::size_t i = 0; i < within && !hit; ++i)
                if (a[i] == want)
                    hit = a + i;
            EXPECT_EQ(Memchr(a, 0x300 | want, within), hit);

            std::vector<unsigned char> copy(a, a + len);
            // '#' is not in the alphabet either, so b can match the saved bytes only if Memcpy
            // wrote them.
            std::memset(b, '#', len);
            EXPECT_EQ(Memcpy(b, a, count), b);
            EXPECT_EQ(std::vector<unsigned char>(b, b + len), copy);

            std::memset(a, '#', len);
            const uint32_t filled = within;
            // The filled part is the tail of the buffer, so at slack 0 it ends right at the
            // unreadable page, and the bytes before it must keep their '#'.
            EXPECT_EQ(Memset(a + len - filled, 0x100 | 'f', filled), a + len - filled);
            EXPECT_EQ(std::string(reinterpret_cast<char *>(a), len),
                      std::string(len - filled, '#') + std::string(filled, 'f'));
            // One bad block would otherwise be reported for thousands of length and slack pairs.
            if (HasFailure())
                return;
        }
    }
}

TEST(Swab, ExchangesPairsAndLeavesAnOddByte)
{
    struct Case {
        int32_t count;
        const char *want;
    };
    // A count of 5 swaps two pairs and never writes the fifth byte, so '#' remains there. Counts
    // below 2, down to the most negative one, write nothing.
    const Case cases[] = {{5, "badc#"}, {4, "badc#"}, {2, "ba###"}, {1, "#####"}, {0, "#####"},
                          {-1, "#####"}, {-2147483647 - 1, "#####"}};
    for (const Case &k : cases) {
        SCOPED_TRACE(k.count);
        char dest[] = "#####";
        _Swab("abcde", dest, k.count);
        EXPECT_STREQ(dest, k.want);
    }
    // In place, both bytes of a pair must be read before either is written, or "ab" would turn
    // into "bb". The odd 'e' keeps its place.
    char same[] = "abcde";
    _Swab(same, same, 5);
    EXPECT_STREQ(same, "badce");
}

}  // namespace
