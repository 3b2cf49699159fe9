// SPDX-License-Identifier: MIT
// Text that is not ordinary, through the real dialogs on the four paths: NUL
// units typed, pasted or set; a million characters; characters the code page
// cannot hold; a search's selection when the focus leaves and returns.
#include "DialogFixture.h"

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QStyleHints>

namespace {

const QString kNul(1, QChar(0));
const QString kPair = QString::fromUtf8("\U0001F600");

void Paste(QWidget *dialog, const QString &name, const QString &text)
{
    QWidget *box = Box(dialog, name);
    QGuiApplication::clipboard()->setText(text);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}

// The dialog for a function on a path, under the name of the path's width.
FunctionDialog *OpenOn(DialogFixture &f, const Path &path, const QString &function)
{
    FunctionDialog *d = f.Open(path.wide ? "wcs" + function.mid(3) : function);
    f.SetPath(path);
    return d;
}

}  // namespace

class AnyTextTest : public DialogTest {
    Q_OBJECT
private slots:
    void nulEndsText_data();
    void nulEndsText();
    void pasteAndDropKeepTheBox_data();
    void pasteAndDropKeepTheBox();
    void accessibleInsertKeepsTheBox();
    void millionCharacters_data();
    void millionCharacters();
    void longTextHoldsTheCaret();
    void outsideCodePage_data();
    void outsideCodePage();
    void selectionSurvivesFocus();
};

// inputs: pairs of box and text, each text holding a NUL unit; shown: what
// each input box then shows; result: the box and what it must hold on every
// path; start: the selection in txtBuffer (-1: none).
void AnyTextTest::nulEndsText_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("start");
    QTest::newRow("strlen") << "strlen" << QStringList{"txtBuffer", "ab" + kNul + "cd"} << QStringList{"ab"}
                            << "txtCount" << "2" << -1;
    QTest::newRow("strchr") << "strchr" << QStringList{"txtBuffer", "ab" + kNul + "cd", "txtChar", "b"}
                            << QStringList{"ab", "b"} << "txtTail" << "b" << 1;
    QTest::newRow("strspn") << "strspn" << QStringList{"txtBuffer", "ab" + kNul + "cd", "txtCharSet", "ab"}
                            << QStringList{"ab", "ab"} << "txtCharPos" << "???" << -1;
    QTest::newRow("strstr in the set") << "strstr"
                                       << QStringList{"txtBuffer", "abcd", "txtCharSet", "c" + kNul + "x"}
                                       << QStringList{"abcd", "c"} << "txtTail" << "cd" << 2;
    QTest::newRow("strcpy") << "strcpy" << QStringList{"txtSrc", "ab" + kNul + "cd"} << QStringList{"ab"}
                            << "txtDest" << "ab" << -1;
    QTest::newRow("strtok") << "strtok" << QStringList{"txtBuffer", "a b" + kNul + "c d", "txtCharSet", " "}
                            << QStringList{"a b", " "} << "lbxToken" << "a|b" << -1;
    QTest::newRow("memchr") << "memchr"
                            << QStringList{"txtBuffer", "ab" + kNul + "cd", "txtCode", "100", "txtCount", "5"}
                            << QStringList{"ab", "100", "5"} << "txtTail" << "(null)" << -1;
}

void AnyTextTest::nulEndsText()
{
    QFETCH(QString, function);
    QFETCH(QStringList, inputs);
    QFETCH(QStringList, shown);
    QFETCH(QString, result);
    QFETCH(QString, expected);
    QFETCH(int, start);
    FunctionDialog *d = f->Open(function);
    QVERIFY(d);
    for (const Path &path : kPaths) {
        f->SetPath(path);
        PutAll(d, inputs);
        for (qsizetype i = 0; i < shown.size(); ++i) {
            QWidget *box = Box(d, inputs[2 * i]);
            auto *line = qobject_cast<QLineEdit *>(box);
            auto *multi = qobject_cast<QPlainTextEdit *>(box);
            QVERIFY2((line ? line->text() : multi->toPlainText()) == shown[i], path.name);
        }
        Execute(d);
        if (auto *list = qobject_cast<QListWidget *>(Box(d, result))) {
            QStringList tokens;
            for (int i = 0; i < list->count(); ++i)
                tokens << list->item(i)->text();
            QVERIFY2(tokens.join(u'|') == expected, path.name);
        } else {
            QVERIFY2(Text(d, result) == expected, path.name);
        }
        if (start >= 0)
            QVERIFY2(Selection(d, "txtBuffer").first == start, path.name);
    }
}

// Pasted or dropped text ends at its NUL too, in a line box and in a
// multi-line box: the part before the NUL goes in at the cursor (or where it
// is dropped), the rest of the box stays, and Undo takes the paste back.
void AnyTextTest::pasteAndDropKeepTheBox_data()
{
    QTest::addColumn<QString>("function");
    QTest::newRow("line box") << "strlen";
    QTest::newRow("multi-line box") << "strtok";
}

void AnyTextTest::pasteAndDropKeepTheBox()
{
    QFETCH(QString, function);
    FunctionDialog *d = f->Open(function);
    d->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(d));
    QWidget *box = Box(d, "txtBuffer");
    auto *line = qobject_cast<QLineEdit *>(box);
    auto *multi = qobject_cast<QPlainTextEdit *>(box);
    auto shown = [&] { return line ? line->text() : multi->toPlainText(); };
    // After the first character, where a drop there lands too.
    auto afterA = [&] {
        if (line) {
            line->setCursorPosition(1);
            return line->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
        }
        QTextCursor c = multi->textCursor();
        c.setPosition(1);
        multi->setTextCursor(c);
        return multi->viewport()->mapTo(multi, multi->cursorRect().center());
    };
    Put(d, "txtBuffer", "abc");
    afterA();
    Paste(d, "txtBuffer", "X" + kNul + "Y");
    QCOMPARE(shown(), "aXbc");
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(shown(), "abc");

    QMimeData dropped;
    dropped.setText("Z" + kNul + "W");
    QWidget *target = line ? static_cast<QWidget *>(line) : multi->viewport();
    const QPoint at = line ? afterA() : multi->viewport()->mapFrom(multi, afterA());
    QDragEnterEvent enter(at, Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDropEvent drop(at, Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    QVERIFY(drop.isAccepted());
    QCOMPARE(shown(), "aZbc");
    Execute(d);
    if (line)
        QCOMPARE(Text(d, "txtCount"), "4");
}

// The accessibility bus pastes and inserts through a box's editable-text
// interface, as a screen reader's tools do. A multi-line box keeps the rest
// of its text there too, and Undo takes the insertion back.
void AnyTextTest::accessibleInsertKeepsTheBox()
{
    FunctionDialog *d = f->Open("strtok");
    auto *multi = qobject_cast<QPlainTextEdit *>(Box(d, "txtBuffer"));
    QVERIFY(multi);
    Put(d, "txtBuffer", "abc");
    QAccessibleInterface *box = QAccessible::queryAccessibleInterface(multi);
    QVERIFY(box && box->editableTextInterface());
    box->editableTextInterface()->insertText(1, "X" + kNul + "Y");
    QCOMPARE(multi->toPlainText(), "aXbc");
    multi->undo();
    QCOMPARE(multi->toPlainText(), "abc");
    Put(d, "txtBuffer", "ab" + kNul + "c");
    QCOMPARE(multi->toPlainText(), "ab");
}

// No box cuts text: a copy, a search and a key of a million characters.
void AnyTextTest::millionCharacters_data()
{
    QTest::addColumn<QString>("function");
    QTest::newRow("strcpy") << "strcpy";
    QTest::newRow("strstr") << "strstr";
    QTest::newRow("strxfrm") << "strxfrm";
}

void AnyTextTest::millionCharacters()
{
    QFETCH(QString, function);
    constexpr qsizetype n = 1000000;
    const QString text = QString(n - 1, u'a') + u'b';
    for (const Path &path : kPaths) {
        FunctionDialog *d = OpenOn(*f, path, function);
        QVERIFY(d);
        if (function == "strcpy") {
            Put(d, "txtSrc", text);
            Execute(d);
            QVERIFY2(Text(d, "txtDest") == text, path.name);
        } else if (function == "strstr") {
            PutAll(d, {"txtBuffer", text, "txtCharSet", "ab"});
            Execute(d);
            QVERIFY2(Text(d, "txtTail") == "ab", path.name);
            QVERIFY2(Selection(d, "txtBuffer") == std::make_pair(int(n - 2), 2), path.name);
        } else {
            // In the "C" locale the key is the text itself.
            Put(d, "txtSrc", text);
            Execute(d);
            QVERIFY2(Text(d, "txtCount") == " 1000000", path.name);
            QVERIFY2(Text(d, "txtDest") == text, path.name);
        }
        d->close();
    }
}

// A box with a long text, which a blink would repaint whole, keeps its
// caret steady while it has the focus, however the text came in; the blink
// comes back with the focus elsewhere or a short text.
void AnyTextTest::longTextHoldsTheCaret()
{
    QStyleHints *hints = QGuiApplication::styleHints();
    const int blink = hints->cursorFlashTime();
    QVERIFY(blink > 0);
    FunctionDialog *d = f->Open("strstr");
    d->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(d));
    auto *buffer = qobject_cast<QLineEdit *>(Box(d, "txtBuffer"));
    buffer->setFocus();
    QTRY_VERIFY(buffer->hasFocus());
    QCOMPARE(hints->cursorFlashTime(), blink);
    Put(d, "txtBuffer", QString(1 << 16, u'a'));
    QCOMPARE(hints->cursorFlashTime(), 0);
    Box(d, "txtCharSet")->setFocus();
    QTRY_COMPARE(hints->cursorFlashTime(), blink);
    // A found text takes the focus back to the buffer.
    Put(d, "txtCharSet", "aa");
    Execute(d);
    QCOMPARE(d->focusWidget(), buffer);
    QCOMPARE(hints->cursorFlashTime(), 0);
    Put(d, "txtBuffer", "short");
    QCOMPARE(hints->cursorFlashTime(), blink);
    Put(d, "txtBuffer", QString(1 << 16, u'a'));
    delete d;
    QCOMPARE(hints->cursorFlashTime(), blink);
}

// One rule on every path: a position counts the units of the call, and the
// selection holds the whole characters those units came from. start and
// length select in txtBuffer; result: tail or 1-based position.
void AnyTextTest::outsideCodePage_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<QString>("string");
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("wide");
    QTest::addColumn<QString>("result");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");
    const QString s = "a" + kPair + "b";
    for (bool wide : {false, true}) {
        const char *w = wide ? " wide" : " narrow";
        const QString tail = wide ? s : "a?b";
        QTest::addRow("strchr first%s", w) << "strchr" << s << "a" << wide << tail << 0 << 1;
        QTest::addRow("strchr behind%s", w) << "strchr" << s << "b" << wide << "b" << 3 << 1;
        QTest::addRow("strpbrk behind%s", w) << "strpbrk" << s << "xb" << wide << "b" << 3 << 1;
        QTest::addRow("strstr across%s", w) << "strstr" << kPair + kPair + "ab" << "ab" << wide << "ab" << 4 << 2;
        QTest::addRow("strpbrk the pair%s", w) << "strpbrk" << s << kPair << wide << tail.mid(1) << 1 << 2;
    }
    // In the ANSI form the pair is one "?", one byte, one character.
    QTest::newRow("strstr the pair narrow") << "strstr" << s << "?b" << false << "?b" << 1 << 3;
    QTest::newRow("strspn narrow") << "strspn" << kPair + kPair << "?" << false << "???" << -1 << 0;
    QTest::newRow("strspn narrow stops") << "strspn" << kPair + "a" << "?" << false << "2" << 2 << 1;
    QTest::newRow("strspn wide") << "strspn" << kPair + "a" << "?" << true << "1" << 0 << 2;
    QTest::newRow("strcspn wide") << "strcspn" << "a" + kPair << kPair << true << "2" << 1 << 2;
}

void AnyTextTest::outsideCodePage()
{
    QFETCH(QString, function);
    QFETCH(QString, string);
    QFETCH(QString, second);
    QFETCH(bool, wide);
    QFETCH(QString, result);
    QFETCH(int, start);
    QFETCH(int, length);
    for (bool pointers : {true, false}) {
        const Path path{pointers, wide, pointers ? "pointers" : "reference"};
        FunctionDialog *d = OpenOn(*f, path, function);
        QVERIFY(d);
        const bool span = function.contains("spn");
        PutAll(d, {"txtBuffer", string, function == "strchr" ? "txtChar" : "txtCharSet", second});
        d->btnExecute->setFocus();
        Execute(d);
        QVERIFY2(Text(d, span ? "txtCharPos" : "txtTail") == result, path.name);
        const auto selection = Selection(d, "txtBuffer");
        if (start < 0)
            QVERIFY2(selection.second == 0, path.name);
        else
            QVERIFY2(selection == std::make_pair(start, length), path.name);
        d->close();
    }
}

// The selection a search made is there again when the focus comes back from
// another box, by the keyboard or otherwise; an edit in between drops it.
void AnyTextTest::selectionSurvivesFocus()
{
    FunctionDialog *d = f->Open("strchr");
    d->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(d));
    PutAll(d, {"txtBuffer", "Hello", "txtChar", "l"});
    Execute(d);
    auto *buffer = qobject_cast<QLineEdit *>(Box(d, "txtBuffer"));
    QCOMPARE(d->focusWidget(), buffer);
    QCOMPARE(Selection(d, "txtBuffer"), std::make_pair(2, 1));
    QTest::keyClick(buffer, Qt::Key_Tab);
    QVERIFY(d->focusWidget() != buffer);
    QTest::keyClick(d->focusWidget(), Qt::Key_Backtab);
    QCOMPARE(d->focusWidget(), buffer);
    QCOMPARE(Selection(d, "txtBuffer"), std::make_pair(2, 1));
    Box(d, "txtChar")->setFocus(Qt::OtherFocusReason);
    buffer->setFocus(Qt::OtherFocusReason);
    QCOMPARE(Selection(d, "txtBuffer"), std::make_pair(2, 1));
    // Typed over while away: the box's own behaviour, select all on Tab.
    Box(d, "txtChar")->setFocus(Qt::OtherFocusReason);
    Put(d, "txtBuffer", "Hullo");
    buffer->setFocus(Qt::TabFocusReason);
    QCOMPARE(Selection(d, "txtBuffer"), std::make_pair(0, 5));
}

QTEST_MAIN(AnyTextTest)
#include "test_any_text.moc"
