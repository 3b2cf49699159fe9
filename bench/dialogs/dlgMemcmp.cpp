#include "dlgMemcmp.h"

#include "../Dispatch.h"
#include "../Module1.h"
#include "ByteBuffer.h"

#include <QLabel>
#include <QLineEdit>

#include <algorithm>

dlgMemcmp::dlgMemcmp(wndMain &main)
    : FunctionDialog(main, "dlgMemcmp",
                     QStringLiteral("Compare the specified number of bytes of two buffers@ regardless of case."))
{
    txtBuf1 = AddLine("lblBuf1", QStringLiteral("1st Buffer:"), "txtBuf1", Box::StringInput);
    txtBuf2 = AddLine("lblBuf2", QStringLiteral("2nd Buffer:"), "txtBuf2", Box::StringInput);
    txtComp = AddLine("lblComp", QStringLiteral("Buffers compare as:"), "txtComp", Box::NumberResult);
    txtCount = AddLine("lblCount", QStringLiteral("Byte Count:"), "txtCount", Box::NumberInput);
    lblBuf1 = findChild<QLabel *>(QStringLiteral("lblBuf1"));
    lblBuf2 = findChild<QLabel *>(QStringLiteral("lblBuf2"));
}

// "regardless of case" belongs to _memicmp alone.
void dlgMemcmp::LoadSteps()
{
    const QString designed = lblInfo->text();
    QString before = designed;
    CutAtFirst(before, QStringLiteral("@"));
    if (FunctionIndex == 1)
        lblInfo->setText(before + u'.');
    else if (FunctionIndex == 2)
        lblInfo->setText(before + designed.mid(before.size() + 1));
    else
        lblInfo->setText(before);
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
    count = int32_t(std::min({qsizetype(count), first.Length(), second.Length()}));
    int32_t r = 0;
    if (auto *compare = Chosen<Tavix::Memcmp_t>(*this))
        r = (*compare)(first.data(), second.data(), uint32_t(count));
    QString verdict = lblBuf1->text();
    CutAtFirst(verdict, QStringLiteral(":"));
    verdict += (r < 0 ? QStringLiteral(" < ") : r == 0 ? QStringLiteral(" = ") : QStringLiteral(" > ")) + lblBuf2->text();
    CutAtFirst(verdict, QStringLiteral(":"));
    SetText(txtComp, verdict);
}

TAVIX_DIALOG(dlgMemcmp)
