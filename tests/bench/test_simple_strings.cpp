// SPDX-License-Identifier: MIT
// Copy, append, reverse, case, fill, date and time dialogs, every row on the
// four calling paths.
#include "DialogFixture.h"

#include <QDate>
#include <QRegularExpression>

class SimpleStringsTest : public QObject {
    Q_OBJECT
private slots:
    void init() { f = std::make_unique<DialogFixture>(); }
    void cleanup() { f.reset(); }
    void results_data();
    void results();
    void setAnsweredNo();
    void dateAndTime();
    void clearEmptiesInOrder();

private:
    std::unique_ptr<DialogFixture> f;
};

// inputs: pairs of box and text; the result box after `presses` Executes.
void SimpleStringsTest::results_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<int>("presses");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("narrow");
    QTest::addColumn<QString>("wide");
    const QString a1000(1000, u'a');
    const QString outside = QString::fromUtf8("x\u0100\U0001F600");  // not in the code page
    QTest::newRow("copy") << "strcpy" << QStringList{"txtSrc", "abc", "txtDest", "old text"} << 1 << "txtDest"
                          << "abc" << "abc";
    QTest::newRow("copy empty") << "strcpy" << QStringList{"txtSrc", "", "txtDest", "old"} << 1 << "txtDest" << ""
                                << "";
    QTest::newRow("copy long") << "wcscpy" << QStringList{"txtSrc", a1000} << 1 << "txtDest" << a1000 << a1000;
    QTest::newRow("copy outside the code page") << "strcpy" << QStringList{"txtSrc", outside} << 1 << "txtDest"
                                                << "x??" << outside;
    QTest::newRow("copy C1 and euro") << "strcpy" << QStringList{"txtSrc", QString::fromUtf8("\u0081\u20ac\u00e9")}
                                      << 1 << "txtDest" << QString::fromUtf8("\u0081\u20ac\u00e9")
                                      << QString::fromUtf8("\u0081\u20ac\u00e9");
    QTest::newRow("append") << "strcat" << QStringList{"txtSrc", "def", "txtDest", "abc"} << 1 << "txtDest"
                            << "abcdef" << "abcdef";
    QTest::newRow("append empty source") << "wcscat" << QStringList{"txtSrc", "", "txtDest", "abc"} << 1
                                         << "txtDest" << "abc" << "abc";
    QTest::newRow("append to empty") << "strcat" << QStringList{"txtSrc", "def", "txtDest", ""} << 1 << "txtDest"
                                     << "def" << "def";
    QTest::newRow("append twice") << "strcat" << QStringList{"txtSrc", "de", "txtDest", "abc"} << 2 << "txtDest"
                                  << "abcdede" << "abcdede";
    QTest::newRow("append long to long") << "strcat" << QStringList{"txtSrc", a1000, "txtDest", a1000} << 1
                                         << "txtDest" << a1000 + a1000 << a1000 + a1000;
    QTest::newRow("append outside") << "strcat" << QStringList{"txtSrc", outside, "txtDest", outside} << 1
                                    << "txtDest" << "x??x??" << outside + outside;
    QTest::newRow("reverse") << "_strrev" << QStringList{"txtBuffer", "abc"} << 1 << "txtBuffer" << "cba" << "cba";
    QTest::newRow("reverse twice") << "_wcsrev" << QStringList{"txtBuffer", "abc"} << 2 << "txtBuffer" << "abc"
                                   << "abc";
    QTest::newRow("reverse empty") << "_strrev" << QStringList{"txtBuffer", ""} << 1 << "txtBuffer" << "" << "";
    QTest::newRow("upper") << "_strupr" << QStringList{"txtBuffer", "aBc1"} << 1 << "txtBuffer" << "ABC1" << "ABC1";
    QTest::newRow("upper wide name") << "_wcsupr" << QStringList{"txtBuffer", "aBc1"} << 1 << "txtBuffer" << "ABC1"
                                     << "ABC1";
    QTest::newRow("lower") << "_strlwr" << QStringList{"txtBuffer", "aBc1"} << 1 << "txtBuffer" << "abc1" << "abc1";
    QTest::newRow("set") << "_strset" << QStringList{"txtBuffer", "hello", "txtChar", "x"} << 1 << "txtBuffer"
                         << "xxxxx" << "xxxxx";
    QTest::newRow("set first character counts") << "_wcsset" << QStringList{"txtBuffer", "hello", "txtChar", "xyz"}
                                                << 1 << "txtBuffer" << "xxxxx" << "xxxxx";
    QTest::newRow("set empty character, Yes") << "_strset" << QStringList{"txtBuffer", "hello", "txtChar", ""} << 1
                                              << "txtBuffer" << "" << "";
    // The wide export gets the character's ANSI code (128), not its UTF-16 unit.
    QTest::newRow("set euro") << "_strset" << QStringList{"txtBuffer", "ab", "txtChar", QString::fromUtf8("\u20ac")}
                              << 1 << "txtBuffer" << QString::fromUtf8("\u20ac\u20ac")
                              << QString::fromUtf8("\u0080\u0080");
}

void SimpleStringsTest::results()
{
    QFETCH(QString, function);
    QFETCH(QStringList, inputs);
    QFETCH(int, presses);
    QFETCH(QString, box);
    QFETCH(QString, narrow);
    QFETCH(QString, wide);
    FunctionDialog *d = f->Open(function);
    QVERIFY(d);
    for (const Path &path : kPaths) {
        f->SetPath(path);
        PutAll(d, inputs);
        for (int i = 0; i < presses; ++i)
            Execute(d);
        QVERIFY2(Text(d, box) == (path.wide ? wide : narrow), path.name);
        QVERIFY2(ShowsItsStart(d, box), path.name);
    }
}

void SimpleStringsTest::setAnsweredNo()
{
    FunctionDialog *d = f->Open("_strset");
    PutAll(d, {"txtBuffer", "hello", "txtChar", ""});
    f->prompter.answers = {false};
    const long calls = Tavix::_Strset.calls();
    Execute(d);
    QCOMPARE(f->prompter.asked, QStringList{"Confirm: No character specified.  Use vbNullChar ?"});
    QCOMPARE(Tavix::_Strset.calls(), calls);
    QCOMPARE(Text(d, "txtBuffer"), "hello");
}

// Eight characters from the library's clock, on every path; the time box
// follows the clock.
void SimpleStringsTest::dateAndTime()
{
    FunctionDialog *date = f->Open("_strdate");
    for (const Path &path : kPaths) {
        f->SetPath(path);
        Execute(date);
        const QString shown = Text(date, "txtBuffer");
        QVERIFY2(shown == QDate::currentDate().toString("MM/dd/yy"), qPrintable(shown));
    }
    date->close();
    FunctionDialog *time = f->Open("_wstrtime");
    const QRegularExpression clock("^([01][0-9]|2[0-3]):[0-5][0-9]:[0-5][0-9]$");
    for (const Path &path : kPaths) {
        f->SetPath(path);
        Execute(time);
        QVERIFY2(clock.match(Text(time, "txtBuffer")).hasMatch(), qPrintable(Text(time, "txtBuffer")));
    }
    const QString first = Text(time, "txtBuffer");
    QTest::qWait(1100);
    Execute(time);
    QVERIFY(Text(time, "txtBuffer") != first);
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
    QCOMPARE(Text(c, "txtSrc") + Text(c, "txtDest"), QString());
}

QTEST_MAIN(SimpleStringsTest)
#include "test_simple_strings.moc"
