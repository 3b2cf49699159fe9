// SPDX-License-Identifier: MIT
#include "SearchedString.h"

#include "../Module1.h"

#include <QLineEdit>

SearchedString::SearchedString(const QString &typed) : typed_(typed), units_(typed + QChar(0))
{
    if (!UseUnicode)
        bytes_ = Narrow(units_);
}

qsizetype SearchedString::CallLength() const { return UseUnicode ? typed_.size() : bytes_.size() - 1; }

void SearchedString::Show(const void *found, QLineEdit *buffer, QLineEdit *tail, qsizetype length) const
{
    if (!found) {
        SetText(tail, QStringLiteral("(null)"));
        return;
    }
    const QString text = TextFromPointer(found, UseUnicode);
    // The found position is the string's length less the tail's, both in the
    // units of the call: a narrow tail holds one character per byte.
    SelectUnits(buffer, typed_, CallLength() - text.size(), length, UseUnicode);
    SetText(tail, text);
}
