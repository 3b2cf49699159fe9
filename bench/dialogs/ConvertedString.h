// The string a number conversion reads. The export stores an address inside
// it in the end cell, so it always crosses by the address of the dialog's own
// buffer, whatever the calling style: UTF-16 units for a wide call, its ANSI
// form for a narrow one.
#pragma once

#include <QByteArray>
#include <QString>

class FunctionDialog;
class QLineEdit;

class ConvertedString {
public:
    explicit ConvertedString(const QString &typed);

    const char *narrow() const { return bytes_.constData(); }
    const char16_t *wide() const { return reinterpret_cast<const char16_t *>(units_.utf16()); }

    // The end cells, 0 until the export stores the first unconverted address.
    char *end = nullptr;
    char16_t *endWide = nullptr;

    // The tail from the end address, or "(null)" for an end cell left at 0;
    // then the converted part selected in the buffer box, which gets the focus.
    void ShowTail(QLineEdit *buffer, QLineEdit *tail) const;

private:
    QString typed_;
    QString units_;
    QByteArray bytes_;
};

// Sets the error number to the marker 1 right before a conversion.
void SetMarker();
// After the conversion: nothing while the error number is still the marker;
// otherwise the library's text for it, prefixed by the dialog's caption, then
// failed (if given) set to "???", then the "Error" message.
void ReportError(FunctionDialog *dialog, QLineEdit *failed = nullptr);
