#include "dlg_Strdate.h"

#include "../Module1.h"
#include "Crossing.h"

#include <QLineEdit>

dlg_Strdate::dlg_Strdate(wndMain &main) : FunctionDialog(main, "dlg_Strdate", QStringLiteral("Copy the @ to a string."))
{
    txtBuffer = AddLine("lblBuffer", QStringLiteral("String:"), "txtBuffer", Box::StringResult);
    FunctionNames({{"_strdate", "_wstrdate"}, {"_strtime", "_wstrtime"}});
    Placeholders({{"date", "time"}});
}

void dlg_Strdate::ClearFields() { SetText(txtBuffer, QString()); }

void dlg_Strdate::btnExecute_Click()
{
    QString t(9, QChar(0));  // eight characters and the terminator
    if (FunctionIndex == 1 || FunctionIndex == 2) {
        Crossing text(t);
        if (UseUnicode)
            FunctionIndex == 1 ? Tavix::_WStrdate(text) : Tavix::_WStrtime(text);
        else
            FunctionIndex == 1 ? Tavix::_Strdate(text) : Tavix::_Strtime(text);
    }
    SetText(txtBuffer, t);
}

TAVIX_DIALOG(dlg_Strdate)
