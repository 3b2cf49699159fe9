// SPDX-License-Identifier: MIT
#include "dlgStrcat.h"

#include "../Module1.h"
#include "Crossing.h"

#include <QLineEdit>

dlgStrcat::dlgStrcat(wndMain &main) : FunctionDialog(main, "dlgStrcat", QStringLiteral("Append one string to another."))
{
    txtSrc = AddLine("lblSrc", QStringLiteral("Source String:"), "txtSrc", Box::StringInput);
    txtDest = AddLine("lblDest", QStringLiteral("Destination String:"), "txtDest", Box::StringInput);
}

void dlgStrcat::ClearFields()
{
    SetText(txtSrc, QString());
    SetText(txtDest, QString());
}

void dlgStrcat::btnExecute_Click()
{
    QString s = TextOf(txtSrc) + QChar(0);
    // Room for the source and its terminator behind the destination's text.
    QString d = TextOf(txtDest) + NulUnits(s.size());
    {
        Crossing dest(d), src(s);
        if (UseUnicode)
            Tavix::Wcscat(dest, src);
        else
            Tavix::Strcat(dest, src);
    }
    SetText(txtDest, d);
}

TAVIX_DIALOG(dlgStrcat)
