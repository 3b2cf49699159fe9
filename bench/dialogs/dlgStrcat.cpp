// SPDX-License-Identifier: MIT
#include "dlgStrcat.h"

#include "../Module1.h"
#include "ChosenExport.h"
#include "Crossing.h"

#include <QLineEdit>

// Appends the source box's text to the destination box's through the chosen export. Execute pads
// the destination string first, so the call can write behind its text.
dlgStrcat::dlgStrcat(QWidget *owner)
    : FunctionDialog(owner, "dlgStrcat", QStringLiteral("Append one string to another."))
{
    txtSrc = AddLine("lblSrc", QStringLiteral("Source String:"), "txtSrc", Box::StringInput);
    txtDest = AddLine("lblDest", QStringLiteral("Destination String:"), "txtDest", Box::StringInput);
}

void dlgStrcat::btnExecute_Click()
{
    // The terminator counts in s.size(), so a source of "ab" adds 3 units to the destination.
    QString s = TextOf(txtSrc) + QChar(0);
    // Room for the source and its terminator behind the destination's text.
    QString d = TextOf(txtDest) + NulUnits(s.size());
    {
        Crossing dest(d, Path()), src(s, Path());
        ChosenExport<char *(char *, const char *)> (*this)(dest, src);
    }
    SetText(txtDest, d);
}

TAVIX_DIALOG(dlgStrcat)
