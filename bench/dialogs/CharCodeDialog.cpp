// SPDX-License-Identifier: MIT
#include "CharCodeDialog.h"

#include "../Module1.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

void Move(QGridLayout *grid, QWidget *widget, int row, int column, int columnSpan)
{
    // takeAt hands the item over to the caller, so it is deleted here; the widget remains a child
    // of the dialog.
    delete grid->takeAt(grid->indexOf(widget));  // the layout item, not the widget
    grid->addWidget(widget, row, column, 1, columnSpan);
}

}  // namespace

void CharCodeDialog::AddCharCode(Box charKind)
{
    txtChar = AddLine("lblChar", QStringLiteral("ANSI Character:"), "txtChar", charKind);
    txtCode = AddLine("lblCode", QStringLiteral("ASCII code:"), "txtCode", Box::NumberInput, 1);
    // The second column starts at the top; move the code's label and box to
    // the rows of the character's.
    auto *grid = findChild<QGridLayout *>();
    // The character's label sits one row above its box: with txtChar in row 3, lblCode goes to row
    // 2 and txtCode to row 3, both in column 1.
    int row, column, rowSpan, columnSpan;
    grid->getItemPosition(grid->indexOf(txtChar), &row, &column, &rowSpan, &columnSpan);
    Move(grid, findChild<QLabel *>(QStringLiteral("lblCode")), row - 1, 1, 1);
    Move(grid, txtCode, row, 1, 1);
    // Connected once both boxes exist, because each handler uses the two of them.
    connect(txtChar, &QLineEdit::textChanged, this, &CharCodeDialog::txtChar_Change);
    connect(txtCode, &QLineEdit::textChanged, this, &CharCodeDialog::txtCode_Change);
}

void CharCodeDialog::SpanBothColumns()
{
    auto *grid = findChild<QGridLayout *>();
    // Collected first and moved afterwards: Move takes an item out and adds a new one, which would
    // shift the indexes under the loop.
    QList<std::pair<QWidget *, int>> wide;
    for (int i = 0; i < grid->count(); ++i) {
        int row, column, rowSpan, columnSpan;
        grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
        QWidget *widget = grid->itemAt(i)->widget();
        // The code's label and box are already in column 1, so the column test leaves them out.
        if (column == 0 && widget != txtChar && widget->objectName() != QLatin1String("lblChar"))
            wide.append({widget, row});
    }
    for (auto [widget, row] : wide)
        Move(grid, widget, row, 0, 2);
}

void CharCodeDialog::ClearCharCode()
{
    SetText(txtChar, QString());
    // textChanged is not emitted when the text stays the same, hence the direct call.
    txtChar_Change();
}

void CharCodeDialog::txtChar_Change() { SyncCodeFromChar(txtChar, txtCode); }

void CharCodeDialog::txtCode_Change() { SyncCharFromCode(txtCode, txtChar); }
