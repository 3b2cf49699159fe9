// SPDX-License-Identifier: MIT
#include "dlgStrchr.h"

#include "../Dispatch.h"
#include "../Module1.h"
#include "SearchedString.h"

#include <QLineEdit>

dlgStrchr::dlgStrchr(wndMain &main)
    : FunctionDialog(main, "dlgStrchr",
                     QStringLiteral("Find a pointer to the @ occurrence of a given character in a string."))
{
    txtBuffer = AddLine("lblBuffer", QStringLiteral("String:"), "txtBuffer", Box::StringInput);
    txtTail = AddLine("lblTail", QStringLiteral("String Tail:"), "txtTail", Box::StringResult);
    txtChar = AddLine("lblChar", QStringLiteral("Character:"), "txtChar", Box::StringInput);
    Placeholders({{"first", "last"}});
}

void dlgStrchr::ClearFields()
{
    SetText(txtBuffer, QString());
    SetText(txtTail, QString());
    SetText(txtChar, QString());
}

void dlgStrchr::btnExecute_Click()
{
    const SearchedString buffer(TextOf(txtBuffer));
    int32_t code;
    if (ReadChar(code, txtChar))
        return;
    const void *found = nullptr;
    auto *narrow = Chosen<Tavix::Strchr_t>(*this);
    auto *wide = Chosen<Tavix::Wcschr_t>(*this);
    if (narrow && wide)
        found = UseUnicode ? static_cast<const void *>((*wide)(buffer, code)) : (*narrow)(buffer, code);
    buffer.Show(found, txtBuffer, txtTail, 1);
}

TAVIX_DIALOG(dlgStrchr)
