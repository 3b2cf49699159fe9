// SPDX-License-Identifier: MIT
#include "dlgStrncpy.h"

#include "../Module1.h"
#include "ChosenExport.h"
#include "Crossing.h"

#include <QLineEdit>

dlgStrncpy::dlgStrncpy(QWidget *owner)
    : CopyBoxes(owner, "dlgStrncpy",
                QStringLiteral("Copy the specified number of characters from one string to another."))
{
    txtSrc = AddLine("lblSrc", QStringLiteral("Source String:"), "txtSrc", Box::StringInput);
    txtDest = AddLine("lblDest", QStringLiteral("Destination String:"), "txtDest", Box::StringInput);
    txtCount = AddLine("lblCount", QStringLiteral("Character Count:"), "txtCount", Box::NumberInput);
}

void dlgStrncpy::btnExecute_Click()
{
    QString s = TextOf(txtSrc) + QChar(0);
    int32_t count;
    if (ReadCount(count, txtCount))
        return;
    QString d = TextOf(txtDest) + QChar(0);
    // The export writes exactly count characters; its ANSI form may be
    // shorter than the text, so the room is counted in the units of the call.
    if (qsizetype size = UnitsOfCall(d, Wide()); size < count)
        d += NulUnits(count - size);
    {
        Crossing dest(d, Path()), src(s, Path());
        ChosenExport<char *(char *, const char *, uint32_t)> (*this)(dest, src, uint32_t(count));
    }
    SetText(txtDest, d);
}

TAVIX_DIALOG(dlgStrncpy)
