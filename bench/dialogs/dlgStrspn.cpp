// SPDX-License-Identifier: MIT
#include "dlgStrspn.h"

#include "../Module1.h"
#include "ChosenExport.h"
#include "Crossing.h"

#include <QLineEdit>

dlgStrspn::dlgStrspn(QWidget *owner)
    : FunctionDialog(owner, "dlgStrspn",
                     QStringLiteral("Find a position of the first occurrence of a character @from a given "
                                    "character set in a string."))
{
    txtBuffer = AddLine("lblBuffer", QStringLiteral("String:"), "txtBuffer", Box::StringInput);
    txtCharSet = AddLine("lblCharSet", QStringLiteral("Character Set:"), "txtCharSet", Box::StringInput);
    txtCharPos = AddLine("lblCharPos", QStringLiteral("Character at Position:"), "txtCharPos", Box::NumberResult);
    Placeholders({{"not ", ""}});
}

void dlgStrspn::btnExecute_Click()
{
    const QString typed = TextOf(txtBuffer);
    QString buffer = typed + QChar(0);
    QString set = TextOf(txtCharSet) + QChar(0);
    int32_t span = -1;  // without a call for a name none of the rows has
    if (const ChosenExport<uint32_t(const char *, const char *)> measure{*this}) {
        Crossing string(buffer, Path()), characters(set, Path());
        span = int32_t(measure(string, characters));
    }
    // The count and the length in the units of the call: a character outside
    // the code page may be one byte of the ANSI form but two units typed.
    if (span < 0 || span >= UnitsOfCall(typed, Wide())) {  // no character stops the span
        SetText(txtCharPos, QStringLiteral("???"));
        return;
    }
    SetText(txtCharPos, Decimal(span + 1));
    SelectUnits(txtBuffer, typed, span, 1, Wide());
}

TAVIX_DIALOG(dlgStrspn)
