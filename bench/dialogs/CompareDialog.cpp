#include "CompareDialog.h"

#include "../Module1.h"

#include <QLabel>
#include <QLineEdit>

CompareDialog::CompareDialog(wndMain &main, const char *name, const QString &info) : FunctionDialog(main, name, info)
{
    txtBuf1 = AddLine("lblBuf1", QStringLiteral("1st String:"), "txtBuf1", Box::StringInput);
    txtBuf2 = AddLine("lblBuf2", QStringLiteral("2nd String:"), "txtBuf2", Box::StringInput);
    txtComp = AddLine("lblComp", QStringLiteral("Strings compare as:"), "txtComp", Box::NumberResult);
}

void CompareDialog::ClearFields()
{
    SetText(txtBuf1, QString());
    SetText(txtBuf2, QString());
    SetText(txtComp, QString());
}

void CompareDialog::LoadSteps()
{
    const QStringList pieces = lblInfo->text().split(u'@');
    if (pieces.size() != 3)
        return;
    QString info = pieces[0];
    if (FunctionIndex == 3 || FunctionIndex == 4)
        info += pieces[1];
    if (FunctionIndex == 2 || FunctionIndex == 4)
        info += pieces[2];
    else if (FunctionIndex == 1 || FunctionIndex == 3)
        info += u'.';
    lblInfo->setText(info);
}

void CompareDialog::ShowVerdict(int32_t r)
{
    QString first = TextOf(findChild<QLabel *>(QStringLiteral("lblBuf1")));
    QString second = TextOf(findChild<QLabel *>(QStringLiteral("lblBuf2")));
    CutAtFirst(first, QStringLiteral(":"));
    CutAtFirst(second, QStringLiteral(":"));
    const QString op = r < 0 ? QStringLiteral(" < ") : r > 0 ? QStringLiteral(" > ") : QStringLiteral(" = ");
    SetText(txtComp, first + op + second);
}
