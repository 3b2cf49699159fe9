// SPDX-License-Identifier: MIT
// The input readers, the number reading rule and the sync pair, on real boxes.
#include "Module1.h"
#include "ScriptedPrompter.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include <climits>

// Calls ReadNumber, the readers and the two sync functions directly on boxes that belong to the
// test. A reader delivers its number through the first argument, may rewrite the box, and returns
// true when the user answered No and the caller is to give up. While a ScriptedPrompter is in
// scope it answers and records the questions, so it has to exist before the reader is called;
// realQuestionBox leaves it out and answers the message box from a timer. The sync slots connect a
// character box and a code box to each other and check where the pair comes to rest.
class ReadersTest : public QObject {
    Q_OBJECT
private slots:
    void readNumber_data();
    void readNumber();
    void readers_data();
    void readers();
    void readErrorNumber_data();
    void readErrorNumber();
    void sync_data();
    void sync();
    void syncSettlesOnNul();
    void realQuestionBox();
};

void ReadersTest::readNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("no number") << "abc" << 0;
    QTest::newRow("prefix") << "12abc" << 12;
    // Blanks, tabs and line feeds are skipped even inside a number, so the digits on both sides
    // join; a carriage return is not skipped and ends the number.
    QTest::newRow("blank inside") << "1 2" << 12;
    QTest::newRow("tab and line feed") << "\t-\n3" << -3;
    QTest::newRow("carriage return stops") << "1\r2" << 1;
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4, while 2.51 is past the half
    // and gives 3.
    QTest::newRow("half down to even") << "2.5" << 2;
    QTest::newRow("half up to even") << "3.5" << 4;
    QTest::newRow("negative half") << "-2.5" << -2;
    QTest::newRow("over half") << "2.51" << 3;
    QTest::newRow("leading point") << ".7" << 1;
    QTest::newRow("second point stops") << "1.5.9" << 2;
    QTest::newRow("plus sign") << "+8" << 8;
    QTest::newRow("sign alone") << "-" << 0;
    QTest::newRow("exponent E") << "1.5E2" << 150;
    // A d marks an exponent as E does: 25d-1 is 2.5, which rounds to 2.
    QTest::newRow("exponent d") << "25d-1" << 2;
    QTest::newRow("exponent sign without digits") << "7E+" << 7;
    QTest::newRow("hex") << "&H10" << 16;
    QTest::newRow("hex lower case") << "&hff" << 255;
    QTest::newRow("octal") << "&O17" << 15;
    QTest::newRow("octal stops at 8") << "&o78" << 7;
    QTest::newRow("hex without digits") << "&H" << 0;
    // Up to 32 bits a hex number is taken as the bit pattern of a signed integer, so eight Fs are
    // -1; one that needs more bits is clamped instead.
    QTest::newRow("hex 32-bit pattern") << "&HFFFFFFFF" << -1;
    QTest::newRow("hex beyond 32 bits") << "&H1FFFFFFFF" << INT_MAX;
    QTest::newRow("beyond 32 bits") << "99999999999" << INT_MAX;
    QTest::newRow("below 32 bits") << "-99999999999" << INT_MIN;
    QTest::newRow("overflowing double") << "1E999999999999999999999" << INT_MAX;
    QTest::newRow("underflowing double") << "-1E-400" << 0;
    // The second character is a decimal digit in Unicode, so a Unicode-wide digit test would go on
    // reading here.
    QTest::newRow("non-ASCII digit stops") << QString::fromUtf8("4\u0663") << 4;
}

void ReadersTest::readNumber()
{
    QFETCH(QString, text);
    QFETCH(int, value);
    QCOMPARE(ReadNumber(text), value);
}

// One row per reader call: the box's text, the answer to a question, and what
// the reader delivers, writes back and asks.
void ReadersTest::readers_data()
{
    QTest::addColumn<QString>("reader");
    QTest::addColumn<QString>("text");
    // Used by ReadBase alone, which looks at the string to convert to name a base in its question.
    QTest::addColumn<QString>("string");
    QTest::addColumn<bool>("answer");
    // The number is delivered even when the answer is No; the answer changes just the return
    // value.
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("question");
    QTest::addColumn<bool>("abandon");
    const QString zero = "Use zero character/byte count ?";
    QTest::newRow("count empty") << "Count" << "" << "" << true << 0 << "0" << zero << false;
    QTest::newRow("count negative") << "Count" << "-7" << "" << true << 0 << "0" << zero << false;
    QTest::newRow("count zero, No") << "Count" << "0" << "" << false << 0 << "0" << zero << true;
    // Counts stop at 1023, and a clamped count is written back without a question.
    QTest::newRow("count clamped") << "Count" << "5000" << "" << true << 1023 << "1023" << "" << false;
    QTest::newRow("count top") << "Count" << "1023" << "" << true << 1023 << "1023" << "" << false;
    QTest::newRow("count prefix") << "Count" << "12abc" << "" << true << 12 << "12" << "" << false;
    QTest::newRow("count blank") << "Count" << "1 2" << "" << true << 12 << "12" << "" << false;
    QTest::newRow("count half") << "Count" << "2.5" << "" << true << 2 << "2" << "" << false;
    QTest::newRow("count hex") << "Count" << "&H10" << "" << true << 16 << "16" << "" << false;
    QTest::newRow("count huge") << "Count" << "1e300" << "" << true << 1023 << "1023" << "" << false;
    QTest::newRow("code printable") << "CharCode" << "65" << "" << true << 65 << "65" << "" << false;
    QTest::newRow("code tab") << "CharCode" << "9" << "" << true << 9 << "9"
                              << "Use non-printable ASCII character (9) ?" << false;
    QTest::newRow("code tab, No") << "CharCode" << "9" << "" << false << 9 << "9"
                                  << "Use non-printable ASCII character (9) ?" << true;
    // Codes above 255 keep their low byte: 288 - 256 = 32, a printable blank, so nothing is asked.
    QTest::newRow("code wraps") << "CharCode" << "288" << "" << true << 32 << "32" << "" << false;
    QTest::newRow("code 256") << "CharCode" << "256" << "" << true << 0 << "0"
                              << "Use non-printable ASCII character (0) ?" << false;
    // A negative code becomes 0; keeping the low byte of -1 would have given 255.
    QTest::newRow("code negative") << "CharCode" << "-1" << "" << true << 0 << "0"
                                   << "Use non-printable ASCII character (0) ?" << false;
    QTest::newRow("code 300") << "CharCode" << "300" << "" << true << 44 << "44" << "" << false;
    QTest::newRow("code huge") << "CharCode" << "&H7FFFFFFF" << "" << true << 255 << "255" << "" << false;
    QTest::newRow("char first") << "Char" << "xyz" << "" << true << 120 << "xyz" << "" << false;
    QTest::newRow("char Western") << "Char" << QString::fromUtf8("\u00e9") << "" << true << 0xE9
                                  << QString::fromUtf8("\u00e9") << "" << false;
    // The code is the character's place in the Western code page, 0x80, not its Unicode value
    // 0x20AC.
    QTest::newRow("char euro") << "Char" << QString::fromUtf8("\u20ac") << "" << true << 0x80
                               << QString::fromUtf8("\u20ac") << "" << false;
    const QString nul = "No character specified.  Use vbNullChar ?";
    // The NUL is delivered as 0 but the box stays empty, unlike the count and code boxes, which
    // show 0.
    QTest::newRow("char empty") << "Char" << "" << "" << true << 0 << "" << nul << false;
    QTest::newRow("char empty, No") << "Char" << "" << "" << false << 0 << "" << nul << true;
    QTest::newRow("base 16") << "Base" << "16" << "" << true << 16 << "16" << "" << false;
    // A positive base outside 2 to 36 is moved to the nearer end without a question; empty and
    // negative ones ask.
    QTest::newRow("base 1") << "Base" << "1" << "" << true << 2 << "2" << "" << false;
    QTest::newRow("base 99") << "Base" << "99" << "" << true << 36 << "36" << "" << false;
    // The question names 16, but 0 is what is delivered and shown, which leaves the detection to
    // the conversion.
    QTest::newRow("base guess hex") << "Base" << "" << "0x1F" << true << 0 << "0"
                                    << "Base not specified.  Use 16 ?" << false;
    QTest::newRow("base guess octal") << "Base" << "" << "017" << true << 0 << "0"
                                      << "Base not specified.  Use 8 ?" << false;
    QTest::newRow("base guess decimal") << "Base" << "" << "-42" << true << 0 << "0"
                                        << "Base not specified.  Use 10 ?" << false;
    QTest::newRow("base guess none") << "Base" << "" << "abc" << true << 0 << "0"
                                     << "Base not specified.  Use 0 ?" << false;
    // Blanks before the prefix are passed over, the X may be upper case, and no digit need follow
    // it.
    QTest::newRow("base negative, No") << "Base" << "-5" << "  0X" << false << 0 << "0"
                                       << "Base not specified.  Use 16 ?" << true;
}

void ReadersTest::readers()
{
    QFETCH(QString, reader);
    QFETCH(QString, text);
    QFETCH(QString, string);
    QFETCH(bool, answer);
    QFETCH(int, value);
    QFETCH(QString, shown);
    QFETCH(QString, question);
    QFETCH(bool, abandon);
    ScriptedPrompter prompter;
    prompter.answers = {answer};
    QLineEdit box(text);
    // No row expects this number, so a reader that fails to set its argument is caught.
    int32_t got = -12345;
    bool no = reader == "Count" ? ReadCount(got, &box)
        : reader == "CharCode"  ? ReadCharCode(got, &box)
        : reader == "Char"      ? ReadChar(got, &box)
                                : ReadBase(got, &box, string);
    QCOMPARE(got, value);
    QCOMPARE(box.text(), shown);
    QCOMPARE(prompter.asked, question.isEmpty() ? QStringList() : QStringList{"Confirm: " + question});
    QCOMPARE(no, abandon);
}

void ReadersTest::readErrorNumber_data()
{
    QTest::addColumn<int>("chosen");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("abandon");
    QTest::newRow("ENOENT") << 2 << true << 2 << false << false;
    QTest::newRow("EPERM") << 1 << true << 1 << false << false;
    QTest::newRow("nothing chosen, Yes") << -1 << true << 0 << true << false;
    QTest::newRow("nothing chosen, No") << -1 << false << 0 << true << true;
}

void ReadersTest::readErrorNumber()
{
    QFETCH(int, chosen);
    QFETCH(bool, answer);
    QFETCH(int, value);
    QFETCH(bool, asked);
    QFETCH(bool, abandon);
    ScriptedPrompter prompter;
    prompter.answers = {answer};
    QComboBox box;
    box.addItems({"(none) = 0", "EPERM = 1", "ENOENT = 2"});
    box.setCurrentIndex(chosen);
    int32_t got = -1;
    QCOMPARE(ReadErrorNumber(got, &box), abandon);
    QCOMPARE(got, value);
    QCOMPARE(prompter.asked.size(), asked ? 1 : 0);
    if (asked) {
        QCOMPARE(prompter.asked.front(), "Confirm: No error number selected. Use zero ?");
        QCOMPARE(box.currentIndex(), 0);
    }
}

// Typing into one box of a wired pair, as the memory dialogs wire them.
void ReadersTest::sync_data()
{
    QTest::addColumn<QString>("charBefore");
    QTest::addColumn<QString>("codeBefore");
    QTest::addColumn<bool>("typeIntoChar");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("charAfter");
    QTest::addColumn<QString>("codeAfter");
    QTest::newRow("A into char") << "" << "" << true << "A" << "A" << "65";
    QTest::newRow("97 into code") << "" << "" << false << "97" << "a" << "97";
    // 300 and -4 are no character codes here, so the character box keeps q; unlike in
    // ReadCharCode, nothing wraps and the typed text stays.
    QTest::newRow("300 into code") << "q" << "113" << false << "300" << "q" << "300";
    QTest::newRow("-4 into code") << "q" << "113" << false << "-4" << "q" << "-4";
    QTest::newRow("char cleared") << "A" << "65" << true << "" << "" << "";
    QTest::newRow("233 into code") << "" << "" << false << "233" << QString::fromUtf8("\u00e9") << "233";
    // 65.2 rounds to 65, the code A already has, so the character box does not change and the
    // typed text stays.
    QTest::newRow("same code") << "A" << "65" << false << "65.2" << "A" << "65.2";
    QTest::newRow("huge code in char sync") << "" << "99999999" << true << "B" << "B" << "66";
}

void ReadersTest::sync()
{
    QFETCH(QString, charBefore);
    QFETCH(QString, codeBefore);
    QFETCH(bool, typeIntoChar);
    QFETCH(QString, typed);
    QFETCH(QString, charAfter);
    QFETCH(QString, codeAfter);
    // Starting texts go in through the constructors, before the connections, so they set off no
    // sync.
    QLineEdit txtChar(charBefore), txtCode(codeBefore);
    // Each write sets off the other box's handler in turn; the chain ends because QLineEdit emits
    // textChanged just when the text differs.
    connect(&txtChar, &QLineEdit::textChanged, [&] { SyncCodeFromChar(&txtChar, &txtCode); });
    connect(&txtCode, &QLineEdit::textChanged, [&] { SyncCharFromCode(&txtCode, &txtChar); });
    (typeIntoChar ? txtChar : txtCode).setText(typed);
    QCOMPARE(txtChar.text(), charAfter);
    QCOMPARE(txtCode.text(), codeAfter);
}

// Code 0 gives the NUL character, which the box shows as empty: the pair
// must settle instead of writing back and forth.
void ReadersTest::syncSettlesOnNul()
{
    QLineEdit txtChar("x"), txtCode("120");
    int changes = 0;
    connect(&txtChar, &QLineEdit::textChanged, [&] {
        // The cap lets a pair that never settles end in a failed check below instead of recursing
        // without limit.
        if (++changes < 50)
            SyncCodeFromChar(&txtChar, &txtCode);
    });
    connect(&txtCode, &QLineEdit::textChanged, [&] {
        if (++changes < 50)
            SyncCharFromCode(&txtCode, &txtChar);
    });
    txtCode.setText("0");
    QVERIFY(changes < 10);
    QCOMPARE(txtChar.text(), QString());
    // The NUL empties the character box, whose Change then empties the code
    // box: both empty, one of the two states allowed.
    QCOMPARE(txtCode.text(), QString());
}

// Without a scripted prompter a reader asks in a real message box: question
// icon, Yes and No, Yes the default, so Enter answers Yes.
void ReadersTest::realQuestionBox()
{
    for (bool pressNo : {false, true}) {
        QLineEdit box("0");
        box.show();
        QString title, text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QMessageBox::StandardButtons buttons;
        bool yesIsDefault = false;
        // ReadCount does not return while the box is open, so the answer has to be queued first;
        // the timer fires inside the message box's own event loop.
        QTimer::singleShot(0, [&] {
            auto *question = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!question)
                return;
            // Copied out and compared after the call: a failing QCOMPARE in here would leave just
            // the lambda, with the box still open.
            title = question->windowTitle();
            text = question->text();
            icon = question->icon();
            buttons = question->standardButtons();
            yesIsDefault = static_cast<QAbstractButton *>(question->defaultButton()) == question->button(QMessageBox::Yes);
            // No is clicked, while Yes is reached by Return alone, which works just if Yes is the
            // default.
            if (pressNo)
                question->button(QMessageBox::No)->click();
            else
                QTest::keyClick(question, Qt::Key_Return);
        });
        int32_t got = -1;
        QCOMPARE(ReadCount(got, &box), pressNo);
        QCOMPARE(title, "Confirm");
        QCOMPARE(text, "Use zero character/byte count ?");
        QCOMPARE(icon, QMessageBox::Question);
        QCOMPARE(buttons, QMessageBox::Yes | QMessageBox::No);
        QVERIFY(yesIsDefault);
    }
}

// Makes a QApplication, which the widgets here need; the moc include supplies the meta-object of a
// class declared in a source file.
QTEST_MAIN(ReadersTest)
#include "test_readers.moc"
