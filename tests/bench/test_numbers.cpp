// SPDX-License-Identifier: MIT
// Integer and floating-point conversion dialogs: value, tail, selection and
// the "Error" message built from the library's text, on the four paths.
#include "DialogFixture.h"

#include "dialogs/dlgStrtod.h"

// Opens a conversion dialog through the fixture, fills its boxes by name, runs Execute and
// compares what the boxes and the prompter then hold. Qt Test runs a slot once per row of the
// _data slot of the same name, and the conversions rows are each tried on every entry of kPaths as
// well. The prompter keeps its messages from one dialog to the next, so a slot that compares the
// whole list of them clears it before Execute. doubleText needs no dialog and hands its values
// straight to DoubleText.
class NumbersTest : public DialogTest {
    Q_OBJECT
private slots:
    void conversions_data();
    void conversions();
    void tailOutsideTheCodePage();
    void baseAnsweredNo();
    void onlyTheFirstOverflows();
    void decimalCommaShownAsPoint();
    void doubleText_data();
    void doubleText();
};

// error: the message's text after "<caption>: ", empty for none. selected: the
// length of the selection, which always starts at 0.
void NumbersTest::conversions_data()
{
    QTest::addColumn<QString>("function");  // the narrow name
    QTest::addColumn<QString>("string");
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("tail");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("error");
    const QString range = "Result too large.";
    // 3001 characters, which is where the selection lengths of 3001 and, with "0." and "5" around
    // it, 3004 come from.
    const QString huge = "1" + QString(3000, u'0');
    auto row = [](const char *name, const char *function, const QString &string, const QString &base,
                  const QString &result, const QString &tail, int selected, const QString &error) {
        QTest::newRow(name) << function << string << base << result << tail << selected << error;
    };
    row("123abc", "strtol", "123abc", "10", "123", "abc", 3, "");
    // The selection counts the skipped blanks and the sign: 2 + 1 + 2 = 5.
    row("blanks and sign", "strtol", "  -42", "10", "-42", "", 5, "");
    row("ff base 16", "strtol", "ff", "16", "255", "", 2, "");
    row("ff base 10", "strtol", "ff", "10", "0", "ff", 0, "");
    // Digits 1, 0, 1 in base 2 make 5; the 2 is no binary digit and starts the tail.
    row("base 1 reads as 2", "strtol", "1012", "1", "5", "2", 3, "");
    // The base is brought down to 36, where z is the digit 35: 35 * 36 + 35 = 1295.
    row("base 99 reads as 36", "strtol", "zz!", "99", "1295", "!", 2, "");
    row("base of thousands of digits", "strtol", "zz!", QString(3000, u'9'), "1295", "!", 2, "");
    row("largest", "strtol", "2147483647", "10", "2147483647", "", 10, "");
    // An overflowing number is still consumed to its last digit, so the value is clamped but tail
    // and selection are those of a number in range.
    row("one past the largest", "strtol", "2147483648", "10", "2147483647", "", 10, range);
    row("one past the smallest", "strtol", "-2147483649 x", "10", "-2147483648", " x", 11, range);
    row("thousands of digits", "strtol", huge + "z", "10", "2147483647", "z", 3001, range);
    row("empty", "strtol", "", "10", "0", "", 0, "");
    row("3.14xyz", "strtod", "3.14xyz", "", "3.14", "xyz", 4, "");
    row("150", "strtod", "150", "", "150", "", 3, "");
    row("exponent and sign", "strtod", " -0.5e1;", "", "-5", ";", 7, "");
    row("1e999", "strtod", "1e999", "", "???", "", 5, range);
    row("underflow", "strtod", "1e-999", "", "???", "", 6, range);
    row("thousands of digits overflow", "strtod", huge, "", "???", "", 3001, range);
    row("thousands of digits in range", "strtod", "0." + huge + "5", "", "0.1", "", 3004, "");
    row("abc", "strtod", "abc", "", "0", "abc", 0, "");
}

void NumbersTest::conversions()
{
    QFETCH(QString, function);
    QFETCH(QString, string);
    QFETCH(QString, base);
    QFETCH(QString, result);
    QFETCH(QString, tail);
    QFETCH(int, selected);
    QFETCH(QString, error);
    for (const Path &path : kPaths) {
        FunctionDialog *d = f->OpenOn(path, function);
        PutAll(d, {"txtBuffer", string, "txtBase", base});
        // Focus starts on the button, so the check below proves that Execute moved it to the text
        // box.
        d->btnExecute->setFocus();
        f->prompter.told.clear();
        Execute(d);
        QVERIFY2(Text(d, "txtResult") == result, path.name);
        QVERIFY2(Text(d, "txtTail") == tail, path.name);
        QCOMPARE(Selection(d, "txtBuffer"), std::make_pair(0, selected));
        QCOMPARE(d->focusWidget(), Box(d, "txtBuffer"));
        // The caption is taken from the window because the wide paths show the wide name, such as
        // wcstod for strtod.
        QCOMPARE(f->prompter.told,
                 error.isEmpty() ? QStringList() : QStringList{"Error: " + d->windowTitle() + ": " + error});
        QVERIFY(f->prompter.asked.isEmpty());
        d->close();
    }
}

// A narrow tail shows "?" for a character the code page lacks; the selection
// still covers just the converted digits. The wide floating-point conversion
// reports such a unit as an illegal sequence.
void NumbersTest::tailOutsideTheCodePage()
{
    const QString pair = QString::fromUtf8("\U0001F600");
    for (const Path &path : kPaths) {
        FunctionDialog *d = f->OpenOn(path, "strtol");
        PutAll(d, {"txtBuffer", "12" + pair + pair, "txtBase", "10"});
        Execute(d);
        QCOMPARE(Text(d, "txtResult"), "12");
        // Each pair is two UTF-16 units but one character, so two pairs narrow to two question
        // marks, not four.
        QVERIFY2(Text(d, "txtTail") == (path.wide ? pair + pair : "??"), path.name);
        QCOMPARE(Selection(d, "txtBuffer"), std::make_pair(0, 2));
        d->close();
    }
    const QString euro = QString::fromUtf8("\u20ac");
    for (const Path &path : kPaths) {
        f->prompter.told.clear();
        FunctionDialog *d = f->OpenOn(path, "strtod");
        Put(d, "txtBuffer", "12" + euro);
        Execute(d);
        // The code page has the euro sign, so the narrow tail keeps it, while the wide call fails
        // and leaves no number to show.
        QVERIFY2(Text(d, "txtResult") == (path.wide ? "???" : "12"), path.name);
        QCOMPARE(Text(d, "txtTail"), euro);
        QCOMPARE(f->prompter.told,
                 path.wide ? QStringList{"Error: wcstod: Illegal byte sequence."} : QStringList());
        d->close();
    }
}

// The proposed base names what the library will detect; No converts nothing.
void NumbersTest::baseAnsweredNo()
{
    FunctionDialog *d = f->Open("strtol");
    PutAll(d, {"txtBuffer", "0x1A", "txtResult", "stale"});
    // Answers are used in order: No for the first Execute, Yes for the second.
    f->prompter.answers = {false, true};
    const long calls = Tavix::Strtol.calls();
    Execute(d);
    QCOMPARE(f->prompter.asked, QStringList{"Confirm: Base not specified.  Use 16 ?"});
    // An unchanged call count shows that No stops before the library is reached; the stale result
    // stays for the same reason.
    QCOMPARE(Tavix::Strtol.calls(), calls);
    QCOMPARE(Text(d, "txtBase"), "0");
    QCOMPARE(Text(d, "txtResult"), "stale");
    Execute(d);
    QCOMPARE(Text(d, "txtBase"), "0");
    QCOMPARE(Text(d, "txtResult"), "26");
    QCOMPARE(Text(d, "txtTail"), QString());
    // A negative base counts as not specified; the leading 0 then selects octal, 1 * 8 + 7 = 15.
    PutAll(d, {"txtBuffer", "017", "txtBase", "-3"});
    Execute(d);
    QCOMPARE(f->prompter.asked.back(), "Confirm: Base not specified.  Use 8 ?");
    QCOMPARE(Text(d, "txtResult"), "15");
}

// The marker is written afresh before every conversion, so an error left by
// the first Execute never shows in the second.
void NumbersTest::onlyTheFirstOverflows()
{
    for (const char *function : {"wcstol", "strtod"}) {
        FunctionDialog *d = f->Open(function);
        f->prompter.told.clear();
        // The integer conversion overflows on the digits and stops at e; the floating-point one
        // overflows with the exponent.
        PutAll(d, {"txtBuffer", "99999999999999999999e999", "txtBase", "10"});
        Execute(d);
        PutAll(d, {"txtBuffer", "5"});
        Execute(d);
        QCOMPARE(f->prompter.told, QStringList{"Error: " + QString(function) + ": Result too large."});
        QCOMPARE(Text(d, "txtResult"), "5");
        QCOMPARE(Tavix::geterrno(), 1);
        d->close();
    }
}

// A German numeric locale reads a decimal comma; the result is shown with a
// full stop all the same.
void NumbersTest::decimalCommaShownAsPoint()
{
    QVERIFY(Tavix::Setlocale(TAVIX_LC_NUMERIC, "German"));
    FunctionDialog *d = f->Open("strtod");
    PutAll(d, {"txtBuffer", "3,25.5"});
    Execute(d);
    // Both texts are read and the locale put back before comparing, because a failing QCOMPARE
    // returns at once and would leave German set for the later slots.
    const QString result = Text(d, "txtResult"), tail = Text(d, "txtTail");
    Tavix::Setlocale(TAVIX_LC_ALL, "C");
    QCOMPARE(result, "3.25");
    QCOMPARE(tail, ".5");
}

void NumbersTest::doubleText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("3.14") << 3.14 << "3.14";
    QTest::newRow("150") << 150.0 << "150";
    QTest::newRow("zero") << 0.0 << "0";
    QTest::newRow("negative zero") << -0.0 << "-0";
    // Takes all 17 digits, since 0.3 would read back as a different double.
    QTest::newRow("shortest round trip") << 0.1 + 0.2 << "0.30000000000000004";
    QTest::newRow("small plain") << 1e-5 << "0.00001";
    QTest::newRow("smaller") << 1.5e-7 << "1.5e-07";
    QTest::newRow("below 1e15") << 999999999999999.0 << "999999999999999";
    // Plain digits end just below 1e15; from there the exponent form is used.
    QTest::newRow("1e15") << 1e15 << "1e+15";
    QTest::newRow("largest") << 1.7976931348623157e308 << "1.7976931348623157e+308";
}

void NumbersTest::doubleText()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(DoubleText(value), text);
}

QTEST_MAIN(NumbersTest)
#include "test_numbers.moc"
