// SPDX-License-Identifier: MIT
// The byte buffers of the memory dialogs: one byte per character of a box's
// text, which is filled up to 256 characters with the box's filler first.
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

class QWidget;

// ANSI codes of the fillers: sources and single buffers, and destinations.
inline constexpr int32_t kSourceFiller = 135;
inline constexpr int32_t kDestFiller = 134;
inline constexpr qsizetype kFilledLength = 256;

// What Clear puts into a buffer box.
QString Fillers(int32_t code);

class ByteBuffer {
public:
    ByteBuffer(const QWidget *box, int32_t fillerCode);

    // L: characters of the buffer text, so bytes a count may reach.
    qsizetype Length() const { return text_.size(); }
    // Makes a destination hold count bytes: the text grows with spaces, the
    // buffer with zero bytes.
    void Hold(int32_t count);
    // Character k of the text becomes the character of byte k, for k below n.
    void WriteBack(int32_t n);
    const QString &Text() const { return text_; }
    // The characters of the bytes from address, which lies inside the
    // buffer, to its L-th: copied out by memcpy's export, never read here.
    QString TailFrom(const void *address);
    char *data() { return bytes_.data(); }

private:
    QString text_;
    QByteArray bytes_;  // L bytes and a 0 that no count reaches
};
