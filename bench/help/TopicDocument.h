// SPDX-License-Identifier: MIT
// The help viewer's topic pane as assistive tools see it: a document, named
// by the topic shown, whose text they read and select. The toolkit's own
// makes a read-only browser an unnamed label.
#pragma once

#include <QAccessibleWidget>

class QTextBrowser;
class QTextCursor;

class TopicDocument : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit TopicDocument(QTextBrowser *pane);
    // For QAccessible::installFactory: this interface for the pane "txtTopic".
    static QAccessibleInterface *Factory(const QString &className, QObject *object);

    void *interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::State state() const override;

    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int *startOffset, int *endOffset) const override;
    using QAccessibleWidget::text;

private:
    QTextBrowser *pane() const;
    QTextCursor At(int offset) const;
};
