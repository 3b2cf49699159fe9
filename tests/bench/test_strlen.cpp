// SPDX-License-Identifier: MIT
// The length dialog on the four calling paths, and the frame it shows.
#include "DialogFixture.h"

#include "dialogs/dlgStrlen.h"

#include <QAccessible>

// Checks the character count that the length dialog shows for narrow and wide calls, along with
// its buttons, window frame, focus order and accessible names. Each test function, and each data
// row of lengths, gets a fresh DialogFixture from init, which cleanup destroys. The tests open the
// dialog through Open and work its real widgets with simulated clicks and keys. QPointer is used
// where a test must notice that the dialog has been destroyed.
class StrlenTest : public QObject {
    Q_OBJECT
private slots:
    void init() { f = std::make_unique<DialogFixture>(); }
    void cleanup() { f.reset(); }
    void lengths_data();
    void lengths();
    void clearCancelAndReopen();
    void frame();
    void keyboardAndNames();

private:
    // The flag only picks the function name the dialog is opened under; the calling path is set
    // separately with SetPath. The cast gives null if the fixture returns another kind of dialog.
    dlgStrlen *Open(bool wide) { return qobject_cast<dlgStrlen *>(f->Open(wide ? "wcslen" : "strlen")); }
    std::unique_ptr<DialogFixture> f;
};

void StrlenTest::lengths_data()
{
    // The expected counts are strings because they are compared with the text of txtCount.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("narrow");  // bytes of the ANSI code page
    QTest::addColumn<QString>("wide");    // UTF-16 units
    QTest::newRow("empty") << "" << "0" << "0";
    QTest::newRow("abc") << "abc" << "3" << "3";
    QTest::newRow("e acute") << QString::fromUtf8("\u00e9") << "1" << "1";
    QTest::newRow("euro and C1 byte") << QString::fromUtf8("\u20ac\u0081") << "2" << "2";
    QTest::newRow("outside the code page") << QString::fromUtf8("\u0100\u0101") << "2" << "2";
    // The pair narrows to a single "?", so "a?" is 2 bytes, while the wide count is 1 unit plus 2
    // for the pair.
    QTest::newRow("surrogate pair") << QString::fromUtf8("a\U0001F600") << "2" << "3";
    QTest::newRow("long") << QString(3000, u'x') << "3000" << "3000";
}

// Each row on all four paths, through the real settings of the main window.
void StrlenTest::lengths()
{
    QFETCH(QString, text);
    QFETCH(QString, narrow);
    QFETCH(QString, wide);
    dlgStrlen *dialog = Open(false);
    QVERIFY(dialog);
    for (const Path &path : kPaths) {
        f->SetPath(path);
        // Many rows have the same count on every path, so without this marker a press that wrote
        // nothing would pass on the previous path's result.
        dialog->txtCount->setText("stale");
        dialog->txtBuffer->setText(text);
        // Adding both counters lets one check serve either width: exactly one length call per
        // press, whichever export the path uses.
        const long calls = Tavix::Strlen.calls() + Tavix::Wcslen.calls();
        QTest::mouseClick(dialog->btnExecute, Qt::LeftButton);
        QVERIFY2(dialog->txtCount->text() == (path.wide ? wide : narrow), path.name);
        QCOMPARE(Tavix::Strlen.calls() + Tavix::Wcslen.calls(), calls + 1);
        QCOMPARE(dialog->txtBuffer->text(), text);
    }
    delete dialog;
}

void StrlenTest::clearCancelAndReopen()
{
    QPointer<dlgStrlen> dialog = Open(true);
    QCOMPARE(dialog->windowTitle(), "wcslen");
    dialog->txtBuffer->setText("abcd");
    QTest::mouseClick(dialog->btnExecute, Qt::LeftButton);
    QCOMPARE(dialog->txtCount->text(), "4");
    QTest::mouseClick(dialog->btnClear, Qt::LeftButton);
    QCOMPARE(dialog->txtBuffer->text(), QString());
    QCOMPARE(dialog->txtCount->text(), QString());
    // Filled again so that the empty boxes after reopening show that nothing carries over from a
    // cancelled dialog.
    dialog->txtBuffer->setText("abcd");
    QTest::mouseClick(dialog->btnExecute, Qt::LeftButton);
    QTest::mouseClick(dialog->btnCancel, Qt::LeftButton);
    // Retries while events are processed, so a deletion that is deferred to the event loop is
    // still seen.
    QTRY_VERIFY(dialog.isNull());
    QPointer<dlgStrlen> again = Open(true);
    QCOMPARE(again->txtBuffer->text(), QString());
    QCOMPARE(again->txtCount->text(), QString());
    // The close box unloads it as Cancel does.
    again->close();
    QTRY_VERIFY(again.isNull());
}

void StrlenTest::frame()
{
    QPointer<dlgStrlen> dialog = Open(false);
    QCOMPARE(dialog->btnExecute->text(), "Execute");
    QCOMPARE(dialog->btnClear->text(), "Clear");
    QCOMPARE(dialog->btnCancel->text(), "Cancel");
    // Inside a QDialog, push buttons are autoDefault unless told otherwise, and Return in a line
    // box would then press one.
    for (QPushButton *b : {dialog->btnExecute, dialog->btnClear, dialog->btnCancel})
        QVERIFY(!b->isDefault() && !b->autoDefault());
    // Buttons and labels take the bench's proportional font, not the fallback.
    CheckFont(dialog->btnExecute, false);
    CheckFont(dialog->lblInfo, false);
    QVERIFY(dialog->windowFlags() & Qt::MSWindowsFixedSizeDialogHint);
    QVERIFY(!(dialog->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    // Equal minimum and maximum sizes are what keep the window from being resized; the flag above
    // is only a hint.
    QCOMPARE(dialog->minimumSize(), dialog->maximumSize());
    // Neither Escape nor Enter does anything of its own.
    QVERIFY(QTest::qWaitForWindowActive(dialog.data()));
    // With text in the box, an Execute set off by Return would write "2", so an empty count proves
    // that none ran.
    dialog->txtBuffer->setText("ab");
    QTest::keyClick(dialog->txtBuffer, Qt::Key_Return);
    QCOMPARE(dialog->txtCount->text(), QString());
    QTest::keyClick(dialog->txtBuffer, Qt::Key_Escape);
    // The pointer is tested first, since it would be null if Escape had destroyed the dialog.
    QVERIFY(dialog && dialog->isVisible());
    delete dialog;
}

// Boxes are known by their labels, the tab order is the reading order, and
// Execute works from the keyboard.
void StrlenTest::keyboardAndNames()
{
    QPointer<dlgStrlen> dialog = Open(false);
    QVERIFY(QTest::qWaitForWindowActive(dialog.data()));
    auto name = [](QWidget *widget) { return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name); };
    QCOMPARE(name(dialog->txtBuffer), "String:");
    QCOMPARE(name(dialog->txtCount), "Number of Characters:");
    QCOMPARE(name(dialog->btnExecute), "Execute");
    QCOMPARE(QApplication::focusWidget(), dialog->txtBuffer);
    QTest::keyClicks(dialog->txtBuffer, "hello");
    // The list ends with the box where focus began, so five Tabs must complete the whole cycle.
    QWidget *order[] = {dialog->txtCount, dialog->btnExecute, dialog->btnClear, dialog->btnCancel, dialog->txtBuffer};
    for (QWidget *next : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
    // From txtBuffer, two Tabs pass txtCount and land on btnExecute, where Space presses the
    // button and counts the 5 letters of "hello".
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), dialog->btnExecute);
    QTest::keyClick(dialog->btnExecute, Qt::Key_Space);
    QCOMPARE(dialog->txtCount->text(), "5");
    delete dialog;
}

QTEST_MAIN(StrlenTest)
#include "test_strlen.moc"
