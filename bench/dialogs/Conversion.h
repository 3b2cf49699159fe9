// SPDX-License-Identifier: MIT
// What the number conversion dialogs share: the end cell, the tail it points
// to, and the error number marked before the call and read after it. The
// converted string crosses as a SearchedString, by the address of the
// dialog's own buffer, so that the end address points into it.
#pragma once

#include <QString>

class FunctionDialog;
class QLineEdit;

// The conversion's second argument: 0 until the export stores the address of
// the first character it did not convert; either width's export takes it.
struct EndCell {
    char *narrow = nullptr;
    char16_t *wide = nullptr;
    operator char **() { return &narrow; }
    operator char16_t **() { return &wide; }
    const void *address() const { return wide ? static_cast<const void *>(wide) : narrow; }
};

// The tail from the end address, or "(null)" for an end cell left at 0; then
// the converted part of typed selected in the buffer box, which gets the focus.
void ShowTail(const EndCell &end, const QString &typed, bool wide, QLineEdit *buffer, QLineEdit *tail);

// Sets the error number to the marker 1 right before a conversion.
void SetMarker();
// After the conversion: nothing while the error number is still the marker;
// otherwise the library's text for it, prefixed by the dialog's caption, then
// failed (if given) set to "???", then the "Error" message.
void ReportError(FunctionDialog *dialog, QLineEdit *failed = nullptr);
