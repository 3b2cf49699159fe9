// SPDX-License-Identifier: MIT
#include "SearchedString.h"

#include "../Module1.h"

#include <QLineEdit>

SearchedString::SearchedString(const QString &typed, bool wide) : typed_(typed), wide_(wide), units_(typed + QChar(0))
{
    if (!wide)
        bytes_ = Narrow(units_);
}

qsizetype SearchedString::CallLength() const { return wide_ ? typed_.size() : bytes_.size() - 1; }

void SearchedString::Show(const void *found, QLineEdit *buffer, QLineEdit *tail, qsizetype length) const
{
    if (!found) {
        SetText(tail, QStringLiteral("(null)"));
        return;
    }
    const QString text = TextFromPointer(found, wide_);
    // The found position is the string's length less the tail's, both in the
    // units of the call: a narrow tail holds one character per byte.
    SelectUnits(buffer, typed_, CallLength() - text.size(), length, wide_);
    SetText(tail, text);
}
