// SPDX-License-Identifier: MIT
// The record window: the session's entries, newest last, one a line, the
// chosen entry in full, and Copy and Save. A top-level window of its own
// without an owner, so the window-modal function dialogs leave it usable.
#pragma once

#include <QWidget>

class QKeySequence;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
struct Entry;

class RecordWindow : public QWidget {
    Q_OBJECT
public:
    RecordWindow();

    // The one record window, shown and brought to the front; made when needed.
    static RecordWindow *Show();
    // The window, while it is open.
    static RecordWindow *Open();
    // Ctrl+R: opens the record window from this window.
    static QKeySequence Shortcut();
    static void AddShortcut(QWidget *window);

    // Saves the whole record; false, after telling why, when it cannot.
    bool SaveTo(const QString &path);

    QListWidget *lbxEntries;
    QPlainTextEdit *txtEntry;
    QPushButton *btnCopy;
    QPushButton *btnSave;

private:
    void Add(const Entry &entry);
    void lbxEntries_CurrentRowChanged(int row);
    void btnCopy_Click();
    void btnSave_Click();
};
