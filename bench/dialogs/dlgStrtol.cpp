// SPDX-License-Identifier: MIT
#include "dlgStrtol.h"

#include "../Module1.h"
#include "ChosenExport.h"
#include "Conversion.h"
#include "SearchedString.h"

#include <QLineEdit>

dlgStrtol::dlgStrtol(QWidget *owner)
    : FunctionDialog(owner, "dlgStrtol",
                     QStringLiteral("Convert a string to long using a given base.  Find a pointer to the first "
                                    "non-convertable character in the string."))
{
    txtBuffer = AddLine("lblBuffer", QStringLiteral("String:"), "txtBuffer", Box::StringInput);
    txtTail = AddLine("lblTail", QStringLiteral("Invalid String Tail:"), "txtTail", Box::StringResult);
    txtResult = AddLine("lblResult", QStringLiteral("Result in Decimal System:"), "txtResult", Box::NumberResult);
    txtBase = AddLine("lblBase", QStringLiteral("Numerical System Base:"), "txtBase", Box::NumberInput);
}

void dlgStrtol::btnExecute_Click()
{
    const QString typed = TextOf(txtBuffer);
    const SearchedString buffer(typed, Wide());
    int32_t base;
    if (ReadBase(base, txtBase, typed + QChar(0)))
        return;
    SetMarker();
    EndCell end;
    const int32_t value = ChosenExport<int32_t(const char *, char **, int32_t)>(*this)(buffer, end, base);
    SetText(txtResult, Decimal(value));
    ShowTail(end, typed, Wide(), txtBuffer, txtTail);
    ReportError(this);
}

TAVIX_DIALOG(dlgStrtol)
