// SPDX-License-Identifier: MIT
#include "dlgStrspn.h"

#include "../Dispatch.h"
#include "../Module1.h"
#include "Crossing.h"

#include <QLineEdit>

dlgStrspn::dlgStrspn(wndMain &main)
    : FunctionDialog(main, "dlgStrspn",
                     QStringLiteral("Find a position of the first occurrence of a character @from a given "
                                    "character set in a string."))
{
    txtBuffer = AddLine("lblBuffer", QStringLiteral("String:"), "txtBuffer", Box::StringInput);
    txtCharSet = AddLine("lblCharSet", QStringLiteral("Character Set:"), "txtCharSet", Box::StringInput);
    txtCharPos = AddLine("lblCharPos", QStringLiteral("Character at Position:"), "txtCharPos", Box::NumberResult);
    Placeholders({{"not ", ""}});
}

void dlgStrspn::ClearFields()
{
    SetText(txtBuffer, QString());
    SetText(txtCharSet, QString());
    SetText(txtCharPos, QString());
}

void dlgStrspn::btnExecute_Click()
{
    const QString typed = TextOf(txtBuffer);
    QString buffer = typed + QChar(0);
    QString set = TextOf(txtCharSet) + QChar(0);
    int32_t span = -1;
    auto *narrow = Chosen<Tavix::Strspn_t>(*this);
    auto *wide = Chosen<Tavix::Wcsspn_t>(*this);
    if (narrow && wide) {
        Crossing string(buffer), characters(set);
        span = int32_t(UseUnicode ? (*wide)(string, characters) : (*narrow)(string, characters));
    }
    // The count and the length in the units of the call: a character outside
    // the code page may be one byte of the ANSI form but two units typed.
    if (span < 0 || span >= UnitsOfCall(typed)) {  // no character stops the span
        SetText(txtCharPos, QStringLiteral("???"));
        return;
    }
    SetText(txtCharPos, Decimal(span + 1));
    SelectUnits(txtBuffer, typed, span, 1, UseUnicode);
}

TAVIX_DIALOG(dlgStrspn)
