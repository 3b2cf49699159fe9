#include "Crossing.h"

#include "../Module1.h"

Crossing::Crossing(QString &text) : text_(text), wide_(UseUnicode), pointers_(PassAsPointers)
{
    if (pointers_ && !wide_)
        bytes_ = Narrow(text_);
    if (!pointers_) {
        if (wide_)
            text_ = WidenStorage(text_);
        ref_.emplace(text_);
    }
}

Crossing::~Crossing()
{
    if (pointers_) {
        if (!wide_)
            text_ = Widen(bytes_);
        return;
    }
    ref_.reset();  // copy-out
    if (wide_)
        text_ = NarrowToStorage(text_);
}

Crossing::operator char *()
{
    return ref_ ? static_cast<char *>(*ref_) : bytes_.data();
}

Crossing::operator char16_t *()
{
    return ref_ ? static_cast<char16_t *>(*ref_) : Units(text_);
}

qsizetype UnitsOfCall(const QString &text) { return UseUnicode ? text.size() : Narrow(text).size(); }
