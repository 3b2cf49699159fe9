// SPDX-License-Identifier: MIT
// Counted copy, append and fill dialogs on the four calling paths: the
// sizing of their buffers, the reader order and the copy left unterminated.
#include "DialogFixture.h"

class CountedStringsTest : public DialogTest {
    Q_OBJECT
private slots:
    void results_data();
    void results();
    void questions_data();
    void questions();
};

void CountedStringsTest::results_data()
{
    AddWidthColumns();
    QTest::addColumn<QString>("count");  // txtCount after Execute
    const QString hw = "Hello world";
    const QString emoji = QString::fromUtf8("\U0001F600");  // two units, one "?" byte
    auto row = [](const char *name, const char *function, const QStringList &inputs, const char *box,
                  const QString &narrow, const QString &wide, const char *count) {
        QTest::newRow(name) << function << inputs << box << narrow << wide << count;
    };
    row("copy 2, no terminator", "strncpy", {"txtDest", hw, "txtSrc", "abc", "txtCount", "2"}, "txtDest",
        "abllo world", "abllo world", "2");
    row("copy 5, padded", "strncpy", {"txtDest", hw, "txtSrc", "abc", "txtCount", "5"}, "txtDest", "abc", "abc", "5");
    row("copy into empty", "strncpy", {"txtDest", "", "txtSrc", "abcdefgh", "txtCount", "5"}, "txtDest", "abcde",
        "abcde", "5");
    row("copy 0", "strncpy", {"txtDest", hw, "txtSrc", "abc", "txtCount", "0"}, "txtDest", hw, hw, "0");
    row("copy clamped", "strncpy", {"txtDest", "x", "txtSrc", QString(1500, u'q'), "txtCount", "2000"}, "txtDest",
        QString(1023, u'q'), QString(1023, u'q'), "1023");
    // The destination's ANSI form is one byte shorter than its text.
    row("copy over a pair", "strncpy", {"txtDest", emoji, "txtSrc", "abcdef", "txtCount", "3"}, "txtDest", "abc",
        "abc", "3");
    row("append 3", "strncat", {"txtDest", "Hello", "txtSrc", " world", "txtCount", "3"}, "txtDest", "Hello wo",
        "Hello wo", "3");
    row("append 20", "strncat", {"txtDest", "Hello", "txtSrc", " world", "txtCount", "20"}, "txtDest", "Hello world",
        "Hello world", "20");
    row("append long", "strncat", {"txtDest", QString(1000, u'd'), "txtSrc", QString(1000, u's'), "txtCount", "5000"},
        "txtDest", QString(1000, u'd') + QString(1000, u's'), QString(1000, u'd') + QString(1000, u's'), "1023");
    row("append outside the code page", "strncat", {"txtDest", emoji, "txtSrc", emoji + emoji, "txtCount", "3"},
        "txtDest", "???", emoji + emoji + QChar(0xD83D), "3");
    row("set 3", "_strnset", {"txtBuffer", "Hello", "txtChar", "x", "txtCount", "3"}, "txtBuffer", "xxxlo", "xxxlo",
        "3");
    row("set stops at the terminator", "_strnset", {"txtBuffer", "Hello", "txtChar", "x", "txtCount", "10"},
        "txtBuffer", "xxxxx", "xxxxx", "10");
    row("set NUL", "_strnset", {"txtBuffer", "Hello", "txtChar", "", "txtCount", "2"}, "txtBuffer", "", "", "2");
    row("set euro", "_strnset", {"txtBuffer", "Hello", "txtChar", QString::fromUtf8("\u20ac"), "txtCount", "2"},
        "txtBuffer", QString::fromUtf8("\u20ac\u20acllo"), QString::fromUtf8("\u0080\u0080llo"), "2");
}

void CountedStringsTest::results()
{
    QFETCH(QString, count);
    ResultsOnEveryPath(*f, 1, [&](FunctionDialog *d) { QCOMPARE(Text(d, "txtCount"), count); });
}

// Character before count; No stops before any call and leaves the boxes as
// they were, but for the count written back.
void CountedStringsTest::questions_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QList<bool>>("answers");
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<QString>("shownCount");
    QTest::addColumn<bool>("called");
    const QString noChar = "Confirm: No character specified.  Use vbNullChar ?";
    const QString zero = "Confirm: Use zero character/byte count ?";
    // A negative count is treated as zero: it raises the same question and is shown as 0.
    QTest::newRow("count -7, No") << "strncpy" << QStringList{"txtDest", "old", "txtSrc", "abc", "txtCount", "-7"}
                                  << QList<bool>{false} << QStringList{zero} << "0" << false;
    QTest::newRow("empty count, Yes") << "strncat" << QStringList{"txtDest", "old", "txtSrc", "abc", "txtCount", ""}
                                      << QList<bool>{true} << QStringList{zero} << "0" << true;
    // The No to the character question comes before the count is read, so the "x" stays as typed.
    QTest::newRow("no character, No") << "_strnset"
                                      << QStringList{"txtBuffer", "old", "txtChar", "", "txtCount", "x"}
                                      << QList<bool>{false} << QStringList{noChar} << "x" << false;
    QTest::newRow("both asked in order") << "_wcsnset"
                                         << QStringList{"txtBuffer", "old", "txtChar", "", "txtCount", ""}
                                         << QList<bool>{true, false} << QStringList{noChar, zero} << "0" << false;
}

void CountedStringsTest::questions()
{
    QFETCH(QString, function);
    QFETCH(QStringList, inputs);
    QFETCH(QList<bool>, answers);
    QFETCH(QStringList, asked);
    QFETCH(QString, shownCount);
    QFETCH(bool, called);
    FunctionDialog *d = f->Open(function);
    PutAll(d, inputs);
    f->prompter.answers = answers;
    auto calls = [] {
        return Tavix::Strncpy.calls() + Tavix::Strncat.calls() + Tavix::_Strnset.calls() + Tavix::Wcsncpy.calls()
            + Tavix::Wcsncat.calls() + Tavix::_Wcsnset.calls();
    };
    const long before = calls();
    Execute(d);
    QCOMPARE(f->prompter.asked, asked);
    QCOMPARE(calls() - before, called ? 1 : 0);
    QCOMPARE(Text(d, "txtCount"), shownCount);
    // Appending zero characters changes nothing, so "old" also holds for the row answered Yes;
    // _strnset and _wcsnset are the names holding nset.
    QCOMPARE(Text(d, function.contains("nset") ? "txtBuffer" : "txtDest"), "old");
}

QTEST_MAIN(CountedStringsTest)
#include "test_counted_strings.moc"
