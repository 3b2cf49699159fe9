// SPDX-License-Identifier: MIT
#include "dlg_Strdate.h"

#include "../Module1.h"
#include "ChosenExport.h"
#include "Crossing.h"

#include <QLineEdit>

dlg_Strdate::dlg_Strdate(QWidget *owner)
    : FunctionDialog(owner, "dlg_Strdate", QStringLiteral("Copy the @ to a string."))
{
    txtBuffer = AddLine("lblBuffer", QStringLiteral("String:"), "txtBuffer", Box::StringResult);
    Placeholders({{"date", "time"}});
}

void dlg_Strdate::btnExecute_Click()
{
    QString t(9, QChar(0));  // eight characters and the terminator
    // For a name none of the rows has, nothing is called and the text shows as prepared.
    if (const ChosenExport<char *(char *)> write{*this}) {
        Crossing text(t, Path());
        write(text);
    }
    SetText(txtBuffer, t);
}

TAVIX_DIALOG(dlg_Strdate)
