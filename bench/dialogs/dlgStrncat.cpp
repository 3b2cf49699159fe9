// SPDX-License-Identifier: MIT
#include "dlgStrncat.h"

#include "../Module1.h"
#include "ChosenExport.h"
#include "Crossing.h"

#include <QLineEdit>

// Appends at most the given number of characters from the source box to the destination box.
// Execute reads the count before it sizes the destination, because the room needed depends on it.
dlgStrncat::dlgStrncat(QWidget *owner)
    : CopyBoxes(owner, "dlgStrncat",
                QStringLiteral("Append the specified number of characters from one string to another."))
{
    txtSrc = AddLine("lblSrc", QStringLiteral("Source String:"), "txtSrc", Box::StringInput);
    txtDest = AddLine("lblDest", QStringLiteral("Destination String:"), "txtDest", Box::StringInput);
    txtCount = AddLine("lblCount", QStringLiteral("Character Count:"), "txtCount", Box::NumberInput);
}

void dlgStrncat::btnExecute_Click()
{
    // The terminator stops the copy when the count exceeds the source. With "abcd" and a count of
    // 2, "ab" and a new terminator need 3 units.
    QString s = TextOf(txtSrc) + QChar(0);
    int32_t count;
    if (ReadCount(count, txtCount))
        return;
    // Room for count characters and the new terminator behind the text.
    QString d = TextOf(txtDest) + NulUnits(count + 1);
    {
        Crossing dest(d, Path()), src(s, Path());
        ChosenExport<char *(char *, const char *, uint32_t)> (*this)(dest, src, uint32_t(count));
    }
    SetText(txtDest, d);
}

TAVIX_DIALOG(dlgStrncat)
