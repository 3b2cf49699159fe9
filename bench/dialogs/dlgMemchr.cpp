// SPDX-License-Identifier: MIT
#include "dlgMemchr.h"

#include "../Module1.h"
#include "ByteBuffer.h"
#include "ChosenExport.h"

#include <QLineEdit>

dlgMemchr::dlgMemchr(QWidget *owner)
    : CharCodeDialog(owner, "dlgMemchr",
                     QStringLiteral("Find a pointer to the first occurrence, within the specified number of bytes, "
                                    "of a given byte in a buffer."))
{
    txtBuffer = AddLine("lblBuffer", QStringLiteral("Buffer:"), "txtBuffer", Box::StringInput);
    txtTail = AddLine("lblTail", QStringLiteral("Buffer Tail:"), "txtTail", Box::StringResult);
    AddCharCode(Box::StringInput);
    txtCount = AddLine("lblCount", QStringLiteral("Byte Count:"), "txtCount", Box::NumberInput);
    SpanBothColumns();
}

void dlgMemchr::ClearFields()
{
    SetText(txtBuffer, Fillers(kSourceFiller));
    SetText(txtTail, Fillers(kDestFiller));
    ClearCharCode();
    SetText(txtCount, QString());
}

// The tail runs from the found byte to the end of the filled buffer; it is
// fetched through the library, never read from the returned address here.
void dlgMemchr::btnExecute_Click()
{
    int32_t code, count;
    if (ReadCharCode(code, txtCode) || ReadCount(count, txtCount))
        return;
    ByteBuffer buffer(txtBuffer, kSourceFiller);
    count = int32_t(qMin<qsizetype>(count, buffer.Length()));
    const void *found =
        ChosenExport<void *(const void *, int32_t, uint32_t)>(*this)(buffer.data(), code, uint32_t(count));
    QString tail = QStringLiteral("(null)");
    if (found) {
        tail = buffer.TailFrom(found);
        const qsizetype offset = static_cast<const char *>(found) - buffer.data();
        SelectUnits(txtBuffer, txtBuffer->text(), offset, 1, true);  // byte k is unit k
    }
    SetText(txtTail, tail);
}

TAVIX_DIALOG(dlgMemchr)
