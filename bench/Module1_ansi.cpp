// The bench's ANSI code page. ICU's windows-1252 table maps the five bytes
// the code page leaves unassigned to the C1 controls of the same value, so
// every byte survives byte to character to byte, as the wide reference path
// needs.
#include "Module1.h"

#include <unicode/ucnv.h>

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

} // namespace

QByteArray Narrow(const QString &text)
{
    UConverter *c = AnsiConverter();
    // A single-byte page gives at most one byte per unit; a pair of
    // surrogates gives one "?".
    QByteArray bytes(text.size(), Qt::Uninitialized);
    UErrorCode status = U_ZERO_ERROR;
    int32_t n = ucnv_fromUChars(c, bytes.data(), int32_t(bytes.size()),
                                reinterpret_cast<const UChar *>(text.utf16()), int32_t(text.size()), &status);
    if (U_FAILURE(status))
        n = 0;
    bytes.truncate(n);
    return bytes;
}

QString Widen(const QByteArray &bytes)
{
    UConverter *c = AnsiConverter();
    QString text(bytes.size(), Qt::Uninitialized);
    UErrorCode status = U_ZERO_ERROR;
    int32_t n = ucnv_toUChars(c, reinterpret_cast<UChar *>(text.data()), int32_t(text.size()),
                              bytes.constData(), int32_t(bytes.size()), &status);
    if (U_FAILURE(status))
        n = 0;
    text.truncate(n);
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
