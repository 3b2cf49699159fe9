// SPDX-License-Identifier: MIT
// The bench's ANSI code page. ICU's windows-1252 table maps the five bytes
// the code page leaves unassigned to the C1 controls of the same value, so
// every byte survives byte to character to byte, as the wide reference path
// needs.
#include "Module1.h"

#include <unicode/ucnv.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

struct CloseConverter {
    void operator()(UConverter *c) const { ucnv_close(c); }
};

UConverter *AnsiConverter()
{
    thread_local std::unique_ptr<UConverter, CloseConverter> converter = [] {
        UErrorCode status = U_ZERO_ERROR;
        UConverter *c = ucnv_open("windows-1252", &status);
        if (U_FAILURE(status)) {
            std::fprintf(stderr, "Tavix: ICU has no windows-1252 converter (%s)\n", u_errorName(status));
            std::abort();
        }
        ucnv_setSubstChars(c, "?", 1, &status);
        return std::unique_ptr<UConverter, CloseConverter>(c);
    }();
    return converter.get();
}

// The code page agrees with Latin-1 but for the bytes 0x80 to 0x9F: their
// characters, as ICU's table gives them.
const std::array<char16_t, 32> &HighControls()
{
    static const std::array<char16_t, 32> table = [] {
        std::array<char16_t, 32> t{};
        char bytes[32];
        for (int i = 0; i < 32; ++i)
            bytes[i] = char(0x80 + i);
        UErrorCode status = U_ZERO_ERROR;
        UChar out[32];
        if (ucnv_toUChars(AnsiConverter(), out, 32, bytes, 32, &status) != 32 || U_FAILURE(status)) {
            std::fprintf(stderr, "Tavix: ICU's windows-1252 table lacks the bytes 0x80 to 0x9F\n");
            std::abort();
        }
        std::copy(out, out + 32, t.begin());
        return t;
    }();
    return table;
}

// Whether a unit narrows to a byte other than its own value: all but ASCII
// and the Latin-1 letters and signs from U+00A0. No branch, so that the loops
// over it vectorise.
// Kept in 16 bits, so that a vector holds eight units.
uint16_t NotLatin1(uint16_t u) { return uint16_t(u & 0xFF00) | uint16_t(uint16_t(u - 0x80) < 0x20); }

// Each unit to the byte of its low half; true when every unit is one that
// narrows to that byte. Built twice, the wider vectors chosen where the
// processor has them.
__attribute__((target_clones("avx2", "default"))) bool NarrowLatin1(const char16_t *__restrict u, uint8_t *__restrict b,
                                                                    qsizetype n)
{
    uint16_t other = 0;
    for (qsizetype i = 0; i < n; ++i) {
        b[i] = uint8_t(u[i]);
        other |= NotLatin1(u[i]);
    }
    return !other;
}

// Each byte to the unit of its value; true when none lies in 0x80 to 0x9F.
__attribute__((target_clones("avx2", "default"))) bool WidenLatin1(const uint8_t *__restrict b, char16_t *__restrict u,
                                                                   qsizetype n)
{
    uint8_t high = 0;
    for (qsizetype i = 0; i < n; ++i) {
        u[i] = b[i];
        high |= uint8_t(uint8_t(b[i] - 0x80) < 0x20);
    }
    return !high;
}

}  // namespace

// Long texts are mostly of the characters that Latin-1 and the code page
// share; those take one pass that the compiler vectorises, the rest ICU.
qsizetype NarrowInto(const QString &text, char *bytes)
{
    const qsizetype n = text.size();
    if (NarrowLatin1(reinterpret_cast<const char16_t *>(text.constData()), reinterpret_cast<uint8_t *>(bytes), n))
        return n;
    // A single-byte page gives at most one byte per unit; a pair of
    // surrogates gives one "?".
    UErrorCode status = U_ZERO_ERROR;
    const int32_t made = ucnv_fromUChars(AnsiConverter(), bytes, int32_t(n),
                                         reinterpret_cast<const UChar *>(text.utf16()), int32_t(n), &status);
    return U_FAILURE(status) ? 0 : made;
}

QByteArray Narrow(const QString &text)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    bytes.truncate(NarrowInto(text, bytes.data()));
    return bytes;
}

// Every byte is one character: Latin-1's, but for 0x80 to 0x9F.
QString Widen(const QByteArray &bytes)
{
    const qsizetype n = bytes.size();
    QString text(n, Qt::Uninitialized);
    char16_t *u = reinterpret_cast<char16_t *>(text.data());
    const auto *b = reinterpret_cast<const uint8_t *>(bytes.constData());
    if (!WidenLatin1(b, u, n)) {
        const auto &controls = HighControls();
        for (qsizetype i = 0; i < n; ++i)
            if (b[i] - 0x80u < 0x20u)
                u[i] = controls[b[i] - 0x80u];
    }
    return text;
}

int32_t CodeOfChar(QChar c)
{
    QByteArray b = Narrow(QString(c));
    if (b.size() == 1)
        return uint8_t(b[0]);
    if (b.size() == 2)
        return int16_t((uint8_t(b[0]) << 8) | uint8_t(b[1]));
    return 0;
}

QString CharOfCode(int32_t code) { return Widen(QByteArray(1, char(code))); }
