// SPDX-License-Identifier: MIT
#include "dlgStrlen.h"

#include "../Module1.h"
#include "ChosenExport.h"
#include "Crossing.h"

#include <QLineEdit>

// Counts the characters of the typed string through the chosen export. Execute hands the text over
// as input only, keeps the count past the end of the crossing, and shows it as a decimal number.
dlgStrlen::dlgStrlen(QWidget *owner)
    : FunctionDialog(owner, "dlgStrlen", QStringLiteral("Find the length of a string."))
{
    txtBuffer = AddLine("lblBuffer", QStringLiteral("String:"), "txtBuffer", Box::StringInput);
    txtCount = AddLine("lblCount", QStringLiteral("Number of Characters:"), "txtCount", Box::NumberResult);
}

void dlgStrlen::btnExecute_Click()
{
    uint32_t n;
    {
        Crossing text = Crossing::Input(TextOf(txtBuffer), Path());
        n = ChosenExport<uint32_t(const char *)>(*this)(text);
    }
    SetText(txtCount, Decimal(int32_t(n)));
}

TAVIX_DIALOG(dlgStrlen)
