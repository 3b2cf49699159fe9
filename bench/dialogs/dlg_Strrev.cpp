// SPDX-License-Identifier: MIT
#include "dlg_Strrev.h"

#include "../Module1.h"
#include "ChosenExport.h"
#include "Crossing.h"

#include <QLineEdit>

dlg_Strrev::dlg_Strrev(QWidget *owner) : FunctionDialog(owner, "dlg_Strrev", QStringLiteral("Reverse a string."))
{
    txtBuffer = AddLine("lblBuffer", QStringLiteral("String:"), "txtBuffer", Box::StringInput);
}

void dlg_Strrev::btnExecute_Click()
{
    QString t = TextOf(txtBuffer) + QChar(0);
    {
        Crossing text(t, Path());
        ChosenExport<char *(char *)> (*this)(text);
    }
    SetText(txtBuffer, t);
}

TAVIX_DIALOG(dlg_Strrev)
