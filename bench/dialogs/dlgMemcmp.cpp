// SPDX-License-Identifier: MIT
#include "dlgMemcmp.h"

#include "../Module1.h"
#include "ByteBuffer.h"
#include "ChosenExport.h"
#include "CompareDialog.h"

#include <QLabel>
#include <QLineEdit>

#include <algorithm>

// Compares the leading bytes of two typed buffers through the chosen export. Execute reads the
// count, builds both buffers from their boxes, cuts the count to what they hold, and turns the
// export's result into text with the help of the two box labels. The constructor therefore keeps
// the labels as well as the boxes.
dlgMemcmp::dlgMemcmp(QWidget *owner)
    : FunctionDialog(owner, "dlgMemcmp", QStringLiteral("Compare the specified number of bytes of two buffers@"))
{
    Placeholders({{".", " regardless of case."}});  // case-blind is _memicmp alone
    txtBuf1 = AddLine("lblBuf1", QStringLiteral("1st Buffer:"), "txtBuf1", Box::StringInput);
    txtBuf2 = AddLine("lblBuf2", QStringLiteral("2nd Buffer:"), "txtBuf2", Box::StringInput);
    txtComp = AddLine("lblComp", QStringLiteral("Buffers compare as:"), "txtComp", Box::NumberResult);
    txtCount = AddLine("lblCount", QStringLiteral("Byte Count:"), "txtCount", Box::NumberInput);
    // The labels are looked up by the object names passed to AddLine above. Both spellings must
    // agree, as findChild gives null for a name it doesn't find.
    lblBuf1 = findChild<QLabel *>(QStringLiteral("lblBuf1"));
    lblBuf2 = findChild<QLabel *>(QStringLiteral("lblBuf2"));
}

void dlgMemcmp::ClearFields()
{
    SetText(txtBuf1, Fillers(kSourceFiller));
    SetText(txtBuf2, Fillers(kDestFiller));
    SetText(txtComp, QString());
    SetText(txtCount, QString());
}

void dlgMemcmp::btnExecute_Click()
{
    int32_t count;
    if (ReadCount(count, txtCount))
        return;
    ByteBuffer first(txtBuf1, kSourceFiller);
    ByteBuffer second(txtBuf2, kDestFiller);
    // The smallest of the three bounds the call, so it reads past the end of neither buffer: with
    // lengths 20 and 12, a count of 50 becomes 12.
    count = int32_t(std::min({qsizetype(count), first.Length(), second.Length()}));
    // 0 without a call for a name none of the rows has.
    const int32_t r = ChosenExport<int32_t(const void *, const void *, uint32_t)>(*this)(first.data(), second.data(),
                                                                                         uint32_t(count));
    SetText(txtComp, Verdict(r, lblBuf1, lblBuf2));
}

TAVIX_DIALOG(dlgMemcmp)
