// SPDX-License-Identifier: MIT
#include "dlg_Strset.h"

#include "../Module1.h"
#include "ChosenExport.h"
#include "Crossing.h"

#include <QLineEdit>

dlg_Strset::dlg_Strset(QWidget *owner)
    : FunctionDialog(owner, "dlg_Strset", QStringLiteral("Set all characters in a string to a given character."))
{
    txtBuffer = AddLine("lblBuffer", QStringLiteral("String:"), "txtBuffer", Box::StringInput);
    txtChar = AddLine("lblChar", QStringLiteral("Character:"), "txtChar", Box::StringInput);
    txtChar->setMaximumWidth(txtChar->fontMetrics().horizontalAdvance(u'W') * 6);
}

void dlg_Strset::btnExecute_Click()
{
    QString t = TextOf(txtBuffer) + QChar(0);
    int32_t code;
    if (ReadChar(code, txtChar))
        return;
    {
        Crossing text(t, Path());
        ChosenExport<char *(char *, int32_t)> (*this)(text, code);
    }
    SetText(txtBuffer, t);
}

TAVIX_DIALOG(dlg_Strset)
