// SPDX-License-Identifier: MIT
#include "dlg_Strrev.h"

#include "../Module1.h"
#include "Crossing.h"

#include <QLineEdit>

dlg_Strrev::dlg_Strrev(wndMain &main) : FunctionDialog(main, "dlg_Strrev", QStringLiteral("Reverse a string."))
{
    txtBuffer = AddLine("lblBuffer", QStringLiteral("String:"), "txtBuffer", Box::StringInput);
}

void dlg_Strrev::ClearFields() { SetText(txtBuffer, QString()); }

void dlg_Strrev::btnExecute_Click()
{
    QString t = TextOf(txtBuffer) + QChar(0);
    {
        Crossing text(t);
        if (UseUnicode)
            Tavix::_Wcsrev(text);
        else
            Tavix::_Strrev(text);
    }
    SetText(txtBuffer, t);
}

TAVIX_DIALOG(dlg_Strrev)
