// Calls every export of Tavix.dll through the stdcall frame, as a 32-bit
// caller of another language does, checking the result and that the callee
// removed its arguments and kept the registers it must keep.
#include "stdcall_thunk.h"
#include "tavix_dll.h"

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

// An argument word: a number, or an address in the row's buffers.
enum Base : uint8_t { Num, A, B, End };
struct Word {
    Base base;
    int32_t value;  // the number, or the offset in characters from the buffer
};
constexpr Word kA{A, 0}, kB{B, 0}, kEnd{End, 0}, kNull{Num, 0};
constexpr Word n(int32_t v) { return {Num, v}; }
constexpr Word a(int32_t offset) { return {A, offset}; }

enum class Got { Number, Address, Nothing, Real, Text };
struct Want {
    Got got;
    int32_t value = 0;  // Number; Address: offset in buffer A
    double real = 0;
    const char *text = nullptr;  // Text: the string at the returned address
};
Want ret(int32_t v) { return {Got::Number, v}; }
Want at(int32_t offset) { return {Got::Address, offset}; }
Want none() { return {Got::Nothing}; }
Want real(double v) { return {Got::Real, 0, v}; }
Want text(const char *t) { return {Got::Text, 0, 0, t}; }

// A row runs on the named export, and with twin also on its wide twin
// (ordinal + 100) with the same texts widened. Buffers are kept from the row
// before when a is null. after is the text left in A ('#' stands for a digit);
// end the offset in A that the end cell must receive.
struct Row {
    const char *name;
    bool twin;
    const char *a, *b;
    std::vector<Word> args;
    Want want;
    const char *after = nullptr;
    int end = -1;
};

const std::vector<Row> &rows()
{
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

struct Buffers {
    char a[64], b[64];
    char16_t wa[64], wb[64];
    const void *end;
};

uint32_t address(const void *p) { return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(p)); }

uint32_t word(const Word &w, const Buffers &buf, bool wide)
{
    switch (w.base) {
    case A: return wide ? address(buf.wa + w.value) : address(buf.a + w.value);
    case B: return wide ? address(buf.wb + w.value) : address(buf.b + w.value);
    case End: return address(&buf.end);
    case Num: break;
    }
    return static_cast<uint32_t>(w.value);
}

void fill(Buffers &buf, const char *a, const char *b)
{
    std::memset(&buf, 0, sizeof buf);
    std::strcpy(buf.a, a);
    std::strcpy(buf.b, b);
    for (size_t i = 0; a[i]; ++i)
        buf.wa[i] = static_cast<unsigned char>(a[i]);
    for (size_t i = 0; b[i]; ++i)
        buf.wb[i] = static_cast<unsigned char>(b[i]);
}

// The text at p, wide units shown as the byte of the same value.
std::string text_at(uint32_t p, bool wide)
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
    if (got.size() != pattern.size())
        return false;
    for (size_t i = 0; i < got.size(); ++i)
        if (pattern[i] == '#' ? got[i] < '0' || got[i] > '9' : got[i] != pattern[i])
            return false;
    return true;
}

void check(const Row &row, const Export &e, const StdcallFrame &f, const Buffers &buf)
{
    EXPECT_EQ(f.esp_delta, 0) << "the callee left the stack unbalanced";
    EXPECT_EQ(f.esi, kSavedEsi);
    EXPECT_EQ(f.ebp, kSavedEbp);
    switch (row.want.got) {
    case Got::Number: EXPECT_EQ(static_cast<int32_t>(f.eax), row.want.value); break;
    case Got::Address: EXPECT_EQ(f.eax, word(a(row.want.value), buf, e.wide)); break;
    case Got::Real: EXPECT_EQ(f.st0, row.want.real); break;
    case Got::Text:
        ASSERT_NE(f.eax, 0u);
        EXPECT_EQ(text_at(f.eax, e.wide), row.want.text);
        break;
    case Got::Nothing: break;
    }
    if (row.after)
        EXPECT_PRED2(matches, text_at(word(kA, buf, e.wide), e.wide), row.after);
    if (row.end >= 0)
        EXPECT_EQ(address(buf.end), word(a(row.end), buf, e.wide));
}

void call(const Row &row, const Export &e, Buffers &buf, uint32_t misalign)
{
    SCOPED_TRACE(std::string(e.name) + ", stack " + std::to_string(misalign) + " bytes off");
    std::vector<uint32_t> words;
    for (const Word &w : row.args)
        words.push_back(word(w, buf, e.wide));
    ASSERT_EQ(words.size(), e.arity) << "the row gives the wrong number of arguments";
    StdcallFrame f{};
    f.fn = tavix_proc(e.name);
    ASSERT_NE(f.fn, nullptr);
    f.args = words.data();
    f.count = e.arity;
    f.real = e.real;
    f.misalign = misalign;
    tvx_call_stdcall(&f);
    check(row, e, f, buf);
}

// One pass over the table on a thread of its own, so that its error number
// and tokeniser positions start fresh.
void pass(uint32_t misalign, std::set<std::string> &called)
{
    Buffers narrow{}, wide{};
    for (const Row &row : rows()) {
        const Export *e = by_name(row.name);
        ASSERT_NE(e, nullptr) << row.name;
        const Export *twin = row.twin ? by_ordinal(e->ordinal + 100) : nullptr;
        ASSERT_TRUE(!row.twin || twin) << row.name << " has no wide twin";
        for (const Export *x : {e, twin}) {
            if (!x)
                continue;
            Buffers &buf = x->wide ? wide : narrow;
            if (row.a)
                fill(buf, row.a, row.b);
            call(row, *x, buf, misalign);
            called.insert(x->name);
        }
    }
}

TEST(Frame, EveryExportRemovesItsArgumentsAndReturnsItsResult)
{
    ASSERT_NE(tavix_dll(), nullptr);
    std::set<std::string> called;
    for (uint32_t misalign : {0u, 4u, 8u, 12u})
        std::thread([&] { pass(misalign, called); }).join();
    for (const Export &e : kExports)
        EXPECT_TRUE(called.count(e.name)) << e.name << " has no row";
}

}  // namespace
