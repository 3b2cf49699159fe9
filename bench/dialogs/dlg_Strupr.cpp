#include "dlg_Strupr.h"

#include "../Module1.h"
#include "Crossing.h"

#include <QLineEdit>

dlg_Strupr::dlg_Strupr(wndMain &main)
    : FunctionDialog(main, "dlg_Strupr", QStringLiteral("Convert a string to @case."))
{
    txtBuffer = AddLine("lblBuffer", QStringLiteral("String:"), "txtBuffer", Box::StringInput);
    FunctionNames({{"_strupr", "_wcsupr"}, {"_strlwr", "_wcslwr"}});
    Placeholders({{"upper", "lower"}});
}

void dlg_Strupr::ClearFields() { SetText(txtBuffer, QString()); }

void dlg_Strupr::btnExecute_Click()
{
    QString t = TextOf(txtBuffer) + QChar(0);
    if (FunctionIndex == 1 || FunctionIndex == 2) {
        Crossing text(t);
        if (UseUnicode)
            FunctionIndex == 1 ? Tavix::_Wcsupr(text) : Tavix::_Wcslwr(text);
        else
            FunctionIndex == 1 ? Tavix::_Strupr(text) : Tavix::_Strlwr(text);
    }
    SetText(txtBuffer, t);
}

TAVIX_DIALOG(dlg_Strupr)
