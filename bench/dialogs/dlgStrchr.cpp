// SPDX-License-Identifier: MIT
#include "dlgStrchr.h"

#include "../Module1.h"
#include "ChosenExport.h"
#include "SearchedString.h"

#include <QLineEdit>

// Searches the typed string for one character and shows the tail from the hit. Execute stops
// before the call if the character box can't be read.
dlgStrchr::dlgStrchr(QWidget *owner)
    : FunctionDialog(owner, "dlgStrchr",
                     QStringLiteral("Find a pointer to the @ occurrence of a given character in a string."))
{
    txtBuffer = AddLine("lblBuffer", QStringLiteral("String:"), "txtBuffer", Box::StringInput);
    txtTail = AddLine("lblTail", QStringLiteral("String Tail:"), "txtTail", Box::StringResult);
    txtChar = AddLine("lblChar", QStringLiteral("Character:"), "txtChar", Box::StringInput);
    Placeholders({{"first", "last"}});
}

void dlgStrchr::btnExecute_Click()
{
    const SearchedString buffer(TextOf(txtBuffer), Wide());
    int32_t code;
    if (ReadChar(code, txtChar))
        return;
    // 0 without a call for a name none of the rows has.
    const void *found = ChosenExport<char *(const char *, int32_t)>(*this)(buffer, code);
    // The found address points into buffer, which must therefore outlive this call. The 1 selects
    // a single unit of the call.
    buffer.Show(found, txtBuffer, txtTail, 1);
}

TAVIX_DIALOG(dlgStrchr)
