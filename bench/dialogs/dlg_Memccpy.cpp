// SPDX-License-Identifier: MIT
#include "dlg_Memccpy.h"

#include "../Module1.h"
#include "ByteBuffer.h"
#include "ChosenExport.h"

#include <QLineEdit>

dlg_Memccpy::dlg_Memccpy(QWidget *owner)
    : CopyBoxes(owner, "dlg_Memccpy",
                QStringLiteral("Copy the specified number of bytes from one buffer to another, up to and "
                               "including a given character.  Find a pointer to the next character in the "
                               "destination buffer."))
{
    txtSrc = AddLine("lblSrc", QStringLiteral("Source Buffer:"), "txtSrc", Box::StringInput);
    txtDest = AddLine("lblDest", QStringLiteral("Destination Buffer:"), "txtDest", Box::StringResult);
    AddCharCode(Box::StringInput);
    txtCount = AddLine("lblCount", QStringLiteral("Byte Count:"), "txtCount", Box::NumberInput);
    SpanBothColumns();
}

void dlg_Memccpy::ClearFields()
{
    SetText(txtSrc, Fillers(kSourceFiller));
    SetText(txtDest, Fillers(kDestFiller));
    ClearCharCode();
    SetText(txtCount, QString());
}

void dlg_Memccpy::btnExecute_Click()
{
    int32_t code, count;
    if (ReadCharCode(code, txtCode) || ReadCount(count, txtCount))
        return;
    ByteBuffer src(txtSrc, kSourceFiller);
    count = int32_t(qMin<qsizetype>(count, src.Length()));
    ByteBuffer dest(txtDest, kDestFiller);
    dest.Hold(count);
    auto *next = static_cast<char *>(ChosenExport<void *(void *, const void *, int32_t, uint32_t)>(*this)(
        dest.data(), src.data(), code, uint32_t(count)));
    dest.WriteBack(count);
    SetText(txtDest, dest.Text());
    if (next)
        SelectUnits(txtDest, txtDest->text(), next - dest.data(), 1, true);  // byte k is unit k
}

TAVIX_DIALOG(dlg_Memccpy)
