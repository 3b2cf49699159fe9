// SPDX-License-Identifier: MIT
// The dialogs' text boxes (NewLineBox and NewTextBox in Module1.h). Neither
// cuts text to a length; both hold text up to its first NUL unit however it
// arrives, and a paste or a drop inserts the part before the NUL at the
// cursor, keeping the rest of the box and Undo.
#pragma once

#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <optional>
#include <utility>

class QMimeData;

class LineBox : public QLineEdit {
public:
    LineBox();
    ~LineBox() override;

    // Text already cut at its NUL, as SetText hands it over.
    void SetCut(const QString &text);

    // From this many units on, the caret stands still while the box has the
    // focus: a blink repaints the whole line, which costs about 150 ms per
    // million units, more than the blink's period for a few million.
    static constexpr qsizetype kSteadyCaretFrom = 1 << 16;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    void Paste(QClipboard::Mode mode);
    void Changed(const QString &text);
    void HoldCaret(bool steady);

    std::optional<std::pair<int, int>> kept_;  // the selection the focus took away
    bool cut_ = false;
    bool holding_ = false;  // this box holds the application's caret still
};

class TextBox : public QPlainTextEdit {
public:
    TextBox();

protected:
    void insertFromMimeData(const QMimeData *source) override;

private:
    void Changed();

    struct Change {
        int at = 0, removed = 0, added = 0;
    };
    Change changed_;  // the document's last change
    int undoSteps_ = 0;  // the steps of Undo after it
};
