// SPDX-License-Identifier: MIT
#include "dlgStrpbrk.h"

#include "../Module1.h"
#include "Crossing.h"
#include "SearchedString.h"

#include <QLineEdit>

dlgStrpbrk::dlgStrpbrk(wndMain &main)
    : FunctionDialog(main, "dlgStrpbrk",
                     QStringLiteral("Find a pointer to the first occurrence of a character from a given character "
                                    "set in a string."))
{
    txtBuffer = AddLine("lblBuffer", QStringLiteral("String:"), "txtBuffer", Box::StringInput);
    txtTail = AddLine("lblTail", QStringLiteral("String Tail:"), "txtTail", Box::StringResult);
    txtCharSet = AddLine("lblCharSet", QStringLiteral("Character Set:"), "txtCharSet", Box::StringInput);
}

void dlgStrpbrk::ClearFields()
{
    SetText(txtBuffer, QString());
    SetText(txtTail, QString());
    SetText(txtCharSet, QString());
}

void dlgStrpbrk::btnExecute_Click()
{
    const SearchedString buffer(TextOf(txtBuffer));
    const void *found;
    {
        Crossing characters = Crossing::Input(TextOf(txtCharSet));
        found = UseUnicode ? static_cast<const void *>(Tavix::Wcspbrk(buffer, characters))
                           : Tavix::Strpbrk(buffer, characters);
    }
    buffer.Show(found, txtBuffer, txtTail, 1);
}

TAVIX_DIALOG(dlgStrpbrk)
