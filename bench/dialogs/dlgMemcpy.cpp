// SPDX-License-Identifier: MIT
#include "dlgMemcpy.h"

#include "../Module1.h"
#include "ByteBuffer.h"
#include "ChosenExport.h"

#include <QLabel>
#include <QLineEdit>

// Copies bytes from the source box's buffer to the destination box's through one of two call
// signatures. Execute cuts the count to the source, prepares the destination for it, makes the
// call that fits the chosen name, and shows the destination again.
dlgMemcpy::dlgMemcpy(QWidget *owner)
    : CopyBoxes(owner, "dlgMemcpy", QStringLiteral("Copy the specified number of bytes from one buffer to another.@"))
{
    Placeholders(
        {{"", "  Source and destination buffers may overlap.", "  Swaps each pair of adjacent bytes in the process."}});
    txtSrc = AddLine("lblSrc", QStringLiteral("Source Buffer:"), "txtSrc", Box::StringInput);
    txtDest = AddLine("lblDest", QStringLiteral("Destination Buffer:"), "txtDest", Box::StringResult);
    txtCount = AddLine("lblCount", QStringLiteral("Byte Count:"), "txtCount", Box::NumberInput);
}

void dlgMemcpy::ClearFields()
{
    SetText(txtSrc, Fillers(kSourceFiller));
    SetText(txtDest, Fillers(kDestFiller));
    SetText(txtCount, QString());
}

void dlgMemcpy::btnExecute_Click()
{
    int32_t count;
    if (ReadCount(count, txtCount))
        return;
    ByteBuffer src(txtSrc, kSourceFiller);
    count = int32_t(qMin<qsizetype>(count, src.Length()));
    ByteBuffer dest(txtDest, kDestFiller);
    // Must come before data() is taken, so the call gets the address of the buffer as Hold leaves
    // it.
    dest.Hold(count);
    // The two signatures differ in argument order: _swab takes the source first. It also works on
    // pairs, so its count is rounded down to even, and the new value carries on to WriteBack: 7
    // becomes 6.
    if (const ChosenExport<void *(void *, const void *, uint32_t)> copy{*this})  // memcpy and memmove
        copy(dest.data(), src.data(), uint32_t(count));
    else if (const ChosenExport<void(const void *, void *, int32_t)> swab{*this})
        swab(src.data(), dest.data(), count &= ~1);
    dest.WriteBack(count);
    SetText(txtDest, dest.Text());
}

TAVIX_DIALOG(dlgMemcpy)
