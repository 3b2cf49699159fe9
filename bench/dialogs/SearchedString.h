// SPDX-License-Identifier: MIT
// The string a search dialog searches. The export returns an address inside
// it, so it always crosses by the address of the dialog's own buffer, whatever
// the calling style: UTF-16 units for a wide call, its ANSI form for a narrow one.
// Strtok keeps its string the same way, and writes into it.
#pragma once

#include <QByteArray>
#include <QString>

class QLineEdit;

class SearchedString {
public:
    SearchedString(const QString &typed, bool wide);

    operator char *() { return bytes_.data(); }
    operator char16_t *() { return reinterpret_cast<char16_t *>(units_.data()); }
    operator const char *() const { return bytes_.constData(); }
    operator const char16_t *() const { return reinterpret_cast<const char16_t *>(units_.utf16()); }

    // The string's length in the units of the call, without the terminator.
    qsizetype CallLength() const;

    // Shows what the search returned: the tail from the found address, or
    // "(null)"; on a hit, selects the characters of the buffer box that hold
    // length units of the call from the found position (SelectUnits) and
    // gives it the focus.
    void Show(const void *found, QLineEdit *buffer, QLineEdit *tail, qsizetype length) const;

private:
    QString typed_;
    bool wide_;
    QString units_;
    QByteArray bytes_;
};
