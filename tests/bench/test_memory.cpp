// SPDX-License-Identifier: MIT
// The memory dialogs: buffers filled to 256 characters, counts lowered or
// buffers lengthened, the write-back, verdicts, tails and selections; every
// row on the four calling paths, which must agree.
#include "DialogFixture.h"

// Drives the dialogs of eight memory functions through their own widgets and reads the outcome
// back from the boxes. A data slot supplies rows; its test opens the dialog through the fixture f,
// puts the inputs into the named boxes, presses Execute and compares. results() goes through the
// calling paths, while questions() scripts the prompter's answers and watches the library's call
// counters. The remaining two tests cover what lasts between steps in one open dialog: the buffer
// memset has written, and the paired character and code boxes.
class MemoryTest : public DialogTest {
    Q_OBJECT
private slots:
    // Qt Test pairs a slot with the one of the same name plus _data and runs it once for each row,
    // so the two must be renamed together.
    void results_data();
    void results();
    void memsetBuildsOnItself();
    void questions_data();
    void questions();
    void charAndCodeKeptInStep();
};

// selectIn names the box whose character at start is selected (past its
// text: nothing highlighted).
void MemoryTest::results_data()
{
    // The row values are streamed in column order: function, inputs and box first, then the three
    // columns added here. A column inserted in between must be matched in the row lambda.
    AddResultColumns();
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("selectIn");
    QTest::addColumn<int>("start");
    const QString cp1252 = QString::fromUtf8("\u00e9\u20ac\u0081");
    // The defaults, an empty selectIn and -1, mark a row that expects no selection; results() then
    // leaves out the selection and focus checks.
    auto row = [](const char *name, const char *function, const QStringList &inputs, const char *box,
                  const QString &result, const char *selectIn = "", int start = -1) {
        QTest::newRow(name) << function << inputs << box << result << selectIn << start;
    };
    // The lengths add up to the 256 characters of the filled buffer: 10 written and 246 fillers
    // left. Most rows below follow the same sum.
    row("memset 10", "memset", {"txtCode", "65", "txtCount", "10"}, "txtBuffer", QString(10, u'A') + Src(246));
    row("memset beyond the fillers", "memset", {"txtCode", "65", "txtCount", "300"}, "txtBuffer", QString(300, u'A'));
    // The count 5000 is cut to 1023, the largest these rows expect to be used.
    row("memset clamped count", "memset", {"txtCode", "66", "txtCount", "5000"}, "txtBuffer", QString(1023, u'B'));
    // A zero byte in the first place ends the text there, so the box shows nothing although the
    // fillers follow.
    row("memset NUL", "memset", {"txtCode", "0", "txtCount", "1"}, "txtBuffer", "");
    // Only the low byte of the code counts: 300 - 256 = 44, the comma.
    row("memset code wraps", "memset", {"txtCode", "300", "txtCount", "2"}, "txtBuffer", ",," + Src(254));
    row("memset count 0", "memset", {"txtCode", "65", "txtCount", "0"}, "txtBuffer", Src(256));
    row("memcpy 4", "memcpy", {"txtSrc", "abcdef", "txtCount", "4"}, "txtDest", "abcd" + Dest(252));
    row("memmove 4", "memmove", {"txtSrc", "abcdef", "txtCount", "4"}, "txtDest", "abcd" + Dest(252));
    row("_swab 4", "_swab", {"txtSrc", "abcdef", "txtCount", "4"}, "txtDest", "badc" + Dest(252));
    // Bytes are swapped in pairs, so of 5 only 4 are handled and the fifth place keeps its
    // destination filler.
    row("_swab odd count", "_swab", {"txtSrc", "abcdef", "txtCount", "5"}, "txtDest", "badc" + Dest(252));
    row("memcpy fillers", "memcpy", {"txtSrc", "", "txtCount", "3"}, "txtDest", Src(3) + Dest(253));
    // The source holds 1000 characters, fewer than the count of 1023, so exactly 1000 arrive and
    // nothing from beyond the source.
    row("memcpy count lowered to the source", "memcpy", {"txtSrc", QString(1000, u'x'), "txtCount", "1023"},
        "txtDest", QString(1000, u'x'));
    row("memcpy code page", "memcpy", {"txtSrc", cp1252, "txtCount", "3"}, "txtDest", cp1252 + Dest(253));
    // Each UTF-16 unit without a code page byte becomes one question mark: one for U+0100 and two
    // for the surrogate pair of U+1F600, hence three for the count of 3.
    row("memcpy outside the code page", "memcpy", {"txtSrc", QString::fromUtf8("\u0100\U0001F600"), "txtCount", "3"},
        "txtDest", "???" + Dest(253));
    row("memcpy count 0", "memcpy", {"txtSrc", "abc", "txtCount", "0"}, "txtDest", Dest(256));
    row("memcmp equal within count", "memcmp", {"txtBuf1", "abc", "txtBuf2", "abd", "txtCount", "2"}, "txtComp",
        "1st Buffer = 2nd Buffer");
    row("memcmp less", "memcmp", {"txtBuf1", "abc", "txtBuf2", "abd", "txtCount", "3"}, "txtComp",
        "1st Buffer < 2nd Buffer");
    row("memcmp case", "memcmp", {"txtBuf1", "ABC", "txtBuf2", "abc", "txtCount", "3"}, "txtComp",
        "1st Buffer < 2nd Buffer");
    row("_memicmp case", "_memicmp", {"txtBuf1", "ABC", "txtBuf2", "abc", "txtCount", "3"}, "txtComp",
        "1st Buffer = 2nd Buffer");
    row("memcmp fillers", "memcmp", {"txtBuf1", "", "txtBuf2", "", "txtCount", "1"}, "txtComp",
        "1st Buffer > 2nd Buffer");
    row("memcmp count lowered", "memcmp", {"txtBuf1", QString(600, u'a'), "txtBuf2", QString(300, u'a'), "txtCount",
        "1023"}, "txtComp", "1st Buffer = 2nd Buffer");
    row("memcmp count 0", "memcmp", {"txtBuf1", "a", "txtBuf2", "b", "txtCount", "0"}, "txtComp",
        "1st Buffer = 2nd Buffer");
    // The blank is the sixth byte copied, so the selection falls on index 6, the first destination
    // filler after the copy.
    row("_memccpy up to the blank", "_memccpy", {"txtSrc", "hello world", "txtCode", "32", "txtCount", "20"},
        "txtDest", "hello " + Dest(250), "txtDest", 6);
    row("_memccpy byte not copied", "_memccpy", {"txtSrc", "hello world", "txtCode", "122", "txtCount", "5"},
        "txtDest", "hello" + Dest(251));
    // The destination grows to 300 characters and the copy ends on the last one. Index 300 is then
    // past the text, the case where results() expects a cursor at the end and no highlight.
    row("_memccpy count beyond the destination", "_memccpy",
        {"txtSrc", QString(299, u's') + u'!', "txtCode", "33", "txtCount", "400"}, "txtDest",
        QString(299, u's') + u'!', "txtDest", 300);
    row("_memccpy count 0", "_memccpy", {"txtSrc", "abc", "txtCode", "97", "txtCount", "0"}, "txtDest", Dest(256));
    row("memchr c", "memchr", {"txtBuffer", "abcabc", "txtCode", "99", "txtCount", "10"}, "txtTail",
        "cabc" + Src(250), "txtBuffer", 2);
    row("memchr not within count", "memchr", {"txtBuffer", "abcabc", "txtCode", "99", "txtCount", "2"}, "txtTail",
        "(null)");
    // The text ends at index 2, so the match is the first filler and the tail is the 254 fillers
    // from there on.
    row("memchr among the fillers", "memchr", {"txtBuffer", "ab", "txtCode", "135", "txtCount", "10"}, "txtTail",
        Src(254), "txtBuffer", 2);
    row("memchr last byte", "memchr", {"txtBuffer", QString(999, u'a') + u'b', "txtCode", "98", "txtCount", "1023"},
        "txtTail", "b", "txtBuffer", 999);
    row("memchr NUL byte", "memchr", {"txtBuffer", "abc", "txtCode", "0", "txtCount", "1023"}, "txtTail", "(null)");
    row("memchr count 0", "memchr", {"txtBuffer", "abc", "txtCode", "97", "txtCount", "0"}, "txtTail", "(null)");
}

// The path's name goes along as the failure message, since the row name is the same for all paths.
void MemoryTest::results()
{
    QFETCH(QString, function);
    QFETCH(QStringList, inputs);
    QFETCH(QString, box);
    QFETCH(QString, result);
    QFETCH(QString, selectIn);
    QFETCH(int, start);
    for (const Path &path : kPaths) {
        FunctionDialog *d = f->Open(function);  // fresh fillers for each path
        f->SetPath(path);
        PutAll(d, inputs);
        // Tabbed through on the way, as from the keyboard: Tab selects all of it.
        d->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(d));
        Box(d, box)->setFocus(Qt::TabFocusReason);
        // Paints the box at once, while it has the focus and its text is selected, without waiting
        // for a paint event.
        d->grab();
        d->btnExecute->setFocus();
        Execute(d);
        QVERIFY2(Text(d, box) == result, path.name);
        // The last argument is true when the result box is also the one with the selection, as for
        // _memccpy stopping at the blank.
        QVERIFY2(ShowsItsStart(d, box, selectIn == box), path.name);
        if (selectIn.isEmpty())
            continue;
        auto *line = qobject_cast<QLineEdit *>(Box(d, selectIn));
        // Index 6 in 256 characters can be highlighted; index 300 in 300 characters cannot.
        const bool highlighted = start < line->text().size();
        QVERIFY2(line->hasSelectedText() == highlighted, path.name);
        if (highlighted)
            QCOMPARE(Selection(d, selectIn), std::make_pair(start, 1));
        else
            QCOMPARE(line->cursorPosition(), line->text().size());
        QCOMPARE(d->focusWidget(), line);
        d->close();
    }
}

// Unlike results(), this keeps one dialog open: the second run writes 5 characters over the 10 of
// the first, leaving 5 + 5 + 246 = 256. Clear then brings back all the fillers.
void MemoryTest::memsetBuildsOnItself()
{
    FunctionDialog *d = f->Open("memset");
    PutAll(d, {"txtCode", "65", "txtCount", "10"});
    Execute(d);
    PutAll(d, {"txtCode", "66", "txtCount", "5"});
    Execute(d);
    QCOMPARE(Text(d, "txtBuffer"), "BBBBBAAAAA" + Src(246));
    QTest::mouseClick(d->btnClear, Qt::LeftButton);
    QCOMPARE(Text(d, "txtBuffer"), Src(256));
}

// The code is read before the count; No stops before any call, with the
// normalised value left in its box.
void MemoryTest::questions_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QList<bool>>("answers");
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<QString>("shownCode");
    QTest::addColumn<QString>("shownCount");
    QTest::addColumn<bool>("called");
    const QString zero = "Confirm: Use zero character/byte count ?";
    // No to the code stops before the count is read, so the count box stays empty instead of
    // turning into 0.
    QTest::newRow("code 9, No") << "memset" << "9" << "" << QList<bool>{false}
                                << QStringList{"Confirm: Use non-printable ASCII character (9) ?"} << "9" << "" << false;
    // Both negative values become 0 before the question is put, so the first question names 0, not
    // -1.
    QTest::newRow("code -1, Yes, count -7, No")
        << "_memccpy" << "-1" << "-7" << QList<bool>{true, false}
        << QStringList{"Confirm: Use non-printable ASCII character (0) ?", zero} << "0" << "0" << false;
    // 288 - 256 = 32, the blank, which counts as printable; the box shows the reduced value even
    // though nothing was asked.
    QTest::newRow("code 288 asks nothing") << "memchr" << "288" << "3" << QList<bool>{} << QStringList{} << "32"
                                           << "3" << true;
    // A count that is no number reads as 0. After Yes the library is still called, with that zero
    // count.
    QTest::newRow("count 0, Yes") << "memcpy" << "" << "abc" << QList<bool>{true} << QStringList{zero} << ""
                                  << "0" << true;
    QTest::newRow("count empty, No") << "memcmp" << "" << "" << QList<bool>{false} << QStringList{zero} << "" << "0"
                                     << false;
}

// Checks the questions and their order, whether the library was reached, and what the input boxes
// show afterwards.
void MemoryTest::questions()
{
    QFETCH(QString, function);
    QFETCH(QString, code);
    QFETCH(QString, count);
    QFETCH(QList<bool>, answers);
    QFETCH(QStringList, asked);
    QFETCH(QString, shownCode);
    QFETCH(QString, shownCount);
    QFETCH(bool, called);
    FunctionDialog *d = f->Open(function);
    PutAll(d, {"txtCode", code, "txtCount", count});
    // Sums the counters of all eight functions, so a call to the wrong one is noticed too. The
    // counters run on, so only the difference across Execute tells anything.
    auto calls = [] {
        return Tavix::Memset.calls() + Tavix::Memcpy.calls() + Tavix::Memmove.calls() + Tavix::_Swab.calls()
            + Tavix::Memcmp.calls() + Tavix::_Memicmp.calls() + Tavix::_Memccpy.calls() + Tavix::Memchr.calls();
    };
    // No dialog needs to have all four boxes; a missing one adds an empty string, which keeps both
    // lists the same length and in step.
    QStringList before;
    for (const char *box : {"txtBuffer", "txtTail", "txtDest", "txtComp"})
        before << (Box(d, box) ? Text(d, box) : QString());
    const long callsBefore = calls();
    f->prompter.answers = answers;
    Execute(d);
    QCOMPARE(f->prompter.asked, asked);
    QCOMPARE(calls() > callsBefore, called);
    if (Box(d, "txtCode"))
        QCOMPARE(Text(d, "txtCode"), shownCode);
    QCOMPARE(Text(d, "txtCount"), shownCount);
    // After a No the output boxes must be as they were; after a call they may change, as the tail
    // does for memchr.
    if (!called) {
        QStringList after;
        for (const char *box : {"txtBuffer", "txtTail", "txtDest", "txtComp"})
            after << (Box(d, box) ? Text(d, box) : QString());
        QCOMPARE(after, before);
    }
}

// Typing into either box of the pair updates the other, in all three dialogs
// that have one; Execute takes the code box.
void MemoryTest::charAndCodeKeptInStep()
{
    // The steps build on each other within one dialog, so their order matters: each starts from
    // what the last left in both boxes.
    for (const char *function : {"memset", "_memccpy", "memchr"}) {
        FunctionDialog *d = f->Open(function);
        auto *character = qobject_cast<QLineEdit *>(Box(d, "txtChar"));
        auto *code = qobject_cast<QLineEdit *>(Box(d, "txtCode"));
        QTest::keyClicks(character, "A");
        QCOMPARE(code->text(), "65");
        code->clear();
        QTest::keyClicks(code, "97");
        QCOMPARE(character->text(), "a");
        QTest::keyClicks(code, "0");  // 970: out of range, the character stays
        QCOMPARE(character->text(), "a");
        // Code 128 gives the euro sign, so the pair converts through the code page and not by
        // Unicode value.
        code->setText(QString::fromUtf8("128"));
        QCOMPARE(character->text(), QString::fromUtf8("\u20ac"));
        character->clear();
        QCOMPARE(code->text(), QString());
        // The NUL leaves the empty character box as it was, so no Change
        // comes back: the code box keeps its 0 beside the empty box.
        code->setText("0");
        QCOMPARE(character->text(), QString());
        QCOMPARE(code->text(), "0");
        // Clear empties the code box even beside an empty character box.
        code->setText("300");
        // 300 is out of range and leaves the character box empty. Emptying that box again would
        // signal no change, so the code box has to be cleared in its own right.
        QTest::mouseClick(d->btnClear, Qt::LeftButton);
        QCOMPARE(code->text(), QString());
        d->close();
    }
}

// Supplies a main() that creates the QApplication the widgets need and runs the slots. The moc
// output is included below because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(MemoryTest)
#include "test_memory.moc"
