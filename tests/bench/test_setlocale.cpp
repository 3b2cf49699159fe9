// SPDX-License-Identifier: MIT
// The locale dialog on the four paths: its lists, Load, the steps of Execute
// with the second name for a code page, both "Error" messages, and Clear.
// Every test puts the locale and the environment back.
#include "DialogFixture.h"

#include "dialogs/dlgSetlocale.h"

#include <QRegularExpression>

namespace {

// A null locale argument makes the library report the current name without changing it. A null
// answer becomes a null QString. It uses the narrow export on every path, so the results do not
// depend on the dialog's settings.
QString LibraryName(int category)
{
    const char *name = Tavix::Setlocale(category, nullptr);
    return name ? QString::fromLatin1(name) : QString();
}

}  // namespace

// Checks the locale dialog against the library itself: choices go in through the three combo
// boxes, and the text box, the recorded messages and the name from LibraryName() are compared
// afterwards. The locale and LC_ALL belong to the whole process, so init() and cleanup() frame
// each test, and the loops over kPaths set the locale to "C" before each pass. Within a pass,
// successive Executes build on each other's locale.
class SetlocaleTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // A null QByteArray means the variable was not set, which cleanup() tells apart from one
        // set to empty text.
        saved_ = qgetenv("LC_ALL");
        // The user's default locale, as the library finds it.
        qputenv("LC_ALL", "de_DE.UTF-8");
        f = std::make_unique<DialogFixture>();
    }
    void cleanup()
    {
        // The fixture goes before the locale is reset, so nothing done while it is destroyed can
        // outlast the reset.
        f.reset();
        Tavix::Setlocale(TAVIX_LC_ALL, "C");
        if (saved_.isNull())
            qunsetenv("LC_ALL");
        else
            qputenv("LC_ALL", saved_);
    }
    void lists();
    void loadReadsWithoutChanging();
    void steps_data();
    void steps();
    void refusedLanguage();
    void everyLanguageIsAccepted();
    void categoriesCarryTheirNumbers();
    void clearSetsTheUserDefault();

private:
    // The function name and the width of the settings both follow the path, so a wide path opens
    // "_wsetlocale" and a narrow one "setlocale".
    dlgSetlocale *OpenOn(const Path &path)
    {
        auto *d = qobject_cast<dlgSetlocale *>(f->Open(path.wide ? "_wsetlocale" : "setlocale"));
        f->SetPath(path);
        return d;
    }
    // findText() gives -1 for text that is not in the list, which would leave the box without a
    // choice, so items must be spelled exactly as listed. An empty string selects the empty entry.
    static void Choose(QComboBox *box, const QString &item) { box->setCurrentIndex(box->findText(item)); }

    std::unique_ptr<DialogFixture> f;
    QByteArray saved_;
};

// The locale box scrolls and wraps; the lists hold their items, in order.
void SetlocaleTest::lists()
{
    dlgSetlocale *d = qobject_cast<dlgSetlocale *>(f->Open("setlocale"));
    QVERIFY(d);
    QCOMPARE(d->txtCurrLocale->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(d->txtCurrLocale->wordWrapMode(), QTextOption::WordWrap);
    auto items = [](QComboBox *box) {
        QStringList texts;
        for (int i = 0; i < box->count(); ++i)
            texts << box->itemText(i);
        return texts;
    };
    QCOMPARE(items(d->cbxCategory),
             QStringList({"LC_ALL", "LC_COLLATE", "LC_CTYPE", "LC_MONETARY", "LC_NUMERIC", "LC_TIME"}));
    // Each item carries its own index as the category number, 0 for LC_ALL to 5 for LC_TIME.
    // categoriesCarryTheirNumbers() relies on this when it uses one number for both the box and
    // the library.
    for (int i = 0; i < d->cbxCategory->count(); ++i)
        QCOMPARE(d->cbxCategory->itemData(i).toInt(), i);
    const QStringList languages = items(d->cbxLang);
    QCOMPARE(languages,
             QStringList({"", "(null)", "Belgian", "C", "Czech", "Danish", "Dutch", "English", "English-Aus",
                          "English-Can", "English-NZ", "English-UK", "Finnish", "French", "French-Belgian",
                          "French-Canadian", "French-Swiss", "German", "German-Austrian", "German-Swiss", "Greek",
                          "Hungarian", "Italian", "Italian-Swiss", "Norwegian", "Norwegian-Nynorsk", "Polish",
                          "Portuguese", "Portuguese-Brazilian", "Russian", "Slovak", "Spanish", "Spanish-Mexican",
                          "Spanish-Modern", "Swedish", "Turkish"}));
    QStringList sorted = languages;
    sorted.sort(Qt::CaseInsensitive);
    QCOMPARE(languages, sorted);
    QCOMPARE(items(d->cbxCP), QStringList({"", "ANSI", "OEM"}));
    for (QComboBox *box : {d->cbxCategory, d->cbxLang, d->cbxCP}) {
        QVERIFY(!box->isEditable());
        QCOMPARE(box->currentIndex(), 0);
    }
}

// Load shows the name with blanks for ";" and leaves the locale as it was.
void SetlocaleTest::loadReadsWithoutChanging()
{
    for (const Path &path : kPaths) {
        Tavix::Setlocale(TAVIX_LC_ALL, "C");
        dlgSetlocale *d = OpenOn(path);
        QCOMPARE(TextOf(d->txtCurrLocale), "C");
        d->close();
        // Only one category changes, so the library can no longer answer with a single name and
        // lists all five. The dialog is closed first and opened again so that it reads the new
        // state.
        QVERIFY(Tavix::Setlocale(TAVIX_LC_TIME, "German"));
        d = OpenOn(path);
        QVERIFY2(TextOf(d->txtCurrLocale)
                     == "LC_COLLATE=C LC_CTYPE=C LC_MONETARY=C LC_NUMERIC=C LC_TIME=German_Germany.1252",
                 path.name);
        QCOMPARE(LibraryName(TAVIX_LC_TIME), "German_Germany.1252");
        QCOMPARE(LibraryName(TAVIX_LC_CTYPE), "C");
        d->close();
    }
}

// Each row: Executes as "category|language|code page", then the box, the
// messages and the name of LC_ALL that the library holds afterwards.
void SetlocaleTest::steps_data()
{
    QTest::addColumn<QStringList>("executes");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QStringList>("told");
    QTest::addColumn<QString>("after");
    const QString german = "German_Germany.1252";
    const QString mixed = "LC_COLLATE=C;LC_CTYPE=" + german + ";LC_MONETARY=C;LC_NUMERIC=C;LC_TIME=C";
    // The first Execute sets LC_CTYPE alone. The second reads through "(null)" and sets nothing,
    // so the box shows the mixed name.
    QTest::newRow("one category, then read all")
        << QStringList{"LC_CTYPE|German|", "LC_ALL|(null)|"} << QString(mixed).replace(';', ' ') << QStringList()
        << mixed;
    QTest::newRow("German with OEM") << QStringList{"LC_ALL|German|OEM"} << "German_Germany.850" << QStringList()
                                     << "German_Germany.850";
    // The box shows the name of the chosen category only, while the last column lists every
    // category.
    QTest::newRow("English-UK with ANSI") << QStringList{"LC_NUMERIC|English-UK|ANSI"}
                                          << "English_United Kingdom.1252" << QStringList()
                                          << "LC_COLLATE=C;LC_CTYPE=C;LC_MONETARY=C;LC_NUMERIC=English_United "
                                             "Kingdom.1252;LC_TIME=C";
    QTest::newRow("C with ANSI") << QStringList{"LC_ALL|C|ANSI"} << "C"
                                 << QStringList{"Error: C language ANSI code page not supported."} << "C";
    // The empty language is the user's default, German here. It stays in force when the code page
    // is refused, and the message has two blanks because the language text between them is empty.
    QTest::newRow("default with ANSI") << QStringList{"LC_ALL||ANSI"} << german
                                       << QStringList{"Error:  language ANSI code page not supported."} << german;
    // The country's English name is no country key, so the code page is refused.
    QTest::newRow("country name that is no key")
        << QStringList{"LC_COLLATE|Czech|OEM"} << "Czech_Czech Republic.1250"
        << QStringList{"Error: Czech language OEM code page not supported."}
        << "LC_COLLATE=Czech_Czech Republic.1250;LC_CTYPE=C;LC_MONETARY=C;LC_NUMERIC=C;LC_TIME=C";
    // The first step leaves French with page 1252. The second only reads, so OEM neither changes
    // the page nor gives a message.
    QTest::newRow("(null) ignores the code page")
        << QStringList{"LC_TIME|French|", "LC_TIME|(null)|OEM"} << "French_France.1252" << QStringList()
        << "LC_COLLATE=C;LC_CTYPE=C;LC_MONETARY=C;LC_NUMERIC=C;LC_TIME=French_France.1252";
}

void SetlocaleTest::steps()
{
    QFETCH(QStringList, executes);
    QFETCH(QString, shown);
    QFETCH(QStringList, told);
    QFETCH(QString, after);
    for (const Path &path : kPaths) {
        Tavix::Setlocale(TAVIX_LC_ALL, "C");
        // The prompter lives as long as the fixture, so messages from the previous path would
        // otherwise be compared again.
        f->prompter.told.clear();
        dlgSetlocale *d = OpenOn(path);
        // Counted after the reset and the opening, and compared before LibraryName() runs, so only
        // the Executes in between can raise the numbers.
        const long wide = Tavix::_Wsetlocale.calls(), narrow = Tavix::Setlocale.calls();
        for (const QString &execute : executes) {
            // split() keeps empty parts, so "LC_ALL||ANSI" gives three entries with an empty
            // language in the middle.
            const QStringList choice = execute.split(u'|');
            Choose(d->cbxCategory, choice[0]);
            Choose(d->cbxLang, choice[1]);
            Choose(d->cbxCP, choice[2]);
            Execute(d);
        }
        // The width of the settings picks the export, whatever the caption.
        QCOMPARE(Tavix::_Wsetlocale.calls() > wide, path.wide);
        QCOMPARE(Tavix::Setlocale.calls() > narrow, !path.wide);
        QVERIFY2(TextOf(d->txtCurrLocale) == shown, path.name);
        QVERIFY2(f->prompter.told == told, path.name);
        QVERIFY2(LibraryName(TAVIX_LC_ALL) == after, path.name);
        d->close();
    }
}

// A name the library refuses gives the message and changes nothing.
void SetlocaleTest::refusedLanguage()
{
    for (const Path &path : kPaths) {
        Tavix::Setlocale(TAVIX_LC_ALL, "C");
        dlgSetlocale *d = OpenOn(path);
        f->prompter.told.clear();
        // The box is not editable, so an unknown name has to be added as an item before it can be
        // chosen.
        d->cbxLang->addItem("Klingon");
        Choose(d->cbxLang, "Klingon");
        // With a code page chosen as well, the single message expected below shows that a refused
        // language gives no second message about the page.
        Choose(d->cbxCP, "ANSI");
        Execute(d);
        QCOMPARE(f->prompter.told, QStringList{"Error: Klingon language support not installed."});
        QCOMPARE(TextOf(d->txtCurrLocale), "C");
        QCOMPARE(LibraryName(TAVIX_LC_ALL), "C");
        d->close();
    }
}

// Every language of the list is one the library takes, with its ANSI page.
void SetlocaleTest::everyLanguageIsAccepted()
{
    // Language, underscore, country, dot and digits, as in "English_United Kingdom.1252". The
    // plain name "C" does not fit and is compared separately.
    const QRegularExpression expanded(R"(^[A-Z][A-Za-z ,()-]*_[A-Z][A-Za-z .-]*\.\d+$)");
    dlgSetlocale *d = qobject_cast<dlgSetlocale *>(f->Open("setlocale"));
    // Starts at 2 to pass over the empty entry and "(null)", which name no language. The category
    // box stays on its first item, LC_ALL, so every round replaces the whole locale.
    for (int i = 2; i < d->cbxLang->count(); ++i) {
        const QString language = d->cbxLang->itemText(i);
        d->cbxLang->setCurrentIndex(i);
        Execute(d);
        const QString shown = TextOf(d->txtCurrLocale);
        QVERIFY2(language == "C" ? shown == "C" : expanded.match(shown).hasMatch(), qPrintable(language));
        QCOMPARE(shown, LibraryName(TAVIX_LC_ALL));
    }
    QCOMPARE(f->prompter.told, QStringList());
}

void SetlocaleTest::categoriesCarryTheirNumbers()
{
    dlgSetlocale *d = qobject_cast<dlgSetlocale *>(f->Open("setlocale"));
    // The empty first entry lines the names up with categories 1 to 5, so category 3, LC_MONETARY,
    // gets English. Five different languages make a mixed-up number visible.
    const QStringList languages = {"", "Danish", "German", "English", "French", "Italian"};
    for (int k = 1; k <= 5; ++k) {
        d->cbxCategory->setCurrentIndex(k);
        Choose(d->cbxLang, languages[k]);
        Execute(d);
    }
    // Reading starts only after all five are set, so a later step that overwrote an earlier
    // category would be noticed.
    for (int k = 1; k <= 5; ++k) {
        d->cbxCategory->setCurrentIndex(k);
        Choose(d->cbxLang, "(null)");
        Execute(d);
        QCOMPARE(TextOf(d->txtCurrLocale), LibraryName(k));
        QVERIFY(LibraryName(k).startsWith(languages[k] + "_"));
    }
}

// Clear sets every category to the user's default and chooses the first items.
void SetlocaleTest::clearSetsTheUserDefault()
{
    for (const Path &path : kPaths) {
        Tavix::Setlocale(TAVIX_LC_ALL, "C");
        dlgSetlocale *d = OpenOn(path);
        // None of these is the first item, so the index checks below prove that Clear moved all
        // three boxes. The French choice is not executed.
        Choose(d->cbxCategory, "LC_TIME");
        Choose(d->cbxLang, "French");
        Choose(d->cbxCP, "OEM");
        QTest::mouseClick(d->btnClear, Qt::LeftButton);
        QVERIFY2(TextOf(d->txtCurrLocale) == "German_Germany.1252", path.name);
        // A single name for LC_ALL means that all categories agree; differing ones would be listed
        // separately. German comes from the LC_ALL variable set in init().
        QCOMPARE(LibraryName(TAVIX_LC_ALL), "German_Germany.1252");
        for (QComboBox *box : {d->cbxCategory, d->cbxLang, d->cbxCP})
            QCOMPARE(box->currentIndex(), 0);
        d->close();
    }
}

// Supplies main() and runs the private slots as tests, with init() and cleanup() around each one.
// The moc output is included below because the Q_OBJECT class is declared in a source file, not a
// header.
QTEST_MAIN(SetlocaleTest)
#include "test_setlocale.moc"
