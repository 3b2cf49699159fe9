// SPDX-License-Identifier: MIT
#include "ByteBuffer.h"

#include "../Module1.h"
#include "ChosenExport.h"

QString Fillers(int32_t code) { return CharOfCode(code).repeated(kFilledLength); }

ByteBuffer::ByteBuffer(const QWidget *box, int32_t fillerCode) : text_(TextOf(box))
{
    if (text_.size() < kFilledLength)
        text_ += CharOfCode(fillerCode).repeated(kFilledLength - text_.size());
    // A half of a pair has no code of its own; as "?" every character keeps
    // exactly one byte, so byte k stays character k.
    QString single = text_;
    for (QChar &c : single)
        if (c.isSurrogate())
            c = u'?';
    bytes_ = Narrow(single);
    bytes_.resize(text_.size(), '?');
    bytes_.append('\0');
}

void ByteBuffer::Hold(int32_t count)
{
    if (count <= text_.size())
        return;
    bytes_.resize(count + 1, '\0');
    text_ += QString(count - text_.size(), u' ');
}

void ByteBuffer::WriteBack(int32_t n) { text_ = Widen(bytes_.left(n)) + text_.mid(n); }

QString ByteBuffer::TailFrom(const void *address)
{
    QByteArray bytes(Length() - (static_cast<const char *>(address) - data()), '\0');
    ChosenExport<void *(void *, const void *, uint32_t)>(QStringLiteral("memcpy"), false)(bytes.data(), address,
                                                                                          uint32_t(bytes.size()));
    return Widen(bytes);
}
