// SPDX-License-Identifier: MIT
// The token dialog on the four calling paths: the list of tokens, one first
// call with the buffer and then 0 until no token is left.
#include "DialogFixture.h"

class TokenTest : public QObject {
    Q_OBJECT
private slots:
    void init() { f = std::make_unique<DialogFixture>(); }
    void cleanup() { f.reset(); }
    void boxesAndOrder();
    void tokens_data();
    void tokens();
    void unfinishedTokenisingDoesNotLeak();

private:
    static QStringList Tokens(QWidget *dialog);
    std::unique_ptr<DialogFixture> f;
};

QStringList TokenTest::Tokens(QWidget *dialog)
{
    auto *list = dialog->findChild<QListWidget *>("lbxToken");
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->item(i)->text();
    return items;
}

// Multi-line boxes, and a list in the order the tokens were found that
// Clear empties.
void TokenTest::boxesAndOrder()
{
    FunctionDialog *d = f->Open("wcstok");
    QVERIFY(d);
    QVERIFY(qobject_cast<QPlainTextEdit *>(Box(d, "txtBuffer")) && qobject_cast<QPlainTextEdit *>(Box(d, "txtCharSet")));
    QVERIFY(!d->findChild<QListWidget *>("lbxToken")->isSortingEnabled());
    PutAll(d, {"txtBuffer", "b a", "txtCharSet", " "});
    Execute(d);
    QCOMPARE(Tokens(d), (QStringList{"b", "a"}));  // in the order found
    QTest::mouseClick(d->btnClear, Qt::LeftButton);
    QCOMPARE(Text(d, "txtBuffer") + Text(d, "txtCharSet"), QString());
    QCOMPARE(Tokens(d), QStringList());
}

void TokenTest::tokens_data()
{
    QTest::addColumn<QString>("string");
    QTest::addColumn<QString>("delimiters");
    QTest::addColumn<QStringList>("narrow");
    QTest::addColumn<QStringList>("wide");
    const QString pair = QString::fromUtf8("\U0001F600");
    auto same = [](const char *name, const QString &s, const QString &d, const QStringList &t) {
        QTest::newRow(name) << s << d << t << t;
    };
    same("empty fields give no item", "a,b;;c", ",;", {"a", "b", "c"});
    same("leading and trailing delimiters", ",,a,", ",", {"a"});
    same("no delimiters", "a b,c", "", {"a b,c"});
    same("empty string", "", ",", {});
    same("only delimiters", ",;,", ";,", {});
    same("lines split at the line break", "one two\nthree", "\n ", {"one", "two", "three"});
    same("a token keeps the line break", "one\ntwo", " ", {"one\r\ntwo"});
    same("many tokens", QString("x,").repeated(400), ",", QStringList(400, "x"));
    same("one long token", QString(1000, u'q'), ",", {QString(1000, u'q')});
    // A pair is one "?" in the ANSI form: a "?" delimiter splits there only when narrow.
    QTest::newRow("outside the code page") << "a" + pair + "b" << "?" << QStringList{"a", "b"}
                                           << QStringList{"a" + pair + "b"};
}

void TokenTest::tokens()
{
    QFETCH(QString, string);
    QFETCH(QString, delimiters);
    QFETCH(QStringList, narrow);
    QFETCH(QStringList, wide);
    FunctionDialog *d = f->Open("strtok");
    for (const Path &path : kPaths) {
        f->SetPath(path);
        PutAll(d, {"txtBuffer", string, "txtCharSet", delimiters});
        const long calls = Tavix::Strtok.calls() + Tavix::Wcstok.calls();
        // Twice: each Execute starts over with a new buffer.
        for (int run = 0; run < 2; ++run) {
            Execute(d);
            QVERIFY2(Tokens(d) == (path.wide ? wide : narrow), path.name);
        }
        QCOMPARE(Tavix::Strtok.calls() + Tavix::Wcstok.calls() - calls, 2 * ((path.wide ? wide : narrow).size() + 1));
        QCOMPARE(Text(d, "txtBuffer"), QString(string).replace("\n", "\r\n"));
    }
}

// A tokenisation left unfinished by another caller on this thread does not
// leak into the next Execute.
void TokenTest::unfinishedTokenisingDoesNotLeak()
{
    char other[] = "p q r";
    char16_t otherWide[] = u"p q r";
    Tavix::Strtok(other, " ");
    Tavix::Wcstok(otherWide, u" ");
    FunctionDialog *d = f->Open("strtok");
    for (const Path &path : kPaths) {
        f->SetPath(path);
        PutAll(d, {"txtBuffer", "a;b", "txtCharSet", ";"});
        Execute(d);
        QVERIFY2(Tokens(d) == (QStringList{"a", "b"}), path.name);
    }
}

QTEST_MAIN(TokenTest)
#include "test_token.moc"
