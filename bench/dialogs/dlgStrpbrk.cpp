// SPDX-License-Identifier: MIT
#include "dlgStrpbrk.h"

#include "../Module1.h"
#include "ChosenExport.h"
#include "Crossing.h"
#include "SearchedString.h"

#include <QLineEdit>

dlgStrpbrk::dlgStrpbrk(QWidget *owner)
    : SearchBoxes(owner, "dlgStrpbrk",
                  QStringLiteral("Find a pointer to the first occurrence of a character from a given character "
                                 "set in a string."))
{
    txtBuffer = AddLine("lblBuffer", QStringLiteral("String:"), "txtBuffer", Box::StringInput);
    txtTail = AddLine("lblTail", QStringLiteral("String Tail:"), "txtTail", Box::StringResult);
    txtCharSet = AddLine("lblCharSet", QStringLiteral("Character Set:"), "txtCharSet", Box::StringInput);
}

void dlgStrpbrk::btnExecute_Click()
{
    const SearchedString buffer(TextOf(txtBuffer), Wide());
    const void *found;
    {
        Crossing characters = Crossing::Input(TextOf(txtCharSet), Path());
        found = ChosenExport<char *(const char *, const char *)>(*this)(buffer, characters);
    }
    buffer.Show(found, txtBuffer, txtTail, 1);
}

TAVIX_DIALOG(dlgStrpbrk)
