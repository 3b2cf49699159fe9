// SPDX-License-Identifier: MIT
#include "help/TopicDocument.h"

#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>

// Lets assistive tools read, select and scroll the text of the help pane. Factory makes the object
// for the pane, and interface_cast hands out its text side. The methods keep no text or selection
// of their own: they ask the pane's document and text cursor at the time of the call, and a
// changed selection or position goes back through setTextCursor. Offsets are positions in that
// document from 0 to characterCount(), and stray ones are pulled into that range.
TopicDocument::TopicDocument(QTextBrowser *pane) : QAccessibleWidget(pane, QAccessible::Document) {}

QAccessibleInterface *TopicDocument::Factory(const QString &, QObject *object)
{
    auto *pane = qobject_cast<QTextBrowser *>(object);
    // Another object, or a browser of another name, gets nullptr, which leaves it to Qt's other
    // factories.
    if (pane && pane->objectName() == QLatin1String("txtTopic"))
        return new TopicDocument(pane);
    return nullptr;
}

QTextBrowser *TopicDocument::pane() const { return static_cast<QTextBrowser *>(widget()); }

void *TopicDocument::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State TopicDocument::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    state.multiLine = true;
    state.selectableText = true;
    return state;
}

QTextCursor TopicDocument::At(int offset) const
{
    QTextCursor cursor(pane()->document());
    // In a text of 10 characters, 15 becomes 10 and -1 becomes 0.
    cursor.setPosition(qBound(0, offset, characterCount()));
    return cursor;
}

void TopicDocument::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    const QTextCursor cursor = pane()->textCursor();
    *startOffset = *endOffset = 0;
    if (selectionIndex == 0 && cursor.hasSelection()) {
        *startOffset = cursor.selectionStart();
        *endOffset = cursor.selectionEnd();
    }
}

int TopicDocument::selectionCount() const { return pane()->textCursor().hasSelection() ? 1 : 0; }

void TopicDocument::addSelection(int startOffset, int endOffset) { setSelection(0, startOffset, endOffset); }

void TopicDocument::removeSelection(int selectionIndex)
{
    if (selectionIndex != 0)
        return;
    QTextCursor cursor = pane()->textCursor();
    cursor.clearSelection();
    pane()->setTextCursor(cursor);
}

void TopicDocument::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex != 0)
        return;
    QTextCursor cursor = At(startOffset);
    // The anchor stays at the start while the position moves, so an end before the start still
    // selects the text between them.
    cursor.setPosition(qBound(0, endOffset, characterCount()), QTextCursor::KeepAnchor);
    pane()->setTextCursor(cursor);
}

int TopicDocument::cursorPosition() const { return pane()->textCursor().position(); }

void TopicDocument::setCursorPosition(int position) { pane()->setTextCursor(At(position)); }

// Paragraphs end with a line feed, as plain text gives them.
QString TopicDocument::text(int startOffset, int endOffset) const
{
    QTextCursor cursor = At(startOffset);
    cursor.setPosition(qBound(0, endOffset, characterCount()), QTextCursor::KeepAnchor);
    return cursor.selectedText().replace(QChar::ParagraphSeparator, u'\n').replace(QChar::LineSeparator, u'\n');
}

// Qt also counts the separator that closes the last paragraph: "abc" is 4 there and 3 here, an
// empty document 1 and 0.
int TopicDocument::characterCount() const { return pane()->document()->characterCount() - 1; }

QRect TopicDocument::characterRect(int offset) const
{
    // cursorRect gives the thin caret before the character. It is widened up to the next caret
    // when that one is on the same line and further right; at a line's end the caret's own width
    // stays.
    QRect r = pane()->cursorRect(At(offset));
    const QRect next = pane()->cursorRect(At(offset + 1));
    if (next.top() == r.top() && next.left() > r.left())
        r.setRight(next.left() - 1);
    // The pane measures within its viewport, the accessibility interface in screen coordinates;
    // offsetAtPoint converts the other way.
    return QRect(pane()->viewport()->mapToGlobal(r.topLeft()), r.size());
}

int TopicDocument::offsetAtPoint(const QPoint &point) const
{
    return pane()->cursorForPosition(pane()->viewport()->mapFromGlobal(point)).position();
}

void TopicDocument::scrollToSubstring(int startIndex, int)
{
    pane()->setTextCursor(At(startIndex));
    pane()->ensureCursorVisible();
}

// No attributes of its own: the whole text is one run.
QString TopicDocument::attributes(int, int *startOffset, int *endOffset) const
{
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}
