// SPDX-License-Identifier: MIT
#include "dlgStrlen.h"

#include "../Binding.h"
#include "../Module1.h"
#include "Crossing.h"

#include <QLineEdit>

dlgStrlen::dlgStrlen(wndMain &main) : FunctionDialog(main, "dlgStrlen", QStringLiteral("Find the length of a string."))
{
    txtBuffer = AddLine("lblBuffer", QStringLiteral("String:"), "txtBuffer", Box::StringInput);
    txtCount = AddLine("lblCount", QStringLiteral("Number of Characters:"), "txtCount", Box::NumberResult);
}

void dlgStrlen::ClearFields()
{
    SetText(txtBuffer, QString());
    SetText(txtCount, QString());
}

void dlgStrlen::btnExecute_Click()
{
    uint32_t n;
    {
        Crossing text = Crossing::Input(TextOf(txtBuffer));
        n = UseUnicode ? Tavix::Wcslen(text) : Tavix::Strlen(text);
    }
    SetText(txtCount, Decimal(int32_t(n)));
}

TAVIX_DIALOG(dlgStrlen)
