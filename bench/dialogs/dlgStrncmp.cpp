// SPDX-License-Identifier: MIT
#include "dlgStrncmp.h"

#include "../Module1.h"
#include "ChosenExport.h"
#include "Crossing.h"

#include <QLineEdit>

dlgStrncmp::dlgStrncmp(QWidget *owner)
    : CompareDialog(owner, "dlgStrncmp", QStringLiteral("Compare the specified number of characters in two strings"))
{
    txtCount = AddLine("lblCount", QStringLiteral("Character Count:"), "txtCount", Box::NumberInput);
}

void dlgStrncmp::btnExecute_Click()
{
    const ChosenExport<int32_t(const char *, const char *, uint32_t)> compare{*this};
    QString t1 = TextOf(txtBuf1) + QChar(0), t2 = TextOf(txtBuf2) + QChar(0);
    int32_t n;
    if (ReadCount(n, txtCount) || !compare)  // no call for a name none of the rows has
        return;
    int32_t r;
    {
        Crossing s1(t1, Path()), s2(t2, Path());
        r = compare(s1, s2, uint32_t(n));
    }
    ShowVerdict(r);
}

TAVIX_DIALOG(dlgStrncmp)
