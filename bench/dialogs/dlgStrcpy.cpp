// SPDX-License-Identifier: MIT
#include "dlgStrcpy.h"

#include "../Module1.h"
#include "Crossing.h"

#include <QLineEdit>

dlgStrcpy::dlgStrcpy(wndMain &main) : FunctionDialog(main, "dlgStrcpy", QStringLiteral("Copy one string to another"))
{
    txtSrc = AddLine("lblSrc", QStringLiteral("Source String:"), "txtSrc", Box::StringInput);
    txtDest = AddLine("lblDest", QStringLiteral("Destination String:"), "txtDest", Box::StringResult);
}

void dlgStrcpy::ClearFields()
{
    SetText(txtSrc, QString());
    SetText(txtDest, QString());
}

void dlgStrcpy::btnExecute_Click()
{
    const QString s = TextOf(txtSrc);
    QString d;
    {
        // Exactly the source with its terminator.
        Crossing dest = Crossing::Output(d, s.size() + 1), src = Crossing::Input(s);
        if (UseUnicode)
            Tavix::Wcscpy(dest, src);
        else
            Tavix::Strcpy(dest, src);
    }
    SetText(txtDest, std::move(d));
}

TAVIX_DIALOG(dlgStrcpy)
