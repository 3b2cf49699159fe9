// SPDX-License-Identifier: MIT
#include "dlg_Strupr.h"

#include "../Dispatch.h"
#include "../Module1.h"
#include "Crossing.h"

#include <QLineEdit>

dlg_Strupr::dlg_Strupr(wndMain &main) : FunctionDialog(main, "dlg_Strupr", QStringLiteral("Convert a string to @case."))
{
    txtBuffer = AddLine("lblBuffer", QStringLiteral("String:"), "txtBuffer", Box::StringInput);
    Placeholders({{"upper", "lower"}});
}

void dlg_Strupr::ClearFields() { SetText(txtBuffer, QString()); }

void dlg_Strupr::btnExecute_Click()
{
    QString t = TextOf(txtBuffer) + QChar(0);
    auto *narrow = Chosen<Tavix::_Strupr_t>(*this);
    auto *wide = Chosen<Tavix::_Wcsupr_t>(*this);
    if (narrow && wide) {
        Crossing text(t);
        if (UseUnicode)
            (*wide)(text);
        else
            (*narrow)(text);
    }
    SetText(txtBuffer, t);
}

TAVIX_DIALOG(dlg_Strupr)
