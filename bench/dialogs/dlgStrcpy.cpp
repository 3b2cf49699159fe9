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
    QString s = TextOf(txtSrc) + QChar(0);
    QString d(s.size(), QChar(0));  // exactly the source with its terminator
    {
        Crossing dest(d), src(s);
        if (UseUnicode)
            Tavix::Wcscpy(dest, src);
        else
            Tavix::Strcpy(dest, src);
    }
    SetText(txtDest, d);
}

TAVIX_DIALOG(dlgStrcpy)
