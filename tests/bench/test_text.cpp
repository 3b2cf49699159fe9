// SPDX-License-Identifier: MIT
// Text over the ANSI code page, the reference crossing, TextFromPointer,
// CutAtFirst and the placement arithmetic.
#include "Binding.h"
#include "Module1.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QtTest>

class TextTest : public QObject {
    Q_OBJECT
private slots:
    void everyByteSurvivesTheTrip();
    void narrow_data();
    void narrow();
    void storageRoundTrip();
    void byRefCopiesTheWholeTemporary();
    void storageFormIsTheWideningAndBack();
    void textFromPointer_data();
    void textFromPointer();
    void textFromNullCallsNothing();
    void boxesShowUpToNul_data();
    void boxesShowUpToNul();
    void lineBoxesSetOverText_data();
    void lineBoxesSetOverText();
    void multiLineBoxesHoldCrLf();
    void shortCutAgreesWithConverter();
    void cutAtFirst_data();
    void cutAtFirst();
    void placedTopLeft_data();
    void placedTopLeft();
};

void TextTest::everyByteSurvivesTheTrip()
{
    QByteArray all(256, Qt::Uninitialized);
    for (int i = 0; i < 256; ++i)
        all[i] = char(i);
    const QString wide = Widen(all);
    QCOMPARE(wide.size(), 256);
    QCOMPARE(wide[0x80], QChar(0x20AC));
    QCOMPARE(wide[0x81], QChar(0x81));  // unassigned: the C1 control of the same value
    QCOMPARE(wide[0xE9], QChar(0xE9));
    QCOMPARE(Narrow(wide), all);
}

// A text of ASCII and Latin-1 letters alone narrows in a pass of its own;
// mixed with one character outside them it narrows through the converter.
// Both give every unit the same byte.
void TextTest::shortCutAgreesWithConverter()
{
    QString latin, mixed = QString(QChar(0x0100));
    for (char16_t u = 0; u < 0x100; ++u)
        if (u < 0x80 || u >= 0xA0) {
            latin += QChar(u);
            mixed += QChar(u);
        }
    QCOMPARE(Narrow(latin), Narrow(mixed).mid(1));
    QCOMPARE(Widen(Narrow(latin)), latin);
}

void TextTest::narrow_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty") << QString() << QByteArray();
    QTest::newRow("NUL units kept") << QString::fromUtf16(u"a\0b", 3) << QByteArray("a\0b", 3);
    QTest::newRow("Western") << QString::fromUtf8("\u00e9\u20ac") << QByteArray("\xE9\x80");
    QTest::newRow("outside the code page") << QString::fromUtf8("x\u0100y") << QByteArray("x?y");
    QTest::newRow("surrogate pair") << QString::fromUtf8("\U0001F600") << QByteArray("?");
    QTest::newRow("lone surrogate") << QString(QChar(0xD800)) << QByteArray("?");
}

void TextTest::narrow()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(Narrow(text), bytes);
}

// The wide reference path: any UTF-16 units, NULs and surrogates included,
// come back unchanged through widening and narrowing of their storage.
void TextTest::storageRoundTrip()
{
    const QString units = QString::fromUtf16(u"\0a\u00e9\u20ac\U0001F600\uFFFF\u0100", 8);
    QCOMPARE(StorageBytes(units).size(), 16);
    QCOMPARE(FromStorage(StorageBytes(units)), units);
    const QString widened = WidenStorage(units);
    QCOMPARE(widened.size(), 16);
    QCOMPARE(NarrowToStorage(widened), units);
}

void TextTest::byRefCopiesTheWholeTemporary()
{
    QString dest(5, QChar(0));
    QString src = QString::fromUtf8("\u00e9t\u00e9");
    Tavix::Strcpy(Tavix::ByRef(dest), Tavix::ByRef(src));
    QCOMPARE(dest, QString::fromUtf16(u"\u00e9t\u00e9\0\0", 5));
    QCOMPARE(src, QString::fromUtf8("\u00e9t\u00e9"));

    // Wide through the reference path: two characters per unit.
    QString wide = WidenStorage(QString(4, QChar(0)));
    QString from = WidenStorage(QString::fromUtf16(u"\u20acz\0", 3));
    Tavix::Wcscpy(Tavix::ByRef(wide), Tavix::ByRef(from));
    QCOMPARE(NarrowToStorage(wide), QString::fromUtf16(u"\u20acz\0\0", 4));
}

// The wide reference path in one step gives the temporary, and the result,
// that widening the storage, copy-in, copy-out and narrowing back give, for
// every unit value in either byte.
void TextTest::storageFormIsTheWideningAndBack()
{
    QString every(0xFFFF, Qt::Uninitialized);
    for (qsizetype i = 0; i < every.size(); ++i)
        every[i] = QChar(char16_t(i + 1));
    const qsizetype bytes = 2 * every.size() + 2;  // and the NUL unit after it

    QString widened = WidenStorage(every), direct = every;
    const Tavix::ByRef stepwise(widened, false), inOne(direct, false, Tavix::ByRef::Form::Storage);
    QCOMPARE(QByteArray(static_cast<const char *>(inOne), bytes),
             QByteArray(static_cast<const char *>(stepwise), bytes));

    QString room = WidenStorage(NulUnits(every.size() + 1)), result;
    const QString source = every + QChar(0);
    auto *from = reinterpret_cast<const char16_t *>(source.utf16());
    Tavix::Wcscpy(Tavix::ByRef(room), from);
    Tavix::Wcscpy(Tavix::ByRef(result, Tavix::ByRef::Nuls{every.size() + 1}, Tavix::ByRef::Form::Storage), from);
    QCOMPARE(result, NarrowToStorage(room));
    QCOMPARE(result, source);
}

void TextTest::textFromPointer_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    QTest::newRow("ASCII") << QStringLiteral("abc");
    QTest::newRow("Western") << QString::fromUtf8("caf\u00e9 \u20ac");
}

// Both widths read text the library holds; no setting enters.
void TextTest::textFromPointer()
{
    QFETCH(QString, text);
    QByteArray narrow = Narrow(text + QChar(0));
    QCOMPARE(TextFromPointer(narrow.constData(), false), text);
    QString wide = text + QChar(0);
    QCOMPARE(TextFromPointer(Units(wide), true), text);
}

void TextTest::textFromNullCallsNothing()
{
    const long before = Tavix::Strlen.calls() + Tavix::Strcpy.calls() + Tavix::Wcslen.calls() + Tavix::Wcscpy.calls();
    QCOMPARE(TextFromPointer(nullptr, false), QStringLiteral("(null)"));
    QCOMPARE(TextFromPointer(nullptr, true), QStringLiteral("(null)"));
    QCOMPARE(Tavix::Strlen.calls() + Tavix::Strcpy.calls() + Tavix::Wcslen.calls() + Tavix::Wcscpy.calls(), before);
}

void TextTest::boxesShowUpToNul_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("plain") << "abc" << "abc";
    QTest::newRow("trailing NULs") << QString::fromUtf16(u"abc\0\0\0", 6) << "abc";
    QTest::newRow("spare room after NUL") << QString::fromUtf16(u"ab\0zz", 5) << "ab";
    QTest::newRow("starts with NUL") << QString::fromUtf16(u"\0abc", 4) << "";
    // Long texts are searched a block at a time: the first NUL of several,
    // on either side of a block's edge and in the part after the last block.
    const QString longText(130, u'x');
    QTest::newRow("long, no NUL") << longText << longText;
    for (qsizetype at : {63, 64, 127, 128, 129}) {
        QString text = longText;
        text[at] = QChar(0);
        text[129] = QChar(0);
        QTest::addRow("long, NUL at %d", int(at)) << text << longText.left(at);
    }
}

// Every kind of box the dialogs use shows a result up to its first NUL.
void TextTest::boxesShowUpToNul()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QLineEdit line;
    QPlainTextEdit multi;
    QLabel label;
    for (QWidget *box : std::initializer_list<QWidget *>{&line, &multi, &label}) {
        SetText(box, text);
        QCOMPARE(TextOf(box), shown);
    }
}

void TextTest::lineBoxesSetOverText_data()
{
    QTest::addColumn<QString>("held");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("the same") << "abc" << "abc" << "abc";
    QTest::newRow("the same and NULs") << "abc" << QString::fromUtf16(u"abc\0zz", 6) << "abc";
    QTest::newRow("longer") << "abc" << "abcd" << "abcd";
    QTest::newRow("shorter") << "abcd" << "abc" << "abc";
    QTest::newRow("shorter at a NUL") << "abc" << QString::fromUtf16(u"ab\0c", 4) << "ab";
    QTest::newRow("empty") << "abc" << QString::fromUtf16(u"\0abc", 4) << "";
    QTest::newRow("a NUL held too") << QString::fromUtf16(u"ab\0cd", 5) << QString::fromUtf16(u"ab\0cd", 5) << "ab";
    const QString longText(200, u'x');
    QString changed = longText;
    changed[130] = u'y';
    QTest::newRow("long, the same") << longText << longText + QChar(0) << longText;
    QTest::newRow("long, one unit changed") << longText << changed << changed;
    QTest::newRow("long, longer") << longText.left(130) << longText << longText;
}

// A line box set again shows the new text up to its first NUL, whatever it
// held, and nothing stays selected.
void TextTest::lineBoxesSetOverText()
{
    QFETCH(QString, held);
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QLineEdit plain;
    std::unique_ptr<QLineEdit> ours(NewLineBox());
    for (QLineEdit *box : {&plain, ours.get()}) {
        box->setText(held);  // however the box came to hold it
        box->selectAll();
        SetText(box, text);
        QCOMPARE(box->text(), shown);
        QVERIFY(!box->hasSelectedText());
    }
}

void TextTest::multiLineBoxesHoldCrLf()
{
    QPlainTextEdit box;
    SetText(&box, "one\r\ntwo\r\n");
    QCOMPARE(box.blockCount(), 3);
    QCOMPARE(TextOf(&box), "one\r\ntwo\r\n");
    box.clear();
    QTest::keyClicks(&box, "a");
    QTest::keyClick(&box, Qt::Key_Return);
    QTest::keyClicks(&box, QString::fromUtf8("b\u00a0c"));
    QCOMPARE(TextOf(&box), QString::fromUtf8("a\r\nb\u00a0c"));  // the no-break space stays
}

void TextTest::cutAtFirst_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("find");
    QTest::addColumn<QString>("cut");
    QTest::newRow("middle") << "Find the @ char" << "@" << "Find the ";
    QTest::newRow("first of two") << "a@b@c" << "@" << "a";
    QTest::newRow("at the start") << "@abc" << "@" << "";
    QTest::newRow("absent") << "abc" << "@" << "abc";
    QTest::newRow("case-sensitive") << "abCabc" << "c" << "abCab";
    QTest::newRow("longer find") << "one, two, three" << ", t" << "one";
}

void TextTest::cutAtFirst()
{
    QFETCH(QString, text);
    QFETCH(QString, find);
    QFETCH(QString, cut);
    CutAtFirst(text, find);
    QCOMPARE(text, cut);
}

// Metrics of 4 px frames, a 19 px caption, 1 px borders and a 20 px menu at
// 15 twips per pixel; the screen is 1024 x 768 px (15360 x 11520 twips).
void TextTest::placedTopLeft_data()
{
    QTest::addColumn<QPoint>("owner");
    QTest::addColumn<int>("flags");
    QTest::addColumn<QSize>("dialog");
    QTest::addColumn<QPoint>("placed");
    const QSize small(3000, 2000);
    QTest::newRow("flags 25") << QPoint(1500, 1500) << 25 << small << QPoint(1500 + 60 + 240, 1500 + 645 + 240);
    QTest::newRow("frame only") << QPoint(0, 0) << 1 << small << QPoint(60 + 240, 60 + 240);
    QTest::newRow("caption only") << QPoint(0, 0) << 8 << small << QPoint(240, 270 + 240);
    QTest::newRow("menu only") << QPoint(0, 0) << 16 << small << QPoint(240, 315 + 240);
    QTest::newRow("right edge") << QPoint(14000, 1500) << 25 << small << QPoint(15360 - 3000, 1500 + 645 + 240);
    QTest::newRow("bottom edge") << QPoint(1500, 11000) << 25 << small << QPoint(1500 + 60 + 240, 11520 - 2000);
    QTest::newRow("beyond left and top") << QPoint(-3000, -2000) << 25 << small
                                         << QPoint(-3000 + 300, -2000 + 885);
}

void TextTest::placedTopLeft()
{
    QFETCH(QPoint, owner);
    QFETCH(int, flags);
    QFETCH(QSize, dialog);
    QFETCH(QPoint, placed);
    const FrameMetrics metrics{4, 4, 19, 1, 20};
    QCOMPARE(PlacedTopLeft(owner, {240, 240}, dialog, {15360, 11520}, metrics, {15, 15}, flags), placed);
}

QTEST_MAIN(TextTest)
#include "test_text.moc"
