// SPDX-License-Identifier: MIT
#include "dlg_Strupr.h"

#include "../Module1.h"
#include "ChosenExport.h"
#include "Crossing.h"

#include <QLineEdit>

dlg_Strupr::dlg_Strupr(QWidget *owner)
    : FunctionDialog(owner, "dlg_Strupr", QStringLiteral("Convert a string to @case."))
{
    txtBuffer = AddLine("lblBuffer", QStringLiteral("String:"), "txtBuffer", Box::StringInput);
    Placeholders({{"upper", "lower"}});
}

void dlg_Strupr::btnExecute_Click()
{
    QString t = TextOf(txtBuffer) + QChar(0);
    // For a name none of the rows has, nothing is called and the text shows as prepared.
    if (const ChosenExport<char *(char *)> convert{*this}) {
        Crossing text(t, Path());
        convert(text);
    }
    SetText(txtBuffer, t);
}

TAVIX_DIALOG(dlg_Strupr)
