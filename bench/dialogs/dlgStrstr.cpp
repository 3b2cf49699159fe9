// SPDX-License-Identifier: MIT
#include "dlgStrstr.h"

#include "../Module1.h"
#include "Crossing.h"
#include "SearchedString.h"

#include <QLineEdit>

dlgStrstr::dlgStrstr(wndMain &main)
    : FunctionDialog(main, "dlgStrstr",
                     QStringLiteral("Find a pointer to the first occurrence of a given substring in a string."))
{
    txtBuffer = AddLine("lblBuffer", QStringLiteral("String:"), "txtBuffer", Box::StringInput);
    txtTail = AddLine("lblTail", QStringLiteral("StringTail:"), "txtTail", Box::StringResult);
    txtCharSet = AddLine("lblCharSet", QStringLiteral("Sub-string:"), "txtCharSet", Box::StringInput);
}

void dlgStrstr::ClearFields()
{
    SetText(txtBuffer, QString());
    SetText(txtTail, QString());
    SetText(txtCharSet, QString());
}

void dlgStrstr::btnExecute_Click()
{
    const SearchedString buffer(TextOf(txtBuffer));
    const QString typed = TextOf(txtCharSet);
    const void *found;
    {
        Crossing substring = Crossing::Input(typed);
        found =
            UseUnicode ? static_cast<const void *>(Tavix::Wcsstr(buffer, substring)) : Tavix::Strstr(buffer, substring);
    }
    buffer.Show(found, txtBuffer, txtTail, UnitsOfCall(typed));
}

TAVIX_DIALOG(dlgStrstr)
