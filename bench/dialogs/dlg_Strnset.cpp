// SPDX-License-Identifier: MIT
#include "dlg_Strnset.h"

#include "../Module1.h"
#include "ChosenExport.h"
#include "Crossing.h"

#include <QLineEdit>

dlg_Strnset::dlg_Strnset(QWidget *owner)
    : FunctionDialog(owner, "dlg_Strnset",
                     QStringLiteral("Set the specified number of characters in a string to a given character."))
{
    txtBuffer = AddLine("lblBuffer", QStringLiteral("String:"), "txtBuffer", Box::StringInput);
    txtChar = AddLine("lblChar", QStringLiteral("Character:"), "txtChar", Box::StringInput);
    txtCount = AddLine("lblCount", QStringLiteral("Character Count:"), "txtCount", Box::NumberInput);
}

void dlg_Strnset::btnExecute_Click()
{
    QString t = TextOf(txtBuffer) + QChar(0);
    int32_t code, count;
    if (ReadChar(code, txtChar) || ReadCount(count, txtCount))
        return;
    {
        Crossing text(t, Path());  // the fill stops at the terminator
        ChosenExport<char *(char *, int32_t, uint32_t)> (*this)(text, code, uint32_t(count));
    }
    SetText(txtBuffer, t);
}

TAVIX_DIALOG(dlg_Strnset)
