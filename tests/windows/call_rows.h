// SPDX-License-Identifier: MIT
// One table of calls that covers every export of Tavix.dll, with what each
// must return and leave behind; stdcall_calls.cpp makes the calls through the
// 32-bit stdcall frame, native_calls.cpp through the x86-64 convention with
// the prototypes of the export table.
#pragma once

#include "tavix_dll.h"

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace calls {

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
inline Want ret(int32_t v) { return {Got::Number, v}; }
inline Want at(int32_t offset) { return {Got::Address, offset}; }
inline Want none() { return {Got::Nothing}; }
inline Want real(double v) { return {Got::Real, 0, v}; }
inline Want text(const char *t) { return {Got::Text, 0, 0, t}; }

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

const std::vector<Row> &rows();

// The row's buffers: narrow texts in a and b, their widened twins in wa and
// wb, and the end cell.
struct Buffers {
    char a[64], b[64];
    char16_t wa[64], wb[64];
    const void *end;
};

// The argument word of w: a number, or an address in buf.
uintptr_t word(const Word &w, const Buffers &buf, bool wide);

// What came back: the integer register, and the floating-point result.
struct Returned {
    uintptr_t value;
    double real;
};
void check(const Row &row, const Export &e, const Returned &got, const Buffers &buf);

// Runs every row, and the wide twin where it has one, through call; call
// makes the call and checks it. Records the exports called.
using Call = std::function<void(const Row &, const Export &, const std::vector<uintptr_t> &, const Buffers &)>;
void pass(const Call &call, std::set<std::string> &called);

}  // namespace calls
