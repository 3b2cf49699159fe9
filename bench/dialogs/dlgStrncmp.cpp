// SPDX-License-Identifier: MIT
#include "dlgStrncmp.h"

#include "../Dispatch.h"
#include "../Module1.h"
#include "Crossing.h"

#include <QLineEdit>

dlgStrncmp::dlgStrncmp(wndMain &main)
    : CompareDialog(main, "dlgStrncmp", QStringLiteral("Compare the specified number of characters in two strings"))
{
    txtCount = AddLine("lblCount", QStringLiteral("Character Count:"), "txtCount", Box::NumberInput);
}

void dlgStrncmp::ClearFields()
{
    CompareDialog::ClearFields();
    SetText(txtCount, QString());
}

void dlgStrncmp::btnExecute_Click()
{
    auto *narrow = Chosen<Tavix::Strncmp_t>(*this);
    auto *wide = Chosen<Tavix::Wcsncmp_t>(*this);
    QString t1 = TextOf(txtBuf1) + QChar(0), t2 = TextOf(txtBuf2) + QChar(0);
    int32_t n;
    if (ReadCount(n, txtCount) || !narrow || !wide)
        return;
    int32_t r;
    {
        Crossing s1(t1), s2(t2);
        r = UseUnicode ? (*wide)(s1, s2, uint32_t(n)) : (*narrow)(s1, s2, uint32_t(n));
    }
    ShowVerdict(r);
}

TAVIX_DIALOG(dlgStrncmp)
