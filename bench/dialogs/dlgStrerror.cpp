// SPDX-License-Identifier: MIT
#include "dlgStrerror.h"

#include "../Module1.h"
#include "ChosenExport.h"

#include <tavix/errors.h>

#include <QComboBox>
#include <QLineEdit>

namespace {

// "name = number" for each named error number of the library, in its order.
QStringList ErrorItems()
{
    QStringList items;
// Expands once for each row of TAVIX_ERRORS. A row with an empty name turns into "", whose first
// character is the terminator, so it adds no item; a row with 1 and EPERM would give "EPERM = 1".
#define E(number, name, message) \
    if (*#name)                  \
        items << QStringLiteral(#name " = ") + Decimal(number);
    TAVIX_ERRORS(E)
#undef E
    return items;
}

}  // namespace

dlgStrerror::dlgStrerror(QWidget *owner)
    : FunctionDialog(owner, "dlgStrerror",
                     QStringLiteral("Map an error number to an error message string.  Return a pointer to the "
                                    "string."))
{
    txtBuffer = AddLine("lblBuffer", QStringLiteral("Error Message:"), "txtBuffer", Box::StringResult);
    cbxError = AddField("lblError", QStringLiteral("Error numbers:"), new QComboBox, "cbxError");
    cbxError->setEditable(false);
    cbxError->addItems(ErrorItems());
}

void dlgStrerror::ClearFields()
{
    SetText(txtBuffer, QString());
    // The list can't be typed into, so clearing goes back to its first entry.
    cbxError->setCurrentIndex(0);
}

void dlgStrerror::btnExecute_Click()
{
    int32_t n;
    if (ReadErrorNumber(n, cbxError))
        return;
    // The text is narrow, hence the false. It becomes a QString at once, because a later strerror
    // call may overwrite the library's buffer.
    SetText(txtBuffer, TextFromPointer(ChosenExport<char *(int32_t)>(*this)(n), false));
}

TAVIX_DIALOG(dlgStrerror)
