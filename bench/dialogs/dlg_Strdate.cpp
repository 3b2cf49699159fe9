// SPDX-License-Identifier: MIT
#include "dlg_Strdate.h"

#include "../Dispatch.h"
#include "../Module1.h"
#include "Crossing.h"

#include <QLineEdit>

dlg_Strdate::dlg_Strdate(wndMain &main) : FunctionDialog(main, "dlg_Strdate", QStringLiteral("Copy the @ to a string."))
{
    txtBuffer = AddLine("lblBuffer", QStringLiteral("String:"), "txtBuffer", Box::StringResult);
    Placeholders({{"date", "time"}});
}

void dlg_Strdate::ClearFields() { SetText(txtBuffer, QString()); }

void dlg_Strdate::btnExecute_Click()
{
    QString t(9, QChar(0));  // eight characters and the terminator
    auto *narrow = Chosen<Tavix::_Strdate_t>(*this);
    auto *wide = Chosen<Tavix::_WStrdate_t>(*this);
    if (narrow && wide) {
        Crossing text(t);
        if (UseUnicode)
            (*wide)(text);
        else
            (*narrow)(text);
    }
    SetText(txtBuffer, t);
}

TAVIX_DIALOG(dlg_Strdate)
