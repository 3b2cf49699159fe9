// SPDX-License-Identifier: MIT
#include "record/RecordWindow.h"

#include "Prompter.h"
#include "record/Record.h"

#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace {

QPointer<RecordWindow> theWindow;

}  // namespace

RecordWindow::RecordWindow()
    : QWidget(nullptr, Qt::Window), lbxEntries(new QListWidget), txtEntry(new QPlainTextEdit),
      btnCopy(new QPushButton(QStringLiteral("&Copy"))), btnSave(new QPushButton(QStringLiteral("&Save...")))
{
    setObjectName(QStringLiteral("RecordWindow"));
    setWindowTitle(QStringLiteral("Tavix Record"));
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_QuitOnClose, false);  // the main window alone ends the bench
    lbxEntries->setObjectName(QStringLiteral("lbxEntries"));
    lbxEntries->setAccessibleName(QStringLiteral("Entries"));
    txtEntry->setObjectName(QStringLiteral("txtEntry"));
    txtEntry->setAccessibleName(QStringLiteral("Entry"));
    txtEntry->setReadOnly(true);
    txtEntry->setLineWrapMode(QPlainTextEdit::NoWrap);
    btnCopy->setObjectName(QStringLiteral("btnCopy"));
    btnSave->setObjectName(QStringLiteral("btnSave"));

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnCopy);
    buttons->addWidget(btnSave);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lbxEntries, 2);
    layout->addWidget(txtEntry, 3);
    layout->addLayout(buttons);
    resize(720, 520);

    for (const Entry &entry : Record::Session().Entries())
        Add(entry);
    connect(&Record::Session(), &Record::Appended, this, &RecordWindow::Add);
    connect(&Record::Session(), &Record::Cleared, lbxEntries, &QListWidget::clear);
    connect(lbxEntries, &QListWidget::currentRowChanged, this, &RecordWindow::lbxEntries_CurrentRowChanged);
    connect(btnCopy, &QPushButton::clicked, this, &RecordWindow::btnCopy_Click);
    connect(btnSave, &QPushButton::clicked, this, &RecordWindow::btnSave_Click);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);
    lbxEntries->setCurrentRow(lbxEntries->count() - 1);
    btnCopy->setEnabled(lbxEntries->currentRow() >= 0);
}

RecordWindow *RecordWindow::Show()
{
    if (!theWindow)
        theWindow = new RecordWindow;
    theWindow->show();
    theWindow->raise();
    theWindow->activateWindow();
    return theWindow;
}

RecordWindow *RecordWindow::Open() { return theWindow; }

QKeySequence RecordWindow::Shortcut() { return QKeySequence(Qt::CTRL | Qt::Key_R); }

void RecordWindow::AddShortcut(QWidget *owner)
{
    auto *shortcut = new QShortcut(Shortcut(), owner);
    connect(shortcut, &QShortcut::activated, [] { Show(); });
}

// The newest entry stays in view and chosen, unless the user chose another.
void RecordWindow::Add(const Entry &entry)
{
    const bool followNewest = lbxEntries->currentRow() == lbxEntries->count() - 1;
    lbxEntries->addItem(entry.Summary());
    if (followNewest) {
        lbxEntries->setCurrentRow(lbxEntries->count() - 1);
        lbxEntries->scrollToBottom();
    }
}

void RecordWindow::lbxEntries_CurrentRowChanged(int row)
{
    const QList<Entry> &entries = Record::Session().Entries();
    txtEntry->setPlainText(row >= 0 && row < entries.size() ? entries[row].Details() : QString());
    btnCopy->setEnabled(row >= 0);
}

// The details as shown, then the entry's record line, so the copy can be
// read and also pasted into a record file.
void RecordWindow::btnCopy_Click()
{
    const int row = lbxEntries->currentRow();
    const QList<Entry> &entries = Record::Session().Entries();
    if (row < 0 || row >= entries.size())
        return;
    QGuiApplication::clipboard()->setText(entries[row].Details() + u'\n' + QString::fromUtf8(ToJsonLine(entries[row])) +
                                          u'\n');
}

void RecordWindow::btnSave_Click()
{
    const QString path =
        QFileDialog::getSaveFileName(this, QStringLiteral("Save Record"), QStringLiteral("record.jsonl"),
                                     QStringLiteral("Records (*.jsonl);;All files (*)"));
    if (!path.isEmpty())
        SaveTo(path);
}

bool RecordWindow::SaveTo(const QString &path)
{
    QString error;
    if (WriteRecord(path, Record::Session().Entries(), &error))
        return true;
    CurrentPrompter().Tell(this, QStringLiteral("Error"), QStringLiteral("The record cannot be saved: ") + error,
                           Prompter::Icon::Exclamation);
    return false;
}
