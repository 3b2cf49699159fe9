// SPDX-License-Identifier: MIT
#include "dlgMemset.h"

#include "../Module1.h"
#include "ByteBuffer.h"
#include "ChosenExport.h"

#include <QLineEdit>

// Fills the leading bytes of a buffer with one byte value. Execute reads the code and the count,
// rebuilds the buffer from its box, lets the export write into it, and puts the result back into
// the same box.
dlgMemset::dlgMemset(QWidget *owner)
    : CharCodeDialog(owner, "dlgMemset",
                     QStringLiteral("Set the specified number of bytes in a buffer to a given byte."))
{
    txtBuffer = AddLine("lblBuffer", QStringLiteral("Buffer:"), "txtBuffer", Box::StringResult);
    AddCharCode(Box::NumberInput);
    txtCount = AddLine("lblCount", QStringLiteral("Byte Count:"), "txtCount", Box::NumberInput);
    SpanBothColumns();
}

void dlgMemset::ClearFields()
{
    SetText(txtBuffer, Fillers(kSourceFiller));
    ClearCharCode();
    SetText(txtCount, QString());
}

// The buffer box is rebuilt from what it shows, so Executes build on each other.
void dlgMemset::btnExecute_Click()
{
    int32_t code, count;
    // A code that ReadCharCode turns down ends the click before the count is read.
    if (ReadCharCode(code, txtCode) || ReadCount(count, txtCount))
        return;
    ByteBuffer buffer(txtBuffer, kSourceFiller);
    buffer.Hold(count);
    // Makes a temporary from the dialog and calls it in one statement. The returned address is
    // dropped, since memset only hands back its first argument.
    ChosenExport<void *(void *, int32_t, uint32_t)> (*this)(buffer.data(), code, uint32_t(count));
    buffer.WriteBack(count);
    SetText(txtBuffer, buffer.Text());
}

TAVIX_DIALOG(dlgMemset)
