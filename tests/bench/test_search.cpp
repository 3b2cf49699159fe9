// SPDX-License-Identifier: MIT
// Character, substring, character-set and span searches on the four paths:
// the tail, "(null)", "???", the selection and the focus.
#include "DialogFixture.h"

// Drives the search dialogs through their controls: two text boxes are filled, Execute runs the
// function, and the checks read the result box, the selection in txtBuffer and the focus.
// searches() takes every row through all of kPaths in one open dialog, so each pass has to set up
// its own starting state. The other two tests cover what the rows cannot express: state kept on a
// miss, and the question asked about an empty character box.
class SearchTest : public DialogTest {
    Q_OBJECT
private slots:
    void searches_data();
    void searches();
    void missLeavesSelectionAndFocus();
    void emptyCharacterAnsweredNo();
};

// result: the tail, or the 1-based position of the span dialog; a miss selects
// nothing.
void SearchTest::searches_data()
{
    // QFETCH in searches() finds these columns by name and needs the same type. start is 0-based,
    // although the span dialogs show a 1-based position.
    QTest::addColumn<QString>("function");
    QTest::addColumn<QString>("string");
    QTest::addColumn<QString>("second");  // character, substring or set
    QTest::addColumn<QString>("narrow");
    QTest::addColumn<QString>("wide");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");
    const QString euro = QString::fromUtf8("\u20ac");
    // One character that takes two UTF-16 units, so the row using it expects length 3, the pair
    // plus "y", though the narrow tail "?y" has two characters.
    const QString pair = QString::fromUtf8("\U0001F600");
    // 1000 characters with the only "b" at index 999, so a text cut short on the way would lose
    // it.
    const QString a1000 = QString(999, u'a') + u'b';
    QTest::newRow("strchr l") << "strchr" << "Hello" << "l" << "llo" << "llo" << 2 << 1;
    QTest::newRow("strrchr l") << "strrchr" << "Hello" << "l" << "lo" << "lo" << 3 << 1;
    QTest::newRow("wcschr first character counts") << "wcschr" << "Hello" << "lx" << "llo" << "llo" << 2 << 1;
    QTest::newRow("strchr missing") << "strchr" << "Hello" << "z" << "(null)" << "(null)" << -1 << 0;
    QTest::newRow("strchr empty string") << "strchr" << "" << "a" << "(null)" << "(null)" << -1 << 0;
    // The code passed is the ANSI code 128, not the euro sign's UTF-16 unit.
    QTest::newRow("strchr euro") << "strchr" << "a" + euro + "b" << euro << euro + "b" << "(null)" << 1 << 1;
    QTest::newRow("strchr long") << "strchr" << a1000 << "b" << "b" << "b" << 999 << 1;
    QTest::newRow("wcschr long tail") << "wcschr" << a1000 << "a" << a1000 << a1000 << 0 << 1;
    QTest::newRow("strstr o w") << "strstr" << "Hello world" << "o w" << "o world" << "o world" << 4 << 3;
    // An empty substring matches at index 0 with length 0. It still counts as a hit, so the focus
    // must move although nothing is selected.
    QTest::newRow("strstr empty substring") << "strstr" << "Hello" << "" << "Hello" << "Hello" << 0 << 0;
    QTest::newRow("wcsstr missing") << "wcsstr" << "Hello" << "lol" << "(null)" << "(null)" << -1 << 0;
    QTest::newRow("strstr longer than the string") << "strstr" << "ab" << "abc" << "(null)" << "(null)" << -1 << 0;
    // In the ANSI form a pair is one "?", which the narrow search finds; the
    // selection holds the whole pair.
    QTest::newRow("strstr outside the code page") << "strstr" << "x" + pair + "y" << "?y" << "?y" << "(null)" << 1
                                                  << 3;
    QTest::newRow("strpbrk xyzl") << "strpbrk" << "Hello" << "xyzl" << "llo" << "llo" << 2 << 1;
    QTest::newRow("strpbrk empty set") << "strpbrk" << "Hello" << "" << "(null)" << "(null)" << -1 << 0;
    // The string's order decides, not the set's: "e" at index 1 comes before "o" at index 4.
    QTest::newRow("wcspbrk first of several") << "wcspbrk" << "Hello" << "oe" << "ello" << "ello" << 1 << 1;
    // The span "aabb" is 4 long, so index 4 is selected and the box shows 4 + 1 = 5.
    QTest::newRow("strspn aabbc") << "strspn" << "aabbc" << "ab" << "5" << "5" << 4 << 1;
    QTest::newRow("strcspn lo") << "strcspn" << "Hello" << "lo" << "3" << "3" << 2 << 1;
    QTest::newRow("strspn whole") << "strspn" << "aaa" << "a" << "???" << "???" << -1 << 0;
    QTest::newRow("strcspn none") << "wcscspn" << "Hello" << "xyz" << "???" << "???" << -1 << 0;
    QTest::newRow("strspn empty string") << "strspn" << "" << "a" << "???" << "???" << -1 << 0;
    QTest::newRow("strspn first stops") << "strspn" << "Hello" << "" << "1" << "1" << 0 << 1;
    QTest::newRow("strspn long") << "wcsspn" << a1000 << "a" << "1000" << "1000" << 999 << 1;
}

void SearchTest::searches()
{
    QFETCH(QString, function);
    QFETCH(QString, string);
    QFETCH(QString, second);
    QFETCH(QString, narrow);
    QFETCH(QString, wide);
    QFETCH(int, start);
    QFETCH(int, length);
    FunctionDialog *d = f->Open(function);
    QVERIFY(d);
    const bool span = function.contains("spn");
    const QString result = span ? "txtCharPos" : "txtTail";
    const QString secondBox = function.contains("chr") ? "txtChar" : "txtCharSet";
    for (const Path &path : kPaths) {
        f->SetPath(path);
        PutAll(d, {"txtBuffer", string, secondBox, second});
        // A hit on an earlier path leaves the focus in txtBuffer. Without this step a later miss,
        // as in the euro row, would find it still there.
        d->btnExecute->setFocus();
        Execute(d);
        const QString expected = path.wide ? wide : narrow;
        QVERIFY2(Text(d, result) == expected, path.name);
        QVERIFY2(ShowsItsStart(d, result), path.name);
        QCOMPARE(Text(d, "txtBuffer"), string);
        const bool hit = expected != "(null)" && expected != "???";
        const auto [at, selected] = Selection(d, "txtBuffer");
        // The start is compared on a hit only, so the -1 in the rows for misses is never checked.
        QVERIFY2(hit ? at == start && selected == length : selected == 0, path.name);
        QCOMPARE(d->focusWidget() == Box(d, "txtBuffer"), hit);
    }
}

// A miss leaves an earlier selection and the focus as they were.
void SearchTest::missLeavesSelectionAndFocus()
{
    FunctionDialog *d = f->Open("strchr");
    auto *buffer = qobject_cast<QLineEdit *>(Box(d, "txtBuffer"));
    PutAll(d, {"txtBuffer", "Hello", "txtChar", "z", "txtTail", "stale"});
    // Selects "el", which differs from both an empty selection and a one-character hit, so a
    // change by Execute would show.
    buffer->setSelection(1, 2);
    d->btnExecute->setFocus();
    Execute(d);
    QCOMPARE(Text(d, "txtTail"), "(null)");
    QCOMPARE(Selection(d, "txtBuffer"), std::make_pair(1, 2));
    QVERIFY(d->focusWidget() != buffer);
}

// An empty character box asks; No searches nothing, Yes finds the terminator.
void SearchTest::emptyCharacterAnsweredNo()
{
    FunctionDialog *d = f->Open("strchr");
    PutAll(d, {"txtBuffer", "Hello", "txtChar", "", "txtTail", "stale"});
    // One answer for each Execute below: No first, then Yes.
    f->prompter.answers = {false, true};
    const long calls = Tavix::Strchr.calls();
    Execute(d);
    QCOMPARE(Tavix::Strchr.calls(), calls);
    QCOMPARE(Text(d, "txtTail"), "stale");
    Execute(d);
    QCOMPARE(f->prompter.asked.size(), 2);
    QCOMPARE(f->prompter.asked.back(), "Confirm: No character specified.  Use vbNullChar ?");
    // The terminator is found at index 5, where the tail is empty text and not "(null)". The
    // cursor goes there and the focus moves as on a hit, with no character to select.
    QCOMPARE(Text(d, "txtTail"), QString());
    auto *buffer = qobject_cast<QLineEdit *>(Box(d, "txtBuffer"));
    QCOMPARE(buffer->cursorPosition(), 5);
    QVERIFY(!buffer->hasSelectedText());
    QCOMPARE(d->focusWidget(), buffer);
}

QTEST_MAIN(SearchTest)
#include "test_search.moc"
