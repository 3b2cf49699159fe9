// SPDX-License-Identifier: MIT
#include "dlgStrcmp.h"

#include "../Module1.h"
#include "ChosenExport.h"
#include "Crossing.h"

#include <QLineEdit>

// Compares two typed strings; the base class supplies the boxes and the verdict, and Execute adds
// the call. Both crossings end before the result is shown.
dlgStrcmp::dlgStrcmp(QWidget *owner) : CompareDialog(owner, "dlgStrcmp", QStringLiteral("Compare two strings")) {}

void dlgStrcmp::btnExecute_Click()
{
    const ChosenExport<int32_t(const char *, const char *)> compare{*this};
    if (!compare)  // a name none of the rows has
        return;
    QString t1 = TextOf(txtBuf1) + QChar(0), t2 = TextOf(txtBuf2) + QChar(0);
    int32_t r;
    {
        Crossing s1(t1, Path()), s2(t2, Path());
        r = compare(s1, s2);
    }
    ShowVerdict(r);
}

TAVIX_DIALOG(dlgStrcmp)
