// SPDX-License-Identifier: MIT
// Every function dialog as it opens: which dialog a name opens, its caption,
// description and controls, and what Load and Clear leave in its boxes.
#include "DialogFixture.h"

namespace {

// A box that shows the current locale, which Clear leaves as it is.
const QString kKept = QStringLiteral("(kept)");

// The box's content as Clear leaves it: given in the row's pairs, else empty.
QString Cleared(const QStringList &pairs, const QString &box)
{
    // The pairs are a flat list, box then content, hence the step of two; the test on i + 1 also
    // covers an empty list and a last name without content.
    for (qsizetype i = 0; i + 1 < pairs.size(); i += 2)
        if (pairs[i] == box)
            return pairs[i + 1];
    // A null QString equals an empty one, so boxes not listed compare equal to empty text.
    return QString();
}

// The export a catalogue name is served by: its capitalised form, "_wstr"
// becoming "_WStr".
QString ExportOf(QString name)
{
    // The letter to raise stands after a leading underscore: memcpy becomes Memcpy and _strdate
    // becomes _Strdate. The name must hold a letter there, since otherwise the index would be out
    // of range.
    const qsizetype at = name.startsWith(u'_') ? 1 : 0;
    name[at] = name[at].toUpper();
    // The prefix is tested after the first letter was raised, so _wstrdate is _Wstrdate by now and
    // ends as _WStrdate, while _wcsrev stays _Wcsrev.
    if (name.startsWith(QLatin1String("_Wstr")))
        name[2] = u'S';
    return name;
}

// A list box gives its items, one a line.
QString Content(QWidget *dialog, const QString &box)
{
    if (auto *list = qobject_cast<QListWidget *>(Box(dialog, box))) {
        QStringList items;
        for (int i = 0; i < list->count(); ++i)
            items << list->item(i)->text();
        // An empty list joins to an empty text, the same as an empty text box gives, so controls()
        // needs no case of its own for lists.
        return items.join(u'\n');
    }
    return Text(dialog, box);
}

// Something other than what Clear leaves: "65" typed, the last item chosen.
void Change(QWidget *dialog, const QString &box)
{
    // A combo box gets a choice instead of a text, because one that is not editable takes only its
    // own items. An empty combo box yields index -1, which selects nothing.
    if (auto *combo = qobject_cast<QComboBox *>(Box(dialog, box)))
        combo->setCurrentIndex(combo->count() - 1);
    else if (auto *list = qobject_cast<QListWidget *>(Box(dialog, box)))
        list->addItem(QStringLiteral("65"));
    else
        Put(dialog, box, QStringLiteral("65"));
}

}  // namespace

// Each data row of controls() opens one dialog and checks it in a fixed order: name, caption and
// description, the controls, what Load put into the boxes, then what Clear leaves after every box
// was changed. everyNameCallsItsExport() goes over the three name lists instead and asks only
// whether the matching export was called. The fixture is new for each row, so boxes changed in one
// row cannot show in another.
class DialogsTest : public QObject {
    Q_OBJECT
private slots:
    void init() { f = std::make_unique<DialogFixture>(); }
    void cleanup()
    {
        // Opening the locale dialog sets the locale, which outlives the fixture. It is put back
        // once the fixture is gone, or the next row would start under another locale.
        f.reset();
        Tavix::Setlocale(TAVIX_LC_ALL, "C");
    }
    void controls_data();
    void controls();
    void everyNameCallsItsExport();

private:
    std::unique_ptr<DialogFixture> f;
};

// One row per dialog, and one per name whose description differs.
// Controls: "box|label|label text|kind" (CheckControls); cleared: pairs of box
// and content after Load and after Clear, for the boxes not left empty.
void DialogsTest::controls_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("info");
    QTest::addColumn<QStringList>("controls");
    QTest::addColumn<QStringList>("cleared");
    // Control strings used by several dialogs are kept once. CheckControls is handed the whole
    // string; controls() itself takes only the first field, the box name.
    const QString buffer = "txtBuffer|lblBuffer|String:|string";
    const QString character = "txtChar|lblChar|Character:|string";

    // Memory dialogs: buffers start filled, 256 characters each.
    const QString count = "txtCount|lblCount|Byte Count:|number";
    const QString code = "txtCode|lblCode|ASCII code:|number";
    const QString copyInfo = "Copy the specified number of bytes from one buffer to another.";
    const QStringList copy = {"txtSrc|lblSrc|Source Buffer:|string", "txtDest|lblDest|Destination Buffer:|string-result",
                              count};
    // The same contents are expected twice, after Load and after Clear. The count box is not
    // listed, so it must be empty both times.
    const QStringList copyCleared = {"txtSrc", Src(256), "txtDest", Dest(256)};
    const QStringList cmp = {"txtBuf1|lblBuf1|1st Buffer:|string", "txtBuf2|lblBuf2|2nd Buffer:|string",
                             "txtComp|lblComp|Buffers compare as:|number-result", count};
    const QStringList cmpCleared = {"txtBuf1", Src(256), "txtBuf2", Dest(256)};
    // The character box is of the number kind here, while _memccpy and memchr have it as a string;
    // character, code and count start empty.
    QTest::newRow("memset") << "memset" << "dlgMemset" << "Set the specified number of bytes in a buffer to a given byte."
                            << QStringList{"txtBuffer|lblBuffer|Buffer:|string-result",
                                           "txtChar|lblChar|ANSI Character:|number", code, count}
                            << QStringList{"txtBuffer", Src(256)};
    QTest::newRow("memcpy") << "memcpy" << "dlgMemcpy" << copyInfo << copy << copyCleared;
    // memcpy, memmove and _swab open the same dialog and differ only in the sentence added to
    // copyInfo. Two spaces part the sentences, and the comparison is exact.
    QTest::newRow("memmove") << "memmove" << "dlgMemcpy" << copyInfo + "  Source and destination buffers may overlap."
                             << copy << copyCleared;
    QTest::newRow("_swab") << "_swab" << "dlgMemcpy" << copyInfo + "  Swaps each pair of adjacent bytes in the process."
                           << copy << copyCleared;
    QTest::newRow("memcmp") << "memcmp" << "dlgMemcmp" << "Compare the specified number of bytes of two buffers." << cmp
                            << cmpCleared;
    QTest::newRow("_memicmp") << "_memicmp" << "dlgMemcmp"
                              << "Compare the specified number of bytes of two buffers regardless of case." << cmp
                              << cmpCleared;
    QTest::newRow("_memccpy") << "_memccpy" << "dlg_Memccpy"
                              << "Copy the specified number of bytes from one buffer to another, up to and including "
                                 "a given character.  Find a pointer to the next character in the destination buffer."
                              << QStringList{"txtSrc|lblSrc|Source Buffer:|string",
                                             "txtDest|lblDest|Destination Buffer:|string-result",
                                             "txtChar|lblChar|ANSI Character:|string", code, count}
                              << copyCleared;
    // The tail is a result box, yet it starts with a fill of 256 characters like the buffer, so
    // both are listed.
    QTest::newRow("memchr") << "memchr" << "dlgMemchr"
                            << "Find a pointer to the first occurrence, within the specified number of bytes, of a "
                               "given byte in a buffer."
                            << QStringList{"txtBuffer|lblBuffer|Buffer:|string",
                                           "txtTail|lblTail|Buffer Tail:|string-result",
                                           "txtChar|lblChar|ANSI Character:|string", code, count}
                            << QStringList{"txtBuffer", Src(256), "txtTail", Dest(256)};

    // Error message dialogs.
    QTest::newRow("strerror") << "strerror" << "dlgStrerror"
                              << "Map an error number to an error message string.  Return a pointer to the string."
                              << QStringList{"txtBuffer|lblBuffer|Error Message:|string-result",
                                             "cbxError|lblError|Error numbers:|number"}
                              << QStringList{"cbxError", "ENONE = 0"};
    // The labels are lblError and lblBuffer although the boxes are txtSrc and txtDest. Nothing is
    // listed as loaded, so both boxes start empty.
    QTest::newRow("_strerror") << "_strerror" << "dlg_Strerror"
                               << "Map a user message followed by an error message for the last error to a string.  "
                                  "Return a pointer to the string."
                               << QStringList{"txtSrc|lblError|User Message:|string",
                                              "txtDest|lblBuffer|Destination String:|string-result"}
                               << QStringList();

    // Simple string dialogs.
    const QStringList copyString = {"txtSrc|lblSrc|Source String:|string",
                                    "txtDest|lblDest|Destination String:|string-result"};
    QTest::newRow("strlen") << "strlen" << "dlgStrlen" << "Find the length of a string."
                            << QStringList{buffer, "txtCount|lblCount|Number of Characters:|number-result"}
                            << QStringList();
    QTest::newRow("strcpy") << "strcpy" << "dlgStrcpy" << "Copy one string to another" << copyString << QStringList();
    // The destination is of the string kind, not string-result: appending reads the text already
    // there, so it is input too.
    QTest::newRow("wcscat") << "wcscat" << "dlgStrcat" << "Append one string to another."
                            << QStringList{"txtSrc|lblSrc|Source String:|string",
                                           "txtDest|lblDest|Destination String:|string"}
                            << QStringList();
    QTest::newRow("_wcsrev") << "_wcsrev" << "dlg_Strrev" << "Reverse a string." << QStringList{buffer}
                             << QStringList();
    QTest::newRow("_strupr") << "_strupr" << "dlg_Strupr" << "Convert a string to uppercase." << QStringList{buffer}
                             << QStringList();
    QTest::newRow("_wcslwr") << "_wcslwr" << "dlg_Strupr" << "Convert a string to lowercase." << QStringList{buffer}
                             << QStringList();
    QTest::newRow("_strset") << "_strset" << "dlg_Strset" << "Set all characters in a string to a given character."
                             << QStringList{buffer, character} << QStringList();
    // Date and time share a dialog whose single box is result only, since the call needs no input
    // text.
    QTest::newRow("_wstrdate") << "_wstrdate" << "dlg_Strdate" << "Copy the date to a string."
                               << QStringList{"txtBuffer|lblBuffer|String:|string-result"} << QStringList();
    QTest::newRow("_strtime") << "_strtime" << "dlg_Strdate" << "Copy the time to a string."
                              << QStringList{"txtBuffer|lblBuffer|String:|string-result"} << QStringList();

    // Counted string dialogs.
    const QStringList counted = {"txtSrc|lblSrc|Source String:|string",
                                 "txtDest|lblDest|Destination String:|string",
                                 "txtCount|lblCount|Character Count:|number"};
    // The destination counts as input for copying too: a count shorter than the old text leaves
    // its rest in place.
    QTest::newRow("strncpy") << "strncpy" << "dlgStrncpy"
                             << "Copy the specified number of characters from one string to another." << counted
                             << QStringList();
    QTest::newRow("wcsncat") << "wcsncat" << "dlgStrncat"
                             << "Append the specified number of characters from one string to another." << counted
                             << QStringList();
    QTest::newRow("_wcsnset") << "_wcsnset" << "dlg_Strnset"
                              << "Set the specified number of characters in a string to a given character."
                              << QStringList{buffer, character, "txtCount|lblCount|Character Count:|number"}
                              << QStringList();

    // Search and token dialogs.
    const QStringList chr = {buffer, "txtTail|lblTail|String Tail:|string-result", character};
    // The placeholder takes "not " with its own blank, or nothing, so neither form gets a double
    // space: strspn stops at the first character outside the set, wcscspn at the first one inside
    // it.
    const QString spnInfo = "Find a position of the first occurrence of a character %1from a given character set in a "
                            "string.";
    const QStringList spn = {buffer, "txtCharSet|lblCharSet|Character Set:|string",
                             "txtCharPos|lblCharPos|Character at Position:|number-result"};
    QTest::newRow("strchr") << "strchr" << "dlgStrchr"
                            << "Find a pointer to the first occurrence of a given character in a string." << chr
                            << QStringList();
    QTest::newRow("wcsrchr") << "wcsrchr" << "dlgStrchr"
                             << "Find a pointer to the last occurrence of a given character in a string." << chr
                             << QStringList();
    QTest::newRow("strstr") << "strstr" << "dlgStrstr"
                            << "Find a pointer to the first occurrence of a given substring in a string."
                            << QStringList{buffer, "txtTail|lblTail|StringTail:|string-result",
                                           "txtCharSet|lblCharSet|Sub-string:|string"}
                            << QStringList();
    QTest::newRow("wcspbrk") << "wcspbrk" << "dlgStrpbrk"
                             << "Find a pointer to the first occurrence of a character from a given character set "
                                "in a string."
                             << QStringList{buffer, "txtTail|lblTail|String Tail:|string-result",
                                            "txtCharSet|lblCharSet|Character Set:|string"}
                             << QStringList();
    QTest::newRow("strspn") << "strspn" << "dlgStrspn" << spnInfo.arg("not ") << spn << QStringList();
    QTest::newRow("wcscspn") << "wcscspn" << "dlgStrspn" << spnInfo.arg("") << spn << QStringList();
    // The results go into the list box lbxToken; Content() joins its items, so the expected empty
    // text means no tokens are listed.
    QTest::newRow("wcstok") << "wcstok" << "dlgStrtok"
                            << "Find a pointer to the next token in a string.  The token is de-limited by characters "
                               "from a given character set."
                            << QStringList{buffer, "lbxToken|lblToken|List of String Tokens:|string-result",
                                           "txtCharSet|lblCharSet|Delimiting Characters:|string"}
                            << QStringList();

    // Number conversion dialogs.
    const QStringList number = {buffer, "txtTail|lblTail|Invalid String Tail:|string-result"};
    // strtol adds a base box to what wcstod has, and its result label names the decimal system, as
    // the input may be in another base.
    QTest::newRow("strtol") << "strtol" << "dlgStrtol"
                            << "Convert a string to long using a given base.  Find a pointer to the first "
                               "non-convertable character in the string."
                            << number + QStringList{"txtResult|lblResult|Result in Decimal System:|number-result",
                                                    "txtBase|lblBase|Numerical System Base:|number"}
                            << QStringList();
    QTest::newRow("wcstod") << "wcstod" << "dlgStrtod"
                            << "Convert a string to double.  Find a pointer to the first non-convertable character "
                               "in the string."
                            << number + QStringList{"txtResult|lblResult|Result:|number-result"} << QStringList();

    // Compare, collation and locale dialogs.
    const QStringList two = {"txtBuf1|lblBuf1|1st String:|string", "txtBuf2|lblBuf2|2nd String:|string",
                             "txtComp|lblComp|Strings compare as:|number-result"};
    const QStringList twoCounted = two + QStringList{"txtCount|lblCount|Character Count:|number"};
    const QString lead = "Compare two strings";
    const QString countedLead = "Compare the specified number of characters in two strings";
    // Descriptions are put together as lead, nocase, locale. The locale part brings its own full
    // stop, so a "." is added only without it: _stricmp gives "Compare two strings regardless of
    // case."
    const QString nocase = " regardless of case", locale = " using locale-specific lexicographic order.";
    QTest::newRow("strcmp") << "strcmp" << "dlgStrcmp" << lead + "." << two << QStringList();
    QTest::newRow("wcscoll") << "wcscoll" << "dlgStrcmp" << lead + locale << two << QStringList();
    QTest::newRow("_stricmp") << "_stricmp" << "dlgStrcmp" << lead + nocase + "." << two << QStringList();
    QTest::newRow("_wcsicoll") << "_wcsicoll" << "dlgStrcmp" << lead + nocase + locale << two << QStringList();
    QTest::newRow("wcsncmp") << "wcsncmp" << "dlgStrncmp" << countedLead + "." << twoCounted << QStringList();
    QTest::newRow("_strncoll") << "_strncoll" << "dlgStrncmp" << countedLead + locale << twoCounted << QStringList();
    QTest::newRow("_wcsnicmp") << "_wcsnicmp" << "dlgStrncmp" << countedLead + nocase + "." << twoCounted
                               << QStringList();
    QTest::newRow("_strnicoll") << "_strnicoll" << "dlgStrncmp" << countedLead + nocase + locale << twoCounted
                                << QStringList();
    // The locale box is listed as kKept, as its text depends on the current locale; controls()
    // skips it after loading and expects Clear to leave it alone.
    QTest::newRow("strxfrm") << "strxfrm" << "dlgStrxfrm"
                             << "Transform a string based on the collate category of the current locale.  Transform "
                                "followed by compare is equivalent to collate."
                             << QStringList{"txtCurrLocale|lblCurrLocale|Current Locale:|number-result",
                                            "txtSrc|lblSrc|String:|string",
                                            "txtDest|lblDest|Transformed String:|string-result",
                                            "txtCount|lblCount|Transformed Character Count:|number-result"}
                             << QStringList{"txtCurrLocale", kKept};
    // controls() returns before the contents are checked for this dialog, so the empty list here
    // says nothing about its boxes.
    QTest::newRow("setlocale") << "setlocale" << "dlgSetlocale"
                               << "Set one or all categories of a locale.  Get one or all categories of the current "
                                  "locale by selecting the (null) locale."
                               << QStringList{"txtCurrLocale|lblCurrLocale|Current Locale:|number-result",
                                              "cbxCategory|lblCategory|Category:|number",
                                              "cbxLang|lblLang|Language:|number", "cbxCP|lblCP|Code Page:|number"}
                               << QStringList();
}

void DialogsTest::controls()
{
    QFETCH(QString, function);
    QFETCH(QString, dialog);
    QFETCH(QString, info);
    QFETCH(QStringList, controls);
    QFETCH(QStringList, cleared);
    FunctionDialog *d = f->Open(function);
    // A name that opens no dialog ends the row here, before the pointer is used.
    QVERIFY(d);
    QCOMPARE(d->objectName(), dialog);
    QCOMPARE(d->windowTitle(), function);
    QCOMPARE(d->lblInfo->text(), info);
    CheckControls(d, controls);
    // A character's code stands beside it.
    if (auto *code = d->findChild<QLabel *>("lblCode")) {
        auto *character = d->findChild<QLabel *>("lblChar");
        QCOMPARE(code->y(), character->y());
        QVERIFY(code->x() > character->x());
    }
    // The locale dialog's Load and Clear set the locale: its own tests set one up.
    if (dialog == "dlgSetlocale")
        return;
    // The first field of a control string is the box: "txtSrc|lblSrc|Source String:|string" gives
    // txtSrc.
    QStringList boxes;
    for (const QString &control : controls)
        boxes << control.section(u'|', 0, 0);
    for (const QString &box : boxes)
        if (Cleared(cleared, box) != kKept)
            QVERIFY2(Content(d, box) == Cleared(cleared, box), qPrintable("loaded: " + box));
    // All boxes are changed, result boxes as well, before the one click on Clear. A box that Clear
    // passes over then still shows "65" or the last item.
    for (const QString &box : boxes)
        Change(d, box);
    QTest::mouseClick(d->btnClear, Qt::LeftButton);
    for (const QString &box : boxes) {
        const QString expected = Cleared(cleared, box);
        // For a kept box the expected text is the "65" typed by Change(), proof that Clear did not
        // write to it.
        QVERIFY2(Content(d, box) == (expected == kKept ? "65" : expected), qPrintable("cleared: " + box));
    }
}

// Execute with every box as Load left it (each question answered Yes) calls
// the export of the chosen name, on either calling style.
void DialogsTest::everyNameCallsItsExport()
{
    QHash<QString, long (*)()> calls;
#define TAVIX_CALLS_(ordinal, name, result, args, note) calls.insert(QStringLiteral(#name), [] { return Tavix::name.calls(); });
    TAVIX_EXPORT_TABLE(TAVIX_CALLS_)
#undef TAVIX_CALLS_
    for (bool pointers : {true, false}) {
        for (const QString &name : MemFunctions() + StrFunctions() + WcsFunctions()) {
            f->SetPath(pointers, false);
            QPointer<FunctionDialog> d = f->Open(name);
            QVERIFY2(d && calls.contains(ExportOf(name)), qPrintable(name));
            const long before = calls[ExportOf(name)]();
            Execute(d);
            QVERIFY2(calls[ExportOf(name)]() > before, qPrintable(name));
            delete d;
        }
    }
}

// The class with Q_OBJECT is declared in a .cpp file, so its generated moc code is included below;
// without it the test would not link.
QTEST_MAIN(DialogsTest)
#include "test_dialogs.moc"
