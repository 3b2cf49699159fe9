// SPDX-License-Identifier: MIT
#include "Crossing.h"

Crossing::Crossing(QString &text, CallPath path) : text_(text), wide_(path.wide), pointers_(path.pointers), back_(true)
{
    Prepare();
}

Crossing::Crossing(const QString &typed, CallPath path, InputTag)
    : own_(typed), text_(own_), wide_(path.wide), pointers_(path.pointers), back_(false)
{
    // On the reference paths the NUL byte, or unit, that copy-in puts after
    // the copy ends the text.
    Prepare();
}

Crossing Crossing::Input(const QString &typed, CallPath path) { return Crossing(typed, path, InputTag{}); }

// Narrow of NUL units is as many NUL bytes, so only the wide pointer path
// makes the units themselves.
Crossing::Crossing(QString &result, qsizetype units, CallPath path, OutputTag)
    : text_(result), wide_(path.wide), pointers_(path.pointers), back_(true)
{
    if (!pointers_)
        ref_.emplace(text_, Tavix::ByRef::Nuls{units}, Form());
    else if (wide_)
        text_ = NulUnits(units);
    else
        bytes_ = QByteArray(units, '\0');
}

Crossing Crossing::Output(QString &result, qsizetype units, CallPath path)
{
    return Crossing(result, units, path, OutputTag{});
}

void Crossing::Prepare()
{
    if (pointers_ && !wide_)
        bytes_ = Narrow(text_);
    if (!pointers_)
        ref_.emplace(text_, back_, Form());
}

Tavix::ByRef::Form Crossing::Form() const { return wide_ ? Tavix::ByRef::Form::Storage : Tavix::ByRef::Form::Ansi; }

Crossing::~Crossing()
{
    if (!back_)
        return;
    if (!pointers_)
        ref_.reset();  // copy-out
    else if (!wide_)
        text_ = Widen(bytes_);
}

Crossing::operator char *() { return ref_ ? static_cast<char *>(*ref_) : bytes_.data(); }

Crossing::operator char16_t *()
{
    if (ref_)
        return static_cast<char16_t *>(*ref_);
    // A text that is only read is not copied for the call.
    return back_ ? Units(text_) : const_cast<char16_t *>(reinterpret_cast<const char16_t *>(text_.utf16()));
}

qsizetype UnitsOfCall(const QString &text, bool wide) { return wide ? text.size() : Narrow(text).size(); }
