// SPDX-License-Identifier: MIT
#include "CompareDialog.h"

#include "../Module1.h"

#include <QLabel>
#include <QLineEdit>

CompareDialog::CompareDialog(QWidget *owner, const char *name, const QString &lead)
    : FunctionDialog(owner, name, lead + QStringLiteral("@@"))
{
    const QString locale = QStringLiteral(" using locale-specific lexicographic order.");
    const QString blind = QStringLiteral(" regardless of case");
    // Each list fills one "@@" mark, with one entry per FunctionIndex from 1 on: index 3 gives "
    // regardless of case" and then ".", index 4 gives both phrases.
    Placeholders({{"", "", blind, blind}, {".", locale, ".", locale}});
    txtBuf1 = AddLine("lblBuf1", QStringLiteral("1st String:"), "txtBuf1", Box::StringInput);
    txtBuf2 = AddLine("lblBuf2", QStringLiteral("2nd String:"), "txtBuf2", Box::StringInput);
    txtComp = AddLine("lblComp", QStringLiteral("Strings compare as:"), "txtComp", Box::NumberResult);
}

void CompareDialog::ShowVerdict(int32_t r)
{
    // The labels are found by the object names given to AddLine in the constructor, so the names
    // must match.
    SetText(txtComp,
            Verdict(r, findChild<QLabel *>(QStringLiteral("lblBuf1")), findChild<QLabel *>(QStringLiteral("lblBuf2"))));
}

QString Verdict(int32_t r, const QLabel *first, const QLabel *second)
{
    QString one = TextOf(first), two = TextOf(second);
    CutAtFirst(one, QStringLiteral(":"));
    CutAtFirst(two, QStringLiteral(":"));
    // Only the sign counts, not the size: -5 with the labels "1st String:" and "2nd String:" gives
    // "1st String < 2nd String".
    const QString op = r < 0 ? QStringLiteral(" < ") : r > 0 ? QStringLiteral(" > ") : QStringLiteral(" = ");
    return one + op + two;
}
