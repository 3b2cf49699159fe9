// SPDX-License-Identifier: MIT
#include "dlgStrstr.h"

#include "../Module1.h"
#include "ChosenExport.h"
#include "Crossing.h"
#include "SearchedString.h"

#include <QLineEdit>

dlgStrstr::dlgStrstr(QWidget *owner)
    : SearchBoxes(owner, "dlgStrstr",
                  QStringLiteral("Find a pointer to the first occurrence of a given substring in a string."))
{
    txtBuffer = AddLine("lblBuffer", QStringLiteral("String:"), "txtBuffer", Box::StringInput);
    txtTail = AddLine("lblTail", QStringLiteral("StringTail:"), "txtTail", Box::StringResult);
    txtCharSet = AddLine("lblCharSet", QStringLiteral("Sub-string:"), "txtCharSet", Box::StringInput);
}

void dlgStrstr::btnExecute_Click()
{
    const SearchedString buffer(TextOf(txtBuffer), Wide());
    const QString typed = TextOf(txtCharSet);
    const void *found;
    {
        Crossing substring = Crossing::Input(typed, Path());
        found = ChosenExport<char *(const char *, const char *)>(*this)(buffer, substring);
    }
    buffer.Show(found, txtBuffer, txtTail, UnitsOfCall(typed, Wide()));
}

TAVIX_DIALOG(dlgStrstr)
