// SPDX-License-Identifier: MIT
#include "record/RecordWindow.h"

#include "Module1.h"
#include "Prompter.h"
#include "record/Record.h"

#include <QAbstractListModel>
#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QListView>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Becomes null by itself when the window is deleted, which closing does (WA_DeleteOnClose). Open
// then gives null, and the next Show makes a new window.
QPointer<RecordWindow> theWindow;

// The session's entries as a list, a line each, made when the view asks:
// a new entry inserts one row, and nothing else is laid out again.
class EntryList final : public QAbstractListModel {
public:
    explicit EntryList(QObject *parent) : QAbstractListModel(parent)
    {
        Record &record = Record::Session();
        // The model reads the session's list directly, so the view must be told before the entry
        // goes in and again after it: Appending opens the insertion, Appended ends it. Both must
        // come as a pair for each entry.
        connect(&record, &Record::Appending, this, [this](qsizetype row) { beginInsertRows({}, int(row), int(row)); });
        connect(&record, &Record::Appended, this, [this] { endInsertRows(); });
        // Nothing is kept here that needs clearing. The reset makes the view ask for its rows
        // again, and its modelReset signal also refreshes the window's entry text.
        connect(&record, &Record::Cleared, this, [this] {
            beginResetModel();
            endResetModel();
        });
    }
    int rowCount(const QModelIndex &parent) const override
    {
        // A flat list: only the invisible root has rows, an entry has none below it.
        return parent.isValid() ? 0 : int(Record::Session().Entries().size());
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role != Qt::DisplayRole || !index.isValid())
            return {};
        return Record::Session().Entries().at(index.row()).Summary();
    }
};

}  // namespace

RecordWindow::RecordWindow()
    : QMainWindow(nullptr), lbxEntries(new QListView), txtEntry(new QPlainTextEdit),
      btnCopy(new QPushButton(QStringLiteral("&Copy"))), btnSave(new QPushButton(QStringLiteral("&Save...")))
{
    setObjectName(QStringLiteral("RecordWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_QuitOnClose, false);  // the main window alone ends the bench
    lbxEntries->setObjectName(QStringLiteral("lbxEntries"));
    lbxEntries->setAccessibleName(QStringLiteral("Entries"));
    lbxEntries->setModel(new EntryList(lbxEntries));
    lbxEntries->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lbxEntries->setUniformItemSizes(true);  // no line is measured to lay out the list
    lbxEntries->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The filter sees a key before the list does, which would otherwise answer the copy keys
    // itself.
    lbxEntries->installEventFilter(this);
    txtEntry->setObjectName(QStringLiteral("txtEntry"));
    txtEntry->setAccessibleName(QStringLiteral("Entry"));
    txtEntry->setReadOnly(true);
    txtEntry->setLineWrapMode(QPlainTextEdit::NoWrap);
    btnCopy->setObjectName(QStringLiteral("btnCopy"));
    btnSave->setObjectName(QStringLiteral("btnSave"));

    // Connected after setModel, so the view has already taken the new row in when Appended makes
    // it current.
    connect(lbxEntries->model(), &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex &, int first) { Appended(first); });
    // setModel creates the selection model, so this and the next connection must come after it.
    connect(lbxEntries->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &RecordWindow::lbxEntries_CurrentChanged);
    connect(lbxEntries->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &RecordWindow::lbxEntries_SelectionChanged);
    // A reset drops the current row without a currentChanged signal, so without this the text of a
    // cleared entry would stay on show.
    connect(lbxEntries->model(), &QAbstractItemModel::modelReset, this, &RecordWindow::lbxEntries_CurrentChanged);
    connect(btnCopy, &QPushButton::clicked, this, &RecordWindow::btnCopy_Click);
    connect(btnSave, &QPushButton::clicked, this, &RecordWindow::btnSave_Click);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnCopy);
    buttons->addWidget(btnSave);
    auto *client = new QWidget;
    auto *layout = new QVBoxLayout(client);
    layout->addWidget(lbxEntries, 2);
    layout->addWidget(txtEntry, 3);
    layout->addLayout(buttons);
    // The boxes and buttons were made without a parent; the layout gives them to client, and the
    // window takes client, so all are deleted with the window.
    setCentralWidget(client);
    resize(560, 440);
    setWindowTitle(QStringLiteral("Tavix Record"));

    // Starting on the newest entry makes the window follow new ones: with 3 entries row 2 is
    // current, and when row 3 comes Appended finds 2 == 3 - 1 and moves on.
    const int rows = lbxEntries->model()->rowCount();
    if (rows > 0)
        lbxEntries->setCurrentIndex(lbxEntries->model()->index(rows - 1, 0));
    lbxEntries->scrollToBottom();
    // Called by hand because an empty record selects nothing and so sends no signal; Copy would
    // stay enabled.
    lbxEntries_SelectionChanged();
    lbxEntries->setFocus();
}

RecordWindow *RecordWindow::Show(const QWidget *beside)
{
    if (!theWindow)
        theWindow = new RecordWindow;
    // Only a window not on show is placed; one the user has moved stays where it is.
    if (!theWindow->isVisible() && beside)
        PlaceBeside(theWindow, beside);
    theWindow->show();
    theWindow->raise();
    theWindow->activateWindow();
    return theWindow;
}

RecordWindow *RecordWindow::Open() { return theWindow; }

QKeySequence RecordWindow::Shortcut() { return QKeySequence(Qt::CTRL | Qt::Key_R); }

void RecordWindow::AddShortcut(QWidget *window, const QWidget *beside)
{
    // The shortcut belongs to window and goes with it. The window to sit beside may be gone
    // earlier, so it is held by a QPointer: Show then gets null and skips the placing.
    auto *shortcut = new QShortcut(Shortcut(), window);
    connect(shortcut, &QShortcut::activated, [beside = QPointer<const QWidget>(beside)] { Show(beside); });
}

// The newest entry stays in view and current, unless the user chose another.
void RecordWindow::Appended(int row)
{
    // Row is the new last row, so row - 1 was the newest before it. When row 5 comes, a current
    // row 4 moves to 5 and a current row 2 stays. No current row, as for the first entry, counts
    // as following.
    const QModelIndex current = lbxEntries->currentIndex();
    if (current.isValid() && current.row() != row - 1)
        return;
    lbxEntries->setCurrentIndex(lbxEntries->model()->index(row, 0));
    lbxEntries->scrollToBottom();
}

void RecordWindow::lbxEntries_CurrentChanged()
{
    const int row = lbxEntries->currentIndex().row();
    const QList<Entry> &entries = Record::Session().Entries();
    // The row is -1 when nothing is current, as in an empty record; the text box is then emptied.
    txtEntry->setPlainText(row >= 0 && row < entries.size() ? entries[row].Details() : QString());
}

void RecordWindow::lbxEntries_SelectionChanged() { btnCopy->setEnabled(lbxEntries->selectionModel()->hasSelection()); }

QString RecordWindow::ChosenLines() const
{
    QList<int> rows;
    for (const QModelIndex &index : lbxEntries->selectionModel()->selectedRows())
        rows << index.row();
    // The selection gives its rows in no promised order; row order is the record's order, oldest
    // first.
    std::sort(rows.begin(), rows.end());
    QByteArray lines;
    const QList<Entry> &entries = Record::Session().Entries();
    for (int row : rows)
        lines += ToJsonLine(entries[row]) + '\n';
    return QString::fromUtf8(lines);
}

// Ctrl+C in the list copies as Copy does, not the line it shows.
bool RecordWindow::eventFilter(QObject *watched, QEvent *event)
{
    // The comparison with QKeySequence::Copy matches the platform's own copy keys. Returning true
    // ends the event here, so the list does not overwrite the clipboard afterwards.
    if (watched == lbxEntries && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(event) == QKeySequence::Copy) {
        btnCopy_Click();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void RecordWindow::btnCopy_Click()
{
    // The copy keys come here directly, whatever the button's state; with nothing selected the
    // clipboard keeps its content.
    if (lbxEntries->selectionModel()->hasSelection())
        QGuiApplication::clipboard()->setText(ChosenLines());
}

void RecordWindow::btnSave_Click()
{
    const QString path =
        QFileDialog::getSaveFileName(this, QStringLiteral("Save Record"), QStringLiteral("record.jsonl"),
                                     QStringLiteral("Records (*.jsonl);;All files (*)"));
    // The path is empty when the user cancels. A failure needs no handling here, as SaveTo tells
    // it.
    if (!path.isEmpty())
        SaveTo(path);
}

bool RecordWindow::SaveTo(const QString &path)
{
    QString error;
    if (WriteRecord(path, Record::Session().Entries(), &error))
        return true;
    // Told through the prompter in use and not by a message box of its own, so a replaced prompter
    // gets this message too.
    CurrentPrompter().Tell(this, QStringLiteral("Error"), QStringLiteral("The record cannot be saved: ") + error,
                           Prompter::Icon::Exclamation);
    return false;
}
