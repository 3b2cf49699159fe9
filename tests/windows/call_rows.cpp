// SPDX-License-Identifier: MIT
#include "call_rows.h"

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <string_view>

namespace calls {

const std::vector<Row> &rows()
{
    // Keep dependent rows together. The first seterrno expects 0 from a fresh thread and the next
    // gets back the 7 just stored. The Strtok row with null texts resumes after the comma of
    // "a,b", at offset 2. The overflowing Strtol must directly precede the geterrno that expects
    // 34.
    static const std::vector<Row> table = {
        {"geterrno", false, "", "", {}, ret(0)},
        {"seterrno", false, "", "", {n(7)}, ret(0)},
        {"seterrno", false, "", "", {n(9)}, ret(7)},
        {"geterrno", false, "", "", {}, ret(9)},
        {"Memset", false, "abcdef", "", {kA, n('x'), n(3)}, at(0), "xxxdef"},
        {"Memcpy", false, "abcdef", "XYZ", {kA, kB, n(3)}, at(0), "XYZdef"},
        {"_Memccpy", false, "abcdef", "XYZ", {kA, kB, n('Y'), n(5)}, at(2), "XYcdef"},
        {"Memmove", false, "abcdef", "", {a(1), kA, n(3)}, at(1), "aabcef"},
        {"Memchr", false, "abcdef", "", {kA, n('d'), n(6)}, at(3)},
        {"Memcmp", false, "\x01", "\xff", {kA, kB, n(1)}, ret(-1)},
        {"_Memicmp", false, "ABC", "abd", {kA, kB, n(3)}, ret(-1)},
        {"_Swab", false, "......", "abcd", {kB, kA, n(4)}, none(), "badc.."},
        {"_Strset", true, "abc", "", {kA, n('*')}, at(0), "***"},
        {"Strcpy", true, "xxxxx", "abc", {kA, kB}, at(0), "abc"},
        {"Strcat", true, "ab", "cd", {kA, kB}, at(0), "abcd"},
        {"Strchr", true, "hello", "", {kA, n('l')}, at(2)},
        {"Strchr", false, "hello", "", {kA, n(0x16C)}, at(2)},
        {"Strrchr", true, "hello", "", {kA, n('l')}, at(3)},
        {"Strcmp", true, "a", "c", {kA, kB}, ret(-1)},
        {"_Stricmp", true, "ABC", "abc", {kA, kB}, ret(0)},
        {"Strxfrm", true, "zzzzzzzz", "abc", {kA, kB, n(8)}, ret(3), "abc"},
        {"Strcoll", true, "a", "B", {kA, kB}, ret(1)},
        {"_Stricoll", true, "a", "B", {kA, kB}, ret(-1)},
        {"_Strupr", true, "abC", "", {kA}, at(0), "ABC"},
        {"_Strlwr", true, "AbC", "", {kA}, at(0), "abc"},
        {"Strtol", true, "ff!", "", {kA, kEnd, n(16)}, ret(255), nullptr, 2},
        {"Strtod", true, "1.5d2", "", {kA, kEnd}, real(150.0), nullptr, 5},
        {"_Strdate", true, "", "", {kA}, at(0), "##/##/##"},
        {"_Strtime", true, "", "", {kA}, at(0), "##:##:##"},
        {"_Strrev", true, "abc", "", {kA}, at(0), "cba"},
        {"Strtok", true, "a,b", ",", {kA, kB}, at(0), "a"},
        {"Strtok", true, nullptr, nullptr, {kNull, kB}, at(2)},
        {"Strstr", true, "hello", "ll", {kA, kB}, at(2)},
        {"Strspn", true, "aabbc", "ab", {kA, kB}, ret(4)},
        {"Strcspn", true, "abcde", "dc", {kA, kB}, ret(2)},
        {"Strpbrk", true, "abcde", "dc", {kA, kB}, at(2)},
        {"Strlen", true, "hello", "", {kA}, ret(5)},
        {"Strncat", true, "ab", "cde", {kA, kB, n(2)}, at(0), "abcd"},
        {"Strncpy", true, "xxxx", "ab", {kA, kB, n(2)}, at(0), "abxx"},
        {"_Strnset", true, "abcd", "", {kA, n('*'), n(2)}, at(0), "**cd"},
        {"Strncmp", true, "abx", "aby", {kA, kB, n(2)}, ret(0)},
        {"Strncmp", false, "a", "c", {kA, kB, n(5)}, ret(-1)},
        {"Wcsncmp", false, "a", "c", {kA, kB, n(5)}, ret(-2)},
        {"_Strnicmp", true, "ABx", "aby", {kA, kB, n(3)}, ret(-1)},
        {"_Strncoll", true, "abx", "aby", {kA, kB, n(2)}, ret(0)},
        {"_Strnicoll", true, "ABC", "abd", {kA, kB, n(3)}, ret(-1)},
        {"Setlocale", true, "", "", {n(0), kNull}, text("C")},
        {"Strtol", true, "2147483648", "", {kA, kEnd, n(10)}, ret(2147483647), nullptr, 10},
        {"geterrno", false, "", "", {}, ret(34)},
        {"Strerror", false, "", "", {n(16)}, text("Resource device")},
        {"_Strerror", false, "", "x", {kB}, text("x: Result too large\n")},
    };
    return table;
}

namespace {

uintptr_t address(const void *p) { return reinterpret_cast<uintptr_t>(p); }

// Both texts must be non-null and at most 63 characters, as nothing here checks the length.
void fill(Buffers &buf, const char *a, const char *b)
{
    // Also supplies the terminators of wa and wb, since the loops below stop before copying the
    // zero.
    std::memset(&buf, 0, sizeof buf);
    std::strcpy(buf.a, a);
    std::strcpy(buf.b, b);
    // Going through unsigned char keeps "\xff" at 0x00FF when widened; a signed char would extend
    // to 0xFFFF.
    for (size_t i = 0; a[i]; ++i)
        buf.wa[i] = static_cast<unsigned char>(a[i]);
    for (size_t i = 0; b[i]; ++i)
        buf.wb[i] = static_cast<unsigned char>(b[i]);
}

// The text at p, wide units shown as the byte of the same value.
std::string text_at(uintptr_t p, bool wide)
{
    std::string out;
    if (!wide)
        return reinterpret_cast<const char *>(p);
    for (auto *u = reinterpret_cast<const char16_t *>(p); *u; ++u)
        out += *u < 256 ? static_cast<char>(*u) : '?';
    return out;
}

bool matches(const std::string &got, std::string_view pattern)
{
    // Equal lengths let the loop index both strings by one counter, and make a longer or shorter
    // result fail.
    if (got.size() != pattern.size())
        return false;
    for (size_t i = 0; i < got.size(); ++i)
        if (pattern[i] == '#' ? got[i] < '0' || got[i] > '9' : got[i] != pattern[i])
            return false;
    return true;
}

}  // namespace

// The offset is added while the pointer still has its element type, so a(2) lies 2 bytes into a
// but 4 bytes into wa.
uintptr_t word(const Word &w, const Buffers &buf, bool wide)
{
    switch (w.base) {
    case A: return wide ? address(buf.wa + w.value) : address(buf.a + w.value);
    case B: return wide ? address(buf.wb + w.value) : address(buf.b + w.value);
    case End: return address(&buf.end);
    case Num: break;
    }
    // Through uint32_t, a negative number leaves the upper half of a 64-bit word zero: -1 becomes
    // 0xFFFFFFFF. kNull comes out as 0, which serves as a null pointer.
    return static_cast<uint32_t>(w.value);
}

void check(const Row &row, const Export &e, const Returned &got, const Buffers &buf)
{
    switch (row.want.got) {
    // Only the low 32 bits count, so 0xFFFFFFFF in the register compares equal to -1.
    case Got::Number: EXPECT_EQ(static_cast<int32_t>(got.value), row.want.value); break;
    case Got::Address: EXPECT_EQ(got.value, word(a(row.want.value), buf, e.wide)); break;
    case Got::Real: EXPECT_EQ(got.real, row.want.real); break;
    case Got::Text:
        // A null result leaves the function here, before text_at would read through it.
        ASSERT_NE(got.value, 0u);
        EXPECT_EQ(text_at(got.value, e.wide), row.want.text);
        break;
    case Got::Nothing: break;
    }
    // Reads A from its start up to the first terminator, wherever the returned address points;
    // text beyond that terminator goes unchecked.
    if (row.after)
        EXPECT_PRED2(matches, text_at(word(kA, buf, e.wide), e.wide), row.after);
    if (row.end >= 0)
        EXPECT_EQ(address(buf.end), word(a(row.end), buf, e.wide));
}

// A failed ASSERT in this function ends the whole pass, while one inside call ends only that call.
void pass(const Call &call, std::set<std::string> &called)
{
    // Each width has its own set, so refilling for the wide twin leaves alone the narrow text that
    // a following row may continue from.
    Buffers narrow{}, wide{};
    for (const Row &row : rows()) {
        const Export *e = by_name(row.name);
        ASSERT_NE(e, nullptr) << row.name;
        // Strtod at 226, for instance, has its twin at 326.
        const Export *twin = row.twin ? by_ordinal(e->ordinal + 100) : nullptr;
        ASSERT_TRUE(!row.twin || twin) << row.name << " has no wide twin";
        // The twin runs straight after the narrow export, before the next row, so a row that reads
        // the error number sees what the twin left.
        for (const Export *x : {e, twin}) {
            if (!x)
                continue;
            Buffers &buf = x->wide ? wide : narrow;
            if (row.a)
                fill(buf, row.a, row.b);
            std::vector<uintptr_t> words;
            for (const Word &w : row.args)
                words.push_back(word(w, buf, x->wide));
            SCOPED_TRACE(x->name);
            // Must come before the call: the stdcall caller pushes as many words as the arity
            // says, and a shorter list would be read past its end.
            ASSERT_EQ(words.size(), x->arity) << "the row gives the wrong number of arguments";
            call(row, *x, words, buf);
            // Recorded even when the checks inside call failed; the set shows which exports were
            // reached, not which passed.
            called.insert(x->name);
        }
    }
}

}  // namespace calls
