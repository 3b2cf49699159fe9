// SPDX-License-Identifier: MIT
// Copy, append, reverse, case, fill, date and time dialogs, every row on the
// four calling paths.
#include "DialogFixture.h"

#include <QDate>
#include <QTime>

// Drives the copy, append, reverse, case, fill, date and time dialogs through their widgets and
// compares the text left in their boxes. The table-driven part takes its cases from results_data,
// and results hands each one to ResultsOnEveryPath. The other slots open a dialog themselves
// through the inherited fixture f, fill its boxes, press a button and read the boxes back.
// Anything that steers an Execute, such as the calling path or the prompter's answers, is set on
// the fixture before the press.
class SimpleStringsTest : public DialogTest {
    Q_OBJECT
private slots:
    void results_data();
    void results();
    void setAnsweredNo();
    void dateAndTime();
    void clearEmptiesInOrder();
};

// The result box after `presses` Executes.
void SimpleStringsTest::results_data()
{
    // This has to come before the "presses" column, because a row's values are matched to the
    // columns in order: function, box names paired with their texts, result box, narrow result,
    // wide result, and last the number of presses.
    AddWidthColumns();
    QTest::addColumn<int>("presses");
    const QString a1000(1000, u'a');
    const QString outside = QString::fromUtf8("x\u0100\U0001F600");  // not in the code page
    QTest::newRow("copy") << "strcpy" << QStringList{"txtSrc", "abc", "txtDest", "old text"} << "txtDest"
                          << "abc" << "abc" << 1;
    QTest::newRow("copy empty") << "strcpy" << QStringList{"txtSrc", "", "txtDest", "old"} << "txtDest" << ""
                                << "" << 1;
    QTest::newRow("copy long") << "wcscpy" << QStringList{"txtSrc", a1000} << "txtDest" << a1000 << a1000 << 1;
    QTest::newRow("copy outside the code page") << "strcpy" << QStringList{"txtSrc", outside} << "txtDest"
                                                << "x??" << outside << 1;
    QTest::newRow("copy C1 and euro") << "strcpy" << QStringList{"txtSrc", QString::fromUtf8("\u0081\u20ac\u00e9")}
                                      << "txtDest" << QString::fromUtf8("\u0081\u20ac\u00e9")
                                      << QString::fromUtf8("\u0081\u20ac\u00e9") << 1;
    QTest::newRow("append") << "strcat" << QStringList{"txtSrc", "def", "txtDest", "abc"} << "txtDest"
                            << "abcdef" << "abcdef" << 1;
    QTest::newRow("append empty source") << "wcscat" << QStringList{"txtSrc", "", "txtDest", "abc"} << "txtDest"
                                         << "abc" << "abc" << 1;
    QTest::newRow("append to empty") << "strcat" << QStringList{"txtSrc", "def", "txtDest", ""} << "txtDest"
                                     << "def" << "def" << 1;
    // The second press works on what the first left in txtDest: "abc" becomes "abcde", then
    // "abcdede".
    QTest::newRow("append twice") << "strcat" << QStringList{"txtSrc", "de", "txtDest", "abc"} << "txtDest"
                                  << "abcdede" << "abcdede" << 2;
    QTest::newRow("append long to long") << "strcat" << QStringList{"txtSrc", a1000, "txtDest", a1000} << "txtDest"
                                         << a1000 + a1000 << a1000 + a1000 << 1;
    QTest::newRow("append outside") << "strcat" << QStringList{"txtSrc", outside, "txtDest", outside} << "txtDest"
                                    << "x??x??" << outside + outside << 1;
    QTest::newRow("reverse") << "_strrev" << QStringList{"txtBuffer", "abc"} << "txtBuffer" << "cba" << "cba" << 1;
    QTest::newRow("reverse twice") << "_wcsrev" << QStringList{"txtBuffer", "abc"} << "txtBuffer" << "abc"
                                   << "abc" << 2;
    QTest::newRow("reverse empty") << "_strrev" << QStringList{"txtBuffer", ""} << "txtBuffer" << "" << "" << 1;
    QTest::newRow("upper") << "_strupr" << QStringList{"txtBuffer", "aBc1"} << "txtBuffer" << "ABC1" << "ABC1" << 1;
    QTest::newRow("upper wide name") << "_wcsupr" << QStringList{"txtBuffer", "aBc1"} << "txtBuffer" << "ABC1"
                                     << "ABC1" << 1;
    QTest::newRow("lower") << "_strlwr" << QStringList{"txtBuffer", "aBc1"} << "txtBuffer" << "abc1" << "abc1" << 1;
    QTest::newRow("set") << "_strset" << QStringList{"txtBuffer", "hello", "txtChar", "x"} << "txtBuffer"
                         << "xxxxx" << "xxxxx" << 1;
    QTest::newRow("set first character counts") << "_wcsset" << QStringList{"txtBuffer", "hello", "txtChar", "xyz"}
                                                << "txtBuffer" << "xxxxx" << "xxxxx" << 1;
    // The row carries no answer of its own, so it relies on the fixture's prompter agreeing by
    // default. All five characters then become NUL, and a box shows its text only up to the first
    // NUL, so the result is empty.
    QTest::newRow("set empty character, Yes") << "_strset" << QStringList{"txtBuffer", "hello", "txtChar", ""}
                                              << "txtBuffer" << "" << "" << 1;
    // The wide export gets the character's ANSI code (128), not its UTF-16 unit.
    QTest::newRow("set euro") << "_strset" << QStringList{"txtBuffer", "ab", "txtChar", QString::fromUtf8("\u20ac")}
                              << "txtBuffer" << QString::fromUtf8("\u20ac\u20ac")
                              << QString::fromUtf8("\u0080\u0080") << 1;
}

void SimpleStringsTest::results()
{
    // Only the press count is fetched here; the columns from AddWidthColumns are left to
    // ResultsOnEveryPath.
    QFETCH(int, presses);
    ResultsOnEveryPath(*f, presses);
}

// Refusing the question must end the Execute before the export is reached: the call count stays
// put and "hello" remains in the box.
void SimpleStringsTest::setAnsweredNo()
{
    FunctionDialog *d = f->Open("_strset");
    PutAll(d, {"txtBuffer", "hello", "txtChar", ""});
    // Must be set before Execute, since the question is asked during it.
    f->prompter.answers = {false};
    const long calls = Tavix::_Strset.calls();
    Execute(d);
    // Comparing the whole list also proves that the question came exactly once.
    QCOMPARE(f->prompter.asked, QStringList{"Confirm: No character specified.  Use vbNullChar ?"});
    QCOMPARE(Tavix::_Strset.calls(), calls);
    QCOMPARE(Text(d, "txtBuffer"), "hello");
}

// Eight characters from the library's clock, on every path: the date and
// the time of the moment of the Execute, read between two readings of the
// bench's own clock (a pass over midnight between them allows either).
void SimpleStringsTest::dateAndTime()
{
    FunctionDialog *date = f->Open("_strdate");
    for (const Path &path : kPaths) {
        f->SetPath(path);
        const QDate before = QDate::currentDate();
        Execute(date);
        const QDate after = QDate::currentDate();
        const QString shown = Text(date, "txtBuffer");
        // Month, day and two-digit year: 5 March 2024 reads "03/05/24".
        QVERIFY2(shown == before.toString("MM/dd/yy") || shown == after.toString("MM/dd/yy"), qPrintable(shown));
    }
    date->close();
    FunctionDialog *time = f->Open("_wstrtime");
    for (const Path &path : kPaths) {
        f->SetPath(path);
        // Whole seconds, because the dialog shows no fraction. With milliseconds kept, a reading
        // at 12:00:01.900 would lie after a correctly shown "12:00:01".
        const int before = QTime::currentTime().msecsSinceStartOfDay() / 1000;
        Execute(time);
        const int after = QTime::currentTime().msecsSinceStartOfDay() / 1000;
        const QString text = Text(time, "txtBuffer");
        const QTime shown = QTime::fromString(text, "HH:mm:ss");
        // Checked before the arithmetic, because an invalid QTime counts as 0 milliseconds and
        // would pass for midnight.
        QVERIFY2(shown.isValid(), qPrintable(text));
        const int at = shown.msecsSinceStartOfDay() / 1000;
        // If before is greater than after, the day has turned in between. With before 86399 and
        // after 0, both 23:59:59 and 00:00:00 are accepted; a plain range test would reject every
        // time.
        QVERIFY2(before <= after ? at >= before && at <= after : at >= before || at <= after, qPrintable(text));
    }
}

void SimpleStringsTest::clearEmptiesInOrder()
{
    FunctionDialog *d = f->Open("_strset");
    PutAll(d, {"txtBuffer", "abc", "txtChar", "x"});
    QTest::mouseClick(d->btnClear, Qt::LeftButton);
    QCOMPARE(Text(d, "txtBuffer"), QString());
    QCOMPARE(Text(d, "txtChar"), QString());
    FunctionDialog *c = f->Open("strcat");
    PutAll(c, {"txtSrc", "abc", "txtDest", "x"});
    QTest::mouseClick(c->btnClear, Qt::LeftButton);
    // The joined text is empty only if both boxes are, so one comparison covers the pair.
    QCOMPARE(Text(c, "txtSrc") + Text(c, "txtDest"), QString());
}

QTEST_MAIN(SimpleStringsTest)
#include "test_simple_strings.moc"
