// SPDX-License-Identifier: MIT
// The record window: the session's entries, newest last, one a line, the
// current entry in full, and Copy and Save. A top-level window of its own
// without an owner, so the window-modal function dialogs leave it usable.
// Several entries, or all (Ctrl+A), can be chosen; Copy puts their record
// lines on the clipboard, a record file of them.
#pragma once

#include <QMainWindow>

class QKeySequence;
class QListView;
class QPlainTextEdit;
class QPushButton;

class RecordWindow : public QMainWindow {
    Q_OBJECT
public:
    RecordWindow();

    // The one record window, shown and brought to the front; made, or shown
    // again after it was closed, beside the window `beside` (the main window).
    static RecordWindow *Show(const QWidget *beside = nullptr);
    // The window, while it is open.
    static RecordWindow *Open();
    // Ctrl+R in window opens the record window beside `beside`.
    static QKeySequence Shortcut();
    static void AddShortcut(QWidget *window, const QWidget *beside);

    // Saves the whole record; false, after telling why, when it cannot.
    bool SaveTo(const QString &path);
    // The record lines of the chosen entries, oldest first, a line feed after
    // each: what Copy puts on the clipboard.
    QString ChosenLines() const;

    QListView *lbxEntries;
    QPlainTextEdit *txtEntry;
    QPushButton *btnCopy;
    QPushButton *btnSave;

private:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void Appended(int row);
    void lbxEntries_CurrentChanged();
    void lbxEntries_SelectionChanged();
    void btnCopy_Click();
    void btnSave_Click();
};
