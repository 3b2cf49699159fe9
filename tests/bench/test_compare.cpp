// SPDX-License-Identifier: MIT
// Compare, counted compare and transform dialogs on the four paths, in "C"
// and in real locales: the verdicts, the rewritten descriptions, the count
// question and the two passes of the transform.
#include "DialogFixture.h"

// Drives the compare and transform dialogs through the main window's own controls, then reads
// their boxes back and compares the call counters of the Tavix wrappers before and after, so a
// test sees both the answer and which entry was called. Each test runs on its own window and
// prompter, but the locale belongs to the process: a test that needs one sets it before opening
// the dialog, and cleanup returns it to "C". The table-driven tests walk kPaths with a new dialog
// for each path.
class CompareTest : public QObject {
    Q_OBJECT
private slots:
    // Runs before each data row, not just each test function, so prompter.asked starts empty for
    // every row of verdicts.
    void init() { f = std::make_unique<DialogFixture>(); }
    // The locale is put back here and not at the end of the tests, because a failed QVERIFY or
    // QCOMPARE returns from the test at once and would leave "German" in force for the next one.
    void cleanup()
    {
        f.reset();
        Tavix::Setlocale(TAVIX_LC_ALL, "C");
    }
    void verdicts_data();
    void verdicts();
    void zeroCountQuestion();
    void unservedName();
    void transformInC_data();
    void transformInC();
    void transformInGerman();
    void transformShowsCollationLocale();

private:
    std::unique_ptr<DialogFixture> f;
};

// count: the count box's text, written back as shown in shownCount.
void CompareTest::verdicts_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("function");  // the narrow name
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<QString>("shownCount");
    const QString lt = "1st String < 2nd String", eq = "1st String = 2nd String", gt = "1st String > 2nd String";
    const QString auml = QString::fromUtf8("\u00e4");
    const QString longA = QString(3000, u'a');
    // Takes the verdict ahead of the count so that rows without a count can leave the last two
    // arguments out; the values are still streamed in the order of the addColumn calls, which has
    // to match.
    auto row = [](const char *name, const char *locale, const char *function, const QString &first,
                  const QString &second, const QString &verdict, const char *count = "", const char *shown = "") {
        QTest::newRow(name) << locale << function << first << second << count << verdict << shown;
    };
    row("abc abd", "C", "strcmp", "abc", "abd", lt);
    row("two empty strings", "C", "strcmp", "", "", eq);
    // By value "a" is 97 and "B" is 66, so "a" is the greater; the English rows below turn this
    // round, as collation puts the letter before the case.
    row("a B by byte values", "C", "strcmp", "a", "B", gt);
    row("z A, a unit difference", "C", "strcmp", "z", "A", gt);
    row("strcoll a B in C", "C", "strcoll", "a", "B", gt);
    row("strcoll a B in English", "English", "strcoll", "a", "B", lt);
    row("_stricmp a B", "C", "_stricmp", "a", "B", lt);
    row("_stricoll a B in C", "C", "_stricoll", "a", "B", lt);
    row("_stricoll a B in English", "English", "_stricoll", "a", "B", lt);
    row("_stricmp ABC abc", "C", "_stricmp", "ABC", "abc", eq);
    // The umlaut is 228 as a byte and as a unit, above the 98 of "b", so both widths agree.
    row("umlaut after b in C", "C", "strcoll", auml, "b", gt);
    row("umlaut before b in German", "German", "strcoll", auml, "b", lt);
    row("case-blind umlaut in German", "German", "_stricoll", QString::fromUtf8("\u00c4rger"), auml + "rger", eq);
    row("long strings", "C", "strcmp", longA + "b", longA + "c", lt);
    row("strncmp 3", "C", "strncmp", "abcX", "abcY", eq, "3", "3");
    row("strncmp 4", "C", "strncmp", "abcX", "abcY", lt, "4", "4");
    // The count box comes back as 1023, the most a count may be; the strings differ at the fourth
    // character, so the verdict is the same as with 4.
    row("strncmp 5000 compares whole", "C", "strncmp", "abcX", "abcY", lt, "5000", "1023");
    // The strings differ only at character 3001, which 1023 does not reach: equal here, though the
    // same pair compares as less in the uncounted row.
    row("count within a long prefix", "C", "strncmp", longA + "b", longA + "c", eq, "1023", "1023");
    row("_strnicmp 2", "C", "_strnicmp", "ABx", "aby", eq, "2", "2");
    row("_strncoll a B in English", "English", "_strncoll", "a", "B", lt, "1", "1");
    // The count may be typed in hexadecimal: &H10 is written back as 16.
    row("_strnicoll in German", "German", "_strnicoll", auml + "x", "b", lt, "&H10", "16");
}

void CompareTest::verdicts()
{
    QFETCH(QString, locale);
    QFETCH(QString, function);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, count);
    QFETCH(QString, verdict);
    QFETCH(QString, shownCount);
    QVERIFY(Tavix::Setlocale(TAVIX_LC_ALL, locale.toLatin1().constData()));
    // The total over the eight wide compare entries. Only its growth across one Execute matters: 1
    // on a wide path, 0 on a narrow one, whichever function the row names.
    auto wideCalls = [] {
        return Tavix::Wcscmp.calls() + Tavix::Wcscoll.calls() + Tavix::_Wcsicmp.calls() + Tavix::_Wcsicoll.calls()
            + Tavix::Wcsncmp.calls() + Tavix::_Wcsncoll.calls() + Tavix::_Wcsnicmp.calls()
            + Tavix::_Wcsnicoll.calls();
    };
    for (const Path &path : kPaths) {
        FunctionDialog *d = f->OpenOn(path, function);
        // Rows without a count pass an empty one, which Put ignores when the dialog has no such
        // box.
        PutAll(d, {"txtBuf1", first, "txtBuf2", second, "txtCount", count});
        const long wide = wideCalls();
        Execute(d);
        QCOMPARE(wideCalls() - wide, path.wide ? 1 : 0);
        QVERIFY2(Text(d, "txtComp") == verdict, path.name);
        QCOMPARE(Text(d, "txtBuf1"), first);
        // Of the names in the table only the counted ones contain an "n".
        if (function.contains('n'))
            QCOMPARE(Text(d, "txtCount"), shownCount);
        QVERIFY(f->prompter.asked.isEmpty());
        d->close();
    }
}

// An empty count asks; No calls nothing and leaves the verdict, Yes compares
// no characters.
void CompareTest::zeroCountQuestion()
{
    FunctionDialog *d = f->Open("_wcsncoll");
    // The planted "stale" tells a verdict left alone from one that was cleared.
    PutAll(d, {"txtBuf1", "a", "txtBuf2", "b", "txtComp", "stale"});
    // One answer for each Execute below: No, then Yes.
    f->prompter.answers = {false, true};
    const long calls = Tavix::_Wcsncoll.calls();
    Execute(d);
    QCOMPARE(Tavix::_Wcsncoll.calls(), calls);
    QCOMPARE(Text(d, "txtComp"), "stale");
    // The empty box reads "0" even after No, and the second Execute asks again on that zero.
    QCOMPARE(Text(d, "txtCount"), "0");
    Execute(d);
    QCOMPARE(f->prompter.asked, QStringList(2, "Confirm: Use zero character/byte count ?"));
    QCOMPARE(Text(d, "txtComp"), "1st String = 2nd String");
}

// A caption none of the four indexes names keeps the lead alone and calls nothing.
void CompareTest::unservedName()
{
    f->w->cbxCFunction->addItem("strcmpx");
    f->w->cbxCFunction->setCurrentText("strcmpx");
    // Built straight from the factory and loaded by hand, with a context for the invented name,
    // instead of through Open; the test therefore deletes the dialog itself.
    FunctionDialog *d = FactoryOf("dlgStrcmp")(f->w.get());
    d->Load(ContextOf("dlgStrcmp", QStringLiteral("strcmpx"), f->w->settings));
    QCOMPARE(d->FunctionIndex, 0);
    QCOMPARE(d->lblInfo->text(), "Compare two strings");
    // Both widths are summed, so the check holds whichever one the window is set to.
    const long calls = Tavix::Strcmp.calls() + Tavix::Wcscmp.calls();
    Execute(d);
    QCOMPARE(Tavix::Strcmp.calls() + Tavix::Wcscmp.calls(), calls);
    QCOMPARE(Text(d, "txtComp"), QString());
    delete d;
}

void CompareTest::transformInC_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("dest");
    QTest::addColumn<QString>("count");
    // The expected counts carry the leading space with which the dialog shows a number.
    QTest::newRow("hello") << "hello" << "hello" << " 5";
    QTest::newRow("empty") << "" << "" << " 0";
    QTest::newRow("long") << QString(2000, u'k') << QString(2000, u'k') << " 2000";
}

// In "C" the first pass gives the length and the second copies the string.
void CompareTest::transformInC()
{
    QFETCH(QString, source);
    QFETCH(QString, dest);
    QFETCH(QString, count);
    for (const Path &path : kPaths) {
        FunctionDialog *d = f->OpenOn(path, "strxfrm");
        QCOMPARE(Text(d, "txtCurrLocale"), "C");
        Put(d, "txtSrc", source);
        const long calls = Tavix::Strxfrm.calls() + Tavix::Wcsxfrm.calls();
        Execute(d);
        // Both passes are expected for the empty source too, where the length is 0.
        QCOMPARE(Tavix::Strxfrm.calls() + Tavix::Wcsxfrm.calls() - calls, 2);
        QVERIFY2(Text(d, "txtDest") == dest, path.name);
        QVERIFY2(Text(d, "txtCount") == count, path.name);
        d->close();
    }
}

// Under a German collation the dialog shows the sort key: narrow its bytes as
// ANSI characters and its length L with the terminator; wide the same bytes as
// units and L - 1, the full buffer being passed in the second pass.
void CompareTest::transformInGerman()
{
    QVERIFY(Tavix::Setlocale(TAVIX_LC_ALL, "German"));
    const QString word = QString::fromUtf8("Stra\u00dfe");
    const QByteArray narrowWord = Narrow(word);
    // The expected key is made here by the same two passes: a null destination of size 0 yields
    // the length, then a buffer of that length receives the key.
    const uint32_t length = Tavix::Strxfrm(nullptr, narrowWord.constData(), 0);
    // Checked before the length sizes the buffer; above 1, the key still holds something once its
    // terminator is chopped off.
    QVERIFY(length > 1 && length < 2147483647u);
    QByteArray key(length, '\0');
    QCOMPARE(Tavix::Strxfrm(key.data(), narrowWord.constData(), length), length);
    key.chop(1);
    // A NUL within the key would end the text in the box early, and the comparison with the whole
    // key would fail.
    QVERIFY(!key.contains('\0'));
    QString units;
    // Through uint8_t, since a signed char would extend its sign: byte 0x87 has to become unit
    // 0x0087, not 0xFF87. On the narrow paths the same byte is shown as its ANSI character, the
    // double dagger.
    for (char byte : key)
        units += QChar(char16_t(uint8_t(byte)));
    for (const Path &path : kPaths) {
        FunctionDialog *d = f->OpenOn(path, "strxfrm");
        Put(d, "txtSrc", word);
        Execute(d);
        QVERIFY2(Text(d, "txtDest") == (path.wide ? units : Widen(key)), path.name);
        // With a length of 20, for instance, the narrow paths show " 20" and the wide ones " 19".
        QVERIFY2(Text(d, "txtCount") == ' ' + QString::number(path.wide ? length - 1 : length), path.name);
        d->close();
    }
}

void CompareTest::transformShowsCollationLocale()
{
    // Only the character type category changes here, so a dialog that showed that category, not
    // the collation, would fail the "C" check below.
    QVERIFY(Tavix::Setlocale(TAVIX_LC_CTYPE, "German"));
    FunctionDialog *d = f->Open("wcsxfrm");
    QCOMPARE(Text(d, "txtCurrLocale"), "C");
    d->close();
    QVERIFY(Tavix::Setlocale(TAVIX_LC_COLLATE, "German"));
    for (const char *function : {"strxfrm", "wcsxfrm"}) {
        d = f->Open(function);
        // The box gives the full name of the locale, not the short "German" it was set by.
        QCOMPARE(Text(d, "txtCurrLocale"), "German_Germany.1252");
        d->close();
    }
}

QTEST_MAIN(CompareTest)
#include "test_compare.moc"
