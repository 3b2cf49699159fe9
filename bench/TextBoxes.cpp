// SPDX-License-Identifier: MIT
#include "TextBoxes.h"

#include "Module1.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QStyleHints>
#include <QTextCursor>
#include <QTextDocument>

#include <limits>
#include <memory>

namespace {

// What a paste or a drop brings: the source's text up to its first NUL.
std::unique_ptr<QMimeData> CutAtNul(const QMimeData *source)
{
    auto cut = std::make_unique<QMimeData>();
    if (source->hasText())
        cut->setText(UpToNul(source->text()));
    return cut;
}

// The flash time the application had before a long box held its caret.
int savedFlashTime = -1;

}  // namespace

LineBox::LineBox()
{
    setMaxLength(std::numeric_limits<int>::max());
    connect(this, &QLineEdit::textChanged, this, &LineBox::Changed);
    connect(this, &QLineEdit::selectionChanged, this, [this] { kept_.reset(); });
}

LineBox::~LineBox() { HoldCaret(false); }

void LineBox::SetCut(const QString &text)
{
    cut_ = true;
    setText(text);
    cut_ = false;
}

void LineBox::Changed(const QString &text)
{
    kept_.reset();
    if (hasFocus())
        HoldCaret(text.size() >= kSteadyCaretFrom);
    if (cut_)
        return;
    if (const QString shown = UpToNul(text); shown.size() != text.size())
        setText(shown);
}

// The blink period is the application's; a box that has the focus is the
// only one with a caret, so it sets the period to none while it holds a long
// text and gives it back when it loses the focus, the text or itself.
void LineBox::HoldCaret(bool steady)
{
    if (steady == holding_)
        return;
    QStyleHints *hints = QGuiApplication::styleHints();
    if (steady) {
        savedFlashTime = hints->cursorFlashTime();
        hints->setCursorFlashTime(0);
    } else {
        hints->setCursorFlashTime(savedFlashTime);
    }
    holding_ = steady;
}

// Insert replaces the selection and is one step of Undo, as a paste is.
void LineBox::Paste(QClipboard::Mode mode)
{
    const QString text = UpToNul(QGuiApplication::clipboard()->text(mode));
    if (!text.isEmpty() || hasSelectedText())
        insert(text);
}

void LineBox::keyPressEvent(QKeyEvent *event)
{
    if (event == QKeySequence::Paste && !isReadOnly()) {
        Paste(QClipboard::Clipboard);
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

// The middle button pastes the selection where the window system has one.
void LineBox::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::MiddleButton && !isReadOnly() && QGuiApplication::clipboard()->supportsSelection()) {
        deselect();
        Paste(QClipboard::Selection);
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void LineBox::contextMenuEvent(QContextMenuEvent *event)
{
    std::unique_ptr<QMenu> menu(createStandardContextMenu());
    if (auto *paste = menu->findChild<QAction *>(QStringLiteral("edit-paste"))) {
        disconnect(paste, &QAction::triggered, nullptr, nullptr);
        connect(paste, &QAction::triggered, this, [this] { Paste(QClipboard::Clipboard); });
    }
    menu->exec(event->globalPos());
}

// The toolkit's own drop, given the text up to its NUL.
void LineBox::dropEvent(QDropEvent *event)
{
    const std::unique_ptr<QMimeData> cut = CutAtNul(event->mimeData());
    QDropEvent copy(event->position(), event->possibleActions(), cut.get(), event->buttons(), event->modifiers());
    copy.setDropAction(event->proposedAction());
    QLineEdit::dropEvent(&copy);
    event->setDropAction(copy.dropAction());
    event->setAccepted(copy.isAccepted());
}

// The box drops its selection when it loses the focus; keep it for the
// return, when the box would otherwise select all or nothing.
void LineBox::focusOutEvent(QFocusEvent *event)
{
    std::optional<std::pair<int, int>> kept;
    if (hasSelectedText())
        kept.emplace(selectionStart(), selectionLength());
    QLineEdit::focusOutEvent(event);
    HoldCaret(false);
    kept_ = kept;
}

void LineBox::focusInEvent(QFocusEvent *event)
{
    const auto kept = kept_;
    HoldCaret(text().size() >= kSteadyCaretFrom);
    QLineEdit::focusInEvent(event);
    if (kept && event->reason() != Qt::MouseFocusReason)
        setSelection(kept->first, kept->second);
}

TextBox::TextBox()
{
    connect(document(), &QTextDocument::contentsChange, this, [this](int at, int removed, int added) {
        changed_ = {at, removed, added};
    });
    connect(this, &QPlainTextEdit::textChanged, this, &TextBox::Changed);
}

// What came in ends at its first NUL: the rest of what came in goes and the
// rest of the box stays (an insertion through the accessibility bus is no
// paste the box sees). An edit that Undo can take back is taken back and
// made again without its tail, so that it stays one step of Undo.
void TextBox::Changed()
{
    const Change change = changed_;
    const bool undoable = document()->availableUndoSteps() > undoSteps_;
    const QString text = document()->toRawText();
    const qsizetype nul = text.indexOf(QChar(0), change.at);
    if (nul >= 0 && nul < change.at + change.added) {
        QTextCursor cursor(document());
        if (undoable) {
            const QString kept = text.mid(change.at, nul - change.at);
            document()->undo();
            cursor.setPosition(change.at);
            cursor.setPosition(change.at + change.removed, QTextCursor::KeepAnchor);
            cursor.insertText(kept);
        } else {
            cursor.setPosition(int(nul));
            cursor.setPosition(qMin(change.at + change.added, document()->characterCount() - 1),
                               QTextCursor::KeepAnchor);
            cursor.removeSelectedText();
        }
    }
    undoSteps_ = document()->availableUndoSteps();
}

// Both a paste and a drop come here.
void TextBox::insertFromMimeData(const QMimeData *source)
{
    QPlainTextEdit::insertFromMimeData(CutAtNul(source).get());
}

QLineEdit *NewLineBox() { return new LineBox; }

QPlainTextEdit *NewTextBox() { return new TextBox; }
