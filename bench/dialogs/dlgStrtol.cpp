// SPDX-License-Identifier: MIT
#include "dlgStrtol.h"

#include "../Binding.h"
#include "../Module1.h"
#include "Conversion.h"
#include "SearchedString.h"

#include <QLineEdit>

dlgStrtol::dlgStrtol(wndMain &main)
    : FunctionDialog(main, "dlgStrtol",
                     QStringLiteral("Convert a string to long using a given base.  Find a pointer to the first "
                                    "non-convertable character in the string."))
{
    txtBuffer = AddLine("lblBuffer", QStringLiteral("String:"), "txtBuffer", Box::StringInput);
    txtTail = AddLine("lblTail", QStringLiteral("Invalid String Tail:"), "txtTail", Box::StringResult);
    txtResult = AddLine("lblResult", QStringLiteral("Result in Decimal System:"), "txtResult", Box::NumberResult);
    txtBase = AddLine("lblBase", QStringLiteral("Numerical System Base:"), "txtBase", Box::NumberInput);
}

void dlgStrtol::ClearFields()
{
    SetText(txtBuffer, QString());
    SetText(txtTail, QString());
    SetText(txtResult, QString());
    SetText(txtBase, QString());
}

void dlgStrtol::btnExecute_Click()
{
    const QString typed = TextOf(txtBuffer);
    const SearchedString buffer(typed);
    int32_t base;
    if (ReadBase(base, txtBase, typed + QChar(0)))
        return;
    SetMarker();
    EndCell end;
    const int32_t value =
        UseUnicode ? Tavix::Wcstol(buffer, &end.wide, base) : Tavix::Strtol(buffer, &end.narrow, base);
    SetText(txtResult, Decimal(value));
    ShowTail(end, typed, txtBuffer, txtTail);
    ReportError(this);
}

TAVIX_DIALOG(dlgStrtol)
