// SPDX-License-Identifier: MIT
#include "dlgStrcpy.h"

#include "../Module1.h"
#include "ChosenExport.h"
#include "Crossing.h"

#include <QLineEdit>

// Copies the source box's text to the destination box through an output string made for the call.
// The old destination text is not used.
dlgStrcpy::dlgStrcpy(QWidget *owner) : FunctionDialog(owner, "dlgStrcpy", QStringLiteral("Copy one string to another"))
{
    txtSrc = AddLine("lblSrc", QStringLiteral("Source String:"), "txtSrc", Box::StringInput);
    txtDest = AddLine("lblDest", QStringLiteral("Destination String:"), "txtDest", Box::StringResult);
}

void dlgStrcpy::btnExecute_Click()
{
    const QString s = TextOf(txtSrc);
    // Starts empty and gets its room from the output crossing: a source of "abc" asks for 4 units.
    QString d;
    {
        // Exactly the source with its terminator.
        Crossing dest = Crossing::Output(d, s.size() + 1, Path()), src = Crossing::Input(s, Path());
        ChosenExport<char *(char *, const char *)> (*this)(dest, src);
    }
    SetText(txtDest, std::move(d));
}

TAVIX_DIALOG(dlgStrcpy)
