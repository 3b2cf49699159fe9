// SPDX-License-Identifier: MIT
#include "dlgStrcmp.h"

#include "../Dispatch.h"
#include "../Module1.h"
#include "Crossing.h"

#include <QLineEdit>

dlgStrcmp::dlgStrcmp(wndMain &main) : CompareDialog(main, "dlgStrcmp", QStringLiteral("Compare two strings")) {}

void dlgStrcmp::btnExecute_Click()
{
    auto *narrow = Chosen<Tavix::Strcmp_t>(*this);
    auto *wide = Chosen<Tavix::Wcscmp_t>(*this);
    if (!narrow || !wide)
        return;
    QString t1 = TextOf(txtBuf1) + QChar(0), t2 = TextOf(txtBuf2) + QChar(0);
    int32_t r;
    {
        Crossing s1(t1), s2(t2);
        r = UseUnicode ? (*wide)(s1, s2) : (*narrow)(s1, s2);
    }
    ShowVerdict(r);
}

TAVIX_DIALOG(dlgStrcmp)
