#include "SearchedString.h"

#include "../Module1.h"

#include <QLineEdit>

SearchedString::SearchedString(const QString &typed) : typed_(typed), units_(typed + QChar(0))
{
    if (!UseUnicode)
        bytes_ = Narrow(units_);
}

void SearchedString::Show(const void *found, QLineEdit *buffer, QLineEdit *tail, int length) const
{
    if (!found) {
        SetText(tail, QStringLiteral("(null)"));
        return;
    }
    const QString text = TextFromPointer(found, UseUnicode);
    // The tail never outgrows the string, so the position is never negative.
    buffer->setSelection(int(typed_.size() - text.size()), length);
    buffer->setFocus();
    SetText(tail, text);
}
