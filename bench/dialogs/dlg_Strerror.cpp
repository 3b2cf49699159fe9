// SPDX-License-Identifier: MIT
#include "dlg_Strerror.h"

#include "../Module1.h"
#include "ErrorText.h"

#include <QLineEdit>

dlg_Strerror::dlg_Strerror(QWidget *owner)
    : FunctionDialog(owner, "dlg_Strerror",
                     QStringLiteral("Map a user message followed by an error message for the last error to a "
                                    "string.  Return a pointer to the string."))
{
    txtSrc = AddLine("lblError", QStringLiteral("User Message:"), "txtSrc", Box::StringInput);
    txtDest = AddLine("lblBuffer", QStringLiteral("Destination String:"), "txtDest", Box::StringResult);
}

void dlg_Strerror::btnExecute_Click()
{
    SetText(txtDest, TextFromPointer(PrefixedErrorText(TextOf(txtSrc), Path().pointers), false));
}

TAVIX_DIALOG(dlg_Strerror)
