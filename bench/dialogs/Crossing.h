// SPDX-License-Identifier: MIT
// How text reaches an export. Each way serves the dialogs whose arguments
// need it:
//   Crossing        a text argument by the dialog's calling path, for
//                   every string dialog's copied, compared, measured or set
//                   texts and the second text of a search (strlen, strcpy,
//                   strspn, strtok's delimiters, _strerror's prefix, ...);
//   SearchedString  the string a search or number dialog searches: the
//                   export returns an address inside it, so it crosses by
//                   the address of the dialog's own buffer on every path
//                   (strchr, strstr, strpbrk, strtol, strtod); strtok keeps
//                   its string the same way, writable, as the tokeniser
//                   writes into it and keeps its address between calls;
//   EndCell         the end address a number conversion stores (Conversion.h);
//   ByteBuffer      the bytes of the memory dialogs, by the address of their
//                   first byte on every path (ByteBuffer.h);
//   Tavix::ByRef    the binding layer's reference style itself, used through
//                   Crossing and by TextFromPointer, never by a dialog.
// Positions an export returns are counted in the units of its call; the
// dialogs turn them into selections with SelectUnits (Module1.h).
#pragma once

#include "../Binding.h"
#include "../Module1.h"

#include <QByteArray>
#include <QString>

#include <optional>

// Made right before the call and destroyed after it:
//   path 1 (wide, pointers):     the text's own UTF-16 units;
//   path 2 (narrow, pointers):   Narrow of the text, widened back afterwards;
//   path 3 (wide, reference):    the widened storage bytes by reference,
//                                narrowed back to storage afterwards (in
//                                one step, ByRef's storage form);
//   path 4 (narrow, reference):  the text by reference.
// Every text of one call takes the same path, the dialog's Path().
class Crossing {
public:
    // A text the export may change, its terminator included: it holds the
    // result afterwards.
    Crossing(QString &text, CallPath path);
    // A text the export only reads, given without its terminator: the
    // crossing adds it (on the pointer paths the one Qt keeps after the data
    // of every text, so a long text is not copied; on the reference paths
    // the NUL that copy-in puts after the copy) and nothing comes back.
    static Crossing Input(const QString &typed, CallPath path);
    // A destination of units NUL units (its terminator included) that result
    // holds afterwards; made at once in the form its path gives it (NUL
    // bytes, or twice the NULs for the widened storage).
    static Crossing Output(QString &result, qsizetype units, CallPath path);
    ~Crossing();
    Crossing(const Crossing &) = delete;
    Crossing &operator=(const Crossing &) = delete;

    operator char *();
    operator char16_t *();

private:
    struct InputTag {};
    struct OutputTag {};
    Crossing(const QString &typed, CallPath path, InputTag);
    Crossing(QString &result, qsizetype units, CallPath path, OutputTag);
    void Prepare();
    // The reference form of the call's width.
    Tavix::ByRef::Form Form() const;

    QString own_;  // the read-only text's copy, detached only where the call needs
    QString &text_;
    bool wide_, pointers_, back_;
    QByteArray bytes_;
    std::optional<Tavix::ByRef> ref_;
};

// The length of text in the units of a call: UTF-16 units for a wide call,
// bytes of its ANSI form for a narrow one.
qsizetype UnitsOfCall(const QString &text, bool wide);
