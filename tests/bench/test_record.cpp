// SPDX-License-Identifier: MIT
// The record of Execute calls and its replay: what an entry holds, that its
// file keeps every UTF-16 unit, that a malformed record is refused by line
// before anything runs, and that a session over every dialog and path
// replays with every entry matching. TAVIX_SESSION_RECORD names where the
// session is saved for the replay tests of the real program.
#include "DialogFixture.h"
#include "record/Record.h"
#include "record/RecordWindow.h"
#include "record/Replay.h"
#include "dialogs/dlgSetlocale.h"

#include <QClipboard>
#include <QListView>
#include <QSignalSpy>
#include <QTimer>

#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

namespace {

// The first string box of a dialog gets text outside ASCII and outside the
// code page (the last two characters narrow to "?", and a wide reversal
// splits the pair), the next one a part of it, so that searches, spans and
// comparisons stop inside the text; a number box gets a small count.
const QString kSamples[] = {QStringLiteral("Hello, World 42 \u00e9\u20ac\u03a9") + QChar(0xD83D) + QChar(0xDE00),
                            QStringLiteral("Hello")};

void FillInputs(FunctionDialog *dialog)
{
    int strings = 0;
    for (QWidget *box : dialog->Fields()) {
        if (auto *combo = qobject_cast<QComboBox *>(box))
            combo->setCurrentIndex(std::min(1, combo->count() - 1));
        else if ((qobject_cast<QLineEdit *>(box) && !qobject_cast<QLineEdit *>(box)->isReadOnly())
                 || (qobject_cast<QPlainTextEdit *>(box) && !qobject_cast<QPlainTextEdit *>(box)->isReadOnly()))
            Put(dialog, box->objectName(),
                QFontInfo(box->font()).fixedPitch() ? kSamples[strings++ % 2] : QStringLiteral("3"));
    }
}

const BoxState *Find(const QList<BoxState> &boxes, const QString &name)
{
    for (const BoxState &box : boxes)
        if (box.name == name)
            return &box;
    return nullptr;
}

QString WriteLines(const QTemporaryDir &dir, const QList<QByteArray> &lines)
{
    const QString path = dir.filePath(QStringLiteral("record.jsonl"));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    for (const QByteArray &line : lines)
        file.write(line + '\n');
    return path;
}

// A click as the window system delivers it, which a window that a modal
// dialog blocks does not get.
void ClickThroughWindow(QWidget *widget)
{
    QWindow *window = widget->window()->windowHandle();
    const QPoint at = widget->mapTo(widget->window(), widget->rect().center());
    QTest::mouseClick(window, Qt::LeftButton, {}, at);
}

}  // namespace

class RecordTest : public QObject {
    Q_OBJECT
private slots:
    void init() { f = std::make_unique<DialogFixture>(); }
    void cleanup()
    {
        delete RecordWindow::Open();
        f.reset();
    }

    void anEntryHoldsTheCallAsTheUserSawIt();
    void aNoEndsTheEntry();
    void theFileKeepsEveryUnit();
    void malformedRecordsAreRefusedByLine_data();
    void malformedRecordsAreRefusedByLine();
    void aSessionOverEveryDialogReplays();
    void anEntryReplaysInTheLocaleItWasMadeIn();
    void theClockKeepsOnlyItsForm();
    void theRecordWindowFollowsTheSession();
    void copyGivesTheChosenLines();
    void longTextsAreKeptOnceAndShownCut();
    void theRecordWindowStaysUsableUnderADialog();

private:
    // The entry of one Execute of the dialog for name, inputs as pairs.
    Entry ExecuteOnce(const Path &path, const QString &name, const QStringList &inputs)
    {
        FunctionDialog *d = f->OpenOn(path, name);
        PutAll(d, inputs);
        const qsizetype before = Record::Session().Entries().size();
        Execute(d);
        d->close();
        if (Record::Session().Entries().size() != before + 1)
            qFatal("Execute made no entry");
        return Record::Session().Entries().last();
    }

    // Saves the entries to a scratch record and replays it; the status, and
    // the lines printed.
    int ReplaySaved(const QList<Entry> &entries, QString &printed)
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("r.jsonl"));
        if (!WriteRecord(path, entries, nullptr))
            qFatal("cannot write %s", qPrintable(path));
        QTextStream out(&printed);
        return ReplayRecord(*f->w, path, out);
    }

    std::unique_ptr<DialogFixture> f;
};

void RecordTest::anEntryHoldsTheCallAsTheUserSawIt()
{
    // The reader writes the rounded count back and the copy lands in the
    // destination box: the entry has both as typed and as left.
    Tavix::seterrno(7);
    const Entry e = ExecuteOnce(kPaths[3], QStringLiteral("strncpy"),
                                {"txtSrc", "abcdef", "txtCount", "2.5", "txtDest", "XYZW"});
    QCOMPARE(e.function, QStringLiteral("strncpy"));
    QVERIFY(!e.useUnicode && !e.passAsPointers);
    QCOMPARE(e.errorBefore, 7);
    QCOMPARE(e.errorAfter, 7);
    QVERIFY(std::abs(e.time.secsTo(QDateTime::currentDateTimeUtc())) < 60);
    QCOMPARE(Find(e.before, "txtCount")->text, QStringLiteral("2.5"));
    QCOMPARE(Find(e.after, "txtCount")->text, QStringLiteral("2"));
    QVERIFY(!Find(e.after, "txtCount")->result);
    QVERIFY(e.questions.isEmpty() && !e.abandoned);
    QCOMPARE(Find(e.before, "txtDest")->text, QStringLiteral("XYZW"));
    QCOMPARE(Find(e.after, "txtDest")->text, QStringLiteral("abZW"));
}

void RecordTest::aNoEndsTheEntry()
{
    f->prompter.answers = {false};
    const Entry e = ExecuteOnce(kPaths[0], QStringLiteral("_strset"), {"txtBuffer", "abc", "txtChar", ""});
    QCOMPARE(e.questions.size(), 1);
    QCOMPARE(e.questions[0].title, QStringLiteral("Confirm"));
    QCOMPARE(e.questions[0].text, QStringLiteral("No character specified.  Use vbNullChar ?"));
    QVERIFY(!e.questions[0].yes);
    QVERIFY(e.abandoned);
    // The question still reached the prompter in use.
    QCOMPARE(f->prompter.asked.size(), 1);
    QCOMPARE(e.before, e.after);
}

void RecordTest::theFileKeepsEveryUnit()
{
    Entry e;
    e.time = QDateTime(QDate(2026, 12, 22), QTime(11, 30, 5, 250), Qt::UTC);
    e.function = QStringLiteral("_wcsrev");
    e.useUnicode = true;
    e.errorBefore = -5;
    e.errorAfter = 34;
    const QString units[] = {QStringView(u"a\0b\0", 4).toString(),
                             QStringLiteral("\u00e9\u20ac\u03a9\u2021 \"quoted\" \\ \t"),
                             QString(QChar(0xD83D)) + u'x',       // a lone high surrogate
                             QString(QChar(0xDE00)) + QChar(0xD83D),  // a pair reversed
                             QString(QChar(0xFFFF)) + QChar(0x1)};
    for (const QString &text : units) {
        BoxState box;
        box.name = QStringLiteral("box%1").arg(e.before.size());
        box.text = text;
        box.result = e.before.size() % 2;
        e.before << box;
        e.after << box;
        e.questions << Question{QStringLiteral("Confirm"), text, false};
        e.messages << Message{QStringLiteral("Error"), text};
    }
    BoxState combo;
    combo.name = QStringLiteral("cbxNone");
    combo.kind = BoxState::Kind::Combo;
    combo.chosen = false;
    BoxState list;
    list.name = QStringLiteral("lbxList");
    list.kind = BoxState::Kind::List;
    list.result = true;
    list.items = QStringList(std::begin(units), std::end(units));
    list.row = 2;
    e.after << combo << list;
    e.abandoned = true;

    const QByteArray line = ToJsonLine(e);
    QVERIFY(!line.contains('\n'));
    QCOMPARE(QString::fromUtf8(line).toUtf8(), line);  // valid UTF-8, so any editor keeps it
    QVERIFY(line.contains("\\u0000"));
    QVERIFY(line.contains("\\ud83d"));
    QString error;
    const std::optional<Entry> back = FromJsonLine(line, &error);
    QVERIFY2(back, qPrintable(error));
    QCOMPARE(back->time, e.time);
    QCOMPARE(back->function, e.function);
    QCOMPARE(back->errorBefore, -5);
    QCOMPARE(back->errorAfter, 34);
    QVERIFY(back->abandoned && back->useUnicode && back->passAsPointers);
    for (const QList<BoxState> *side : {&e.before, &e.after})
        for (const BoxState &box : *side) {
            const BoxState *got = Find(side == &e.before ? back->before : back->after, box.name);
            QVERIFY2(got, qPrintable(box.name));
            QVERIFY2(*got == box, qPrintable(box.Shown() + " / " + got->Shown()));
            QCOMPARE(got->result, box.result);
        }
    QCOMPARE(back->questions.size(), e.questions.size());
    for (qsizetype i = 0; i < e.questions.size(); ++i) {
        QCOMPARE(back->questions[i].text, e.questions[i].text);
        QCOMPARE(back->messages[i].text, e.messages[i].text);
        QVERIFY(!back->questions[i].yes);
    }

    // Through a file, with the line each entry came from.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("r.jsonl"));
    QVERIFY(WriteRecord(path, {e, e}, &error));
    const std::optional<QList<Entry>> entries = ReadRecord(path, &error);
    QVERIFY2(entries, qPrintable(error));
    QCOMPARE(entries->size(), 2);
    QCOMPARE(entries->at(1).line, 2);
    QVERIFY(entries->at(1).after == back->after);
}

void RecordTest::malformedRecordsAreRefusedByLine_data()
{
    QTest::addColumn<QString>("field");
    // JSON; empty: the field removed ("" too: a file of blank lines); "!":
    // the line itself; "+": put first in the object, or in the field's.
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("bad JSON") << "" << "!{\"time\": " << "line 3: not JSON";
    QTest::newRow("not an object") << "" << "![1, 2]" << "line 3: not a JSON object";
    QTest::newRow("missing field") << "errorAfter" << "" << "line 3: missing field \"errorAfter\"";
    QTest::newRow("unknown field") << "colour" << "\"red\"" << "line 3: unknown field \"colour\"";
    QTest::newRow("unknown function") << "function" << "\"strfoo\"" << "line 3: unknown function \"strfoo\"";
    QTest::newRow("name of the other width") << "function" << "\"wcslen\""
                                             << "line 3: \"wcslen\" is not in the narrow list";
    QTest::newRow("not a number") << "index" << "\"1\"" << "line 3: field \"index\" is not a number";
    QTest::newRow("not an integer") << "errorBefore" << "1.5"
                                    << "line 3: field \"errorBefore\" is not a 32-bit integer";
    QTest::newRow("bad time") << "time" << "\"yesterday\"" << "line 3: field \"time\" is not a date and time";
    QTest::newRow("bad answer") << "questions" << "[{\"title\":\"Confirm\",\"text\":\"?\",\"answer\":\"Maybe\"}]"
                                << "line 3: a question is not";
    QTest::newRow("bad box") << "results" << "{\"txtCount\":5}" << "line 3: box \"txtCount\" of \"results\" is not";
    QTest::newRow("unknown box") << "typed" << "{\"txtNothing\":\"a\"}"
                                 << "line 3: dlgStrlen has no box \"txtNothing\"";
    QTest::newRow("box on the wrong side") << "results" << "{\"txtBuffer\":\"a\"}"
                                           << "line 3: box \"txtBuffer\" of dlgStrlen is an input";
    QTest::newRow("no entries") << "" << "" << ": no entries, nothing replayed";
    QTest::newRow("a key twice") << "" << "+\"index\":0" << "line 3: the key \"index\" appears twice";
    QTest::newRow("a box twice") << "typed" << "+\"txtBuffer\":\"x\""
                                 << "line 3: the key \"txtBuffer\" appears twice";
    QTest::newRow("the same key escaped") << "" << "+\"\\u0069ndex\":0" << "line 3: the key \"index\" appears twice";
    QTest::newRow("another function's index")
        << "index" << "2" << "line 3: field \"index\" is 2, but strlen is FunctionIndex 0 of dlgStrlen";
    QTest::newRow("error number below 0") << "errorBefore" << "-1"
                                          << "line 3: field \"errorBefore\" is -1, not an error number from 0 to 42";
    QTest::newRow("error number above 42") << "errorAfter" << "43"
                                           << "line 3: field \"errorAfter\" is 43, not an error number from 0 to 42";
    QTest::newRow("unknown locale") << "locale" << "\"Klingon_Kronos.1252\""
                                    << "line 3: the library knows no locale \"Klingon_Kronos.1252\"";
}

void RecordTest::malformedRecordsAreRefusedByLine()
{
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(QString, refusal);
    const Entry good = ExecuteOnce(kPaths[1], QStringLiteral("strlen"), {"txtBuffer", "abc"});
    QByteArray bad;
    if (value.startsWith(u'!')) {
        bad = value.mid(1).toUtf8();
    } else if (value.startsWith(u'+')) {
        bad = ToJsonLine(good);
        const QByteArray at = field.isEmpty() ? "{" : "\"" + field.toUtf8() + "\":{";
        bad.insert(bad.indexOf(at) + at.size(), value.mid(1).toUtf8() + ',');
    } else {
        QJsonObject o = QJsonDocument::fromJson(ToJsonLine(good)).object();
        if (value.isEmpty())
            o.remove(field);
        else
            o[field] = QJsonDocument::fromJson("[" + value.toUtf8() + "]").array().at(0);
        bad = QJsonDocument(o).toJson(QJsonDocument::Compact);
    }
    QTemporaryDir dir;
    // Good, blank, bad, good: nothing runs, not even the first entry; the
    // locale and the error number stay as they were.
    const QString path = field.isEmpty() && value.isEmpty()
        ? WriteLines(dir, {"", " "})
        : WriteLines(dir, {ToJsonLine(good), "", bad, ToJsonLine(good)});
    const qsizetype executed = Record::Session().Entries().size();
    const QString locale = CurrentLocale();
    Tavix::seterrno(7);
    QString printed;
    QTextStream out(&printed);
    QCOMPARE(ReplayRecord(*f->w, path, out), 1);
    out.flush();
    QVERIFY2(printed.contains(refusal), qPrintable(printed));
    QVERIFY2(printed.contains(QLatin1String("nothing replayed")), qPrintable(printed));
    QCOMPARE(printed.count(u'\n'), 1);
    QCOMPARE(Record::Session().Entries().size(), executed);
    QCOMPARE(CurrentLocale(), locale);
    QCOMPARE(Tavix::geterrno(), 7);
}

void RecordTest::aSessionOverEveryDialogReplays()
{
    const qsizetype start = Record::Session().Entries().size();
    QSet<QString> touched;
    const QStringList narrow = StrFunctions(), wide = WcsFunctions();
    for (const Path &path : kPaths) {
        QStringList names = MemFunctions() + (path.wide ? wide : narrow);
        for (const QString &name : names) {
            FunctionDialog *d = f->Open(name);
            f->SetPath(path);
            FillInputs(d);
            Execute(d);
            d->close();
            touched << QStringLiteral("%1 %2").arg(DialogOf(name), path.name);
        }
    }
    // What the prompter sees too: a question answered No, an error reported.
    f->prompter.answers = {false};
    ExecuteOnce(kPaths[2], QStringLiteral("_wcsnset"), {"txtBuffer", "abc", "txtChar", "", "txtCount", "2"});
    ExecuteOnce(kPaths[1], QStringLiteral("strtol"), {"txtBuffer", "99999999999", "txtBase", "10"});
    const QList<Entry> session = Record::Session().Entries().mid(start);
    QCOMPARE(touched.size(), DispatchDialogs().size() * 4);
    QVERIFY(session.last().messages.size() == 1 && session[session.size() - 2].abandoned);

    QTemporaryDir dir;
    const QString saved = qEnvironmentVariable("TAVIX_SESSION_RECORD", dir.filePath(QStringLiteral("session.jsonl")));
    QString error;
    QVERIFY2(WriteRecord(saved, session, &error), qPrintable(error));

    QString printed;
    QTextStream out(&printed);
    const int status = ReplayRecord(*f->w, saved, out);
    out.flush();
    const QStringList lines = printed.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), session.size() + 1);
    for (qsizetype i = 0; i < session.size(); ++i)
        QVERIFY2(lines[i].startsWith(QStringLiteral("line %1 %2 ").arg(i + 1).arg(session[i].function))
                     && lines[i].endsWith(QLatin1String(": match")),
                 qPrintable(lines[i]));
    QCOMPARE(status, 0);

    // A changed result is found at its entry, the boxes named.
    QList<Entry> changed = session;
    // The first entry past the first few with a result box to change.
    qsizetype at = 10;
    while (!std::any_of(session[at].after.begin(), session[at].after.end(),
                        [](const BoxState &b) { return b.result && b.kind != BoxState::Kind::List; }))
        ++at;
    for (BoxState &box : changed[at].after)
        if (box.result && box.kind != BoxState::Kind::List)
            box.text += u'!';
    QVERIFY(WriteRecord(saved + ".changed", changed, &error));
    printed.clear();
    QCOMPARE(ReplayRecord(*f->w, saved + ".changed", out), 1);
    out.flush();
    QVERIFY2(printed.contains(QStringLiteral("line %1 %2 ").arg(at + 1).arg(session[at].function))
                 && printed.contains(QLatin1String(" differs: expected ")),
             qPrintable(printed));
    QVERIFY2(printed.trimmed().endsWith(QStringLiteral("the first difference is at line %1").arg(at + 1)),
             qPrintable(printed));
}

void RecordTest::anEntryReplaysInTheLocaleItWasMadeIn()
{
    const QString initial = CurrentLocale();
    const Entry inC = ExecuteOnce(kPaths[1], QStringLiteral("strxfrm"), {"txtSrc", "Abc"});
    auto *d = static_cast<dlgSetlocale *>(f->OpenOn(kPaths[1], QStringLiteral("setlocale")));
    d->cbxCategory->setCurrentIndex(d->cbxCategory->findText(QStringLiteral("LC_COLLATE")));
    d->cbxLang->setCurrentIndex(d->cbxLang->findText(QStringLiteral("German")));
    Execute(d);
    d->close();
    const Entry inGerman = ExecuteOnce(kPaths[1], QStringLiteral("strxfrm"), {"txtSrc", "Abc"});
    QVERIFY(inGerman.locale != inC.locale);
    QVERIFY(!(inGerman.after == inC.after));  // the sort key depends on the locale
    QVERIFY(SetCurrentLocale(initial));

    // Replayed alone, in the other locale: each gets its own back.
    QString printed;
    QCOMPARE(ReplaySaved({inGerman, inC}, printed), 0);
    QVERIFY(SetCurrentLocale(initial));
}

void RecordTest::theClockKeepsOnlyItsForm()
{
    // Another time of day matches; another form does not.
    const Entry now = ExecuteOnce(kPaths[1], QStringLiteral("_strtime"), {});
    QCOMPARE(now.after.size(), 1);
    QVERIFY2(QRegularExpression("^\\d\\d:\\d\\d:\\d\\d$").match(now.after[0].text).hasMatch(),
             qPrintable(now.after[0].text));
    Entry later = now, otherForm = now;
    later.after[0].text = QStringLiteral("23:59:59");
    otherForm.after[0].text = QStringLiteral("23.59.59");
    QString printed;
    QCOMPARE(ReplaySaved({later, otherForm}, printed), 1);
    const QStringList lines = printed.split(u'\n');
    QVERIFY2(lines[0].endsWith(QLatin1String(": match")), qPrintable(printed));
    QVERIFY2(lines[1].contains(QLatin1String("txtBuffer differs: expected \"23.59.59\"")), qPrintable(printed));
}

void RecordTest::theRecordWindowFollowsTheSession()
{
    ExecuteOnce(kPaths[1], QStringLiteral("strlen"), {"txtBuffer", "ab"});
    f->w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f->w.get()));
    QTest::keyClick(f->w.get(), Qt::Key_R, Qt::ControlModifier);
    RecordWindow *r = RecordWindow::Open();
    QVERIFY(r && r->isVisible());
    QAbstractItemModel *list = r->lbxEntries->model();
    QCOMPARE(list->rowCount(), Record::Session().Entries().size());

    // A new entry is one row more, last and current, and the list is not
    // made again; its details name every box.
    QSignalSpy inserted(list, &QAbstractItemModel::rowsInserted), reset(list, &QAbstractItemModel::modelReset);
    const Entry e = ExecuteOnce(kPaths[0], QStringLiteral("wcslen"), {"txtBuffer", "abc"});
    QCOMPARE(list->rowCount(), Record::Session().Entries().size());
    QCOMPARE(inserted.size(), 1);
    QCOMPARE(reset.size(), 0);
    QCOMPARE(r->lbxEntries->currentIndex().row(), list->rowCount() - 1);
    const QString line = r->lbxEntries->currentIndex().data().toString();
    QVERIFY2(line.endsWith(QLatin1String("wcslen, pointers wide: txtCount \"3\"")), qPrintable(line));
    const QString details = r->txtEntry->toPlainText();
    QVERIFY2(details.contains(QLatin1String("typed txtBuffer: \"abc\""))
                 && details.contains(QLatin1String("result txtCount: \"3\"")),
             qPrintable(details));

    // An older entry stays current while new ones arrive.
    r->lbxEntries->setCurrentIndex(list->index(0, 0));
    ExecuteOnce(kPaths[0], QStringLiteral("wcslen"), {"txtBuffer", "x"});
    QCOMPARE(r->lbxEntries->currentIndex().row(), 0);

    QTemporaryDir dir;
    QVERIFY(r->SaveTo(dir.filePath(QStringLiteral("saved.jsonl"))));
    QString error;
    const auto saved = ReadRecord(dir.filePath(QStringLiteral("saved.jsonl")), &error);
    QVERIFY2(saved, qPrintable(error));
    QCOMPARE(saved->size(), Record::Session().Entries().size());
    QVERIFY(!r->SaveTo(dir.filePath(QStringLiteral("no/such/folder/r.jsonl"))));
    QVERIFY(f->prompter.told.last().startsWith(QLatin1String("Error: The record cannot be saved")));
}

// Copy puts exactly the record lines of the chosen entries on the clipboard,
// oldest first, so that a file of them replays; Ctrl+A chooses all, and
// Ctrl+C in the list copies as Copy does.
void RecordTest::copyGivesTheChosenLines()
{
    const qsizetype start = Record::Session().Entries().size();
    ExecuteOnce(kPaths[1], QStringLiteral("strlen"), {"txtBuffer", "ab"});
    ExecuteOnce(kPaths[2], QStringLiteral("wcscpy"), {"txtSrc", "xyz"});
    ExecuteOnce(kPaths[3], QStringLiteral("strtol"), {"txtBuffer", "42", "txtBase", "10"});
    RecordWindow *r = RecordWindow::Show(f->w.get());
    QVERIFY(QTest::qWaitForWindowActive(r));
    QAbstractItemModel *list = r->lbxEntries->model();
    const int last = list->rowCount() - 1;
    QItemSelectionModel *chosen = r->lbxEntries->selectionModel();
    chosen->select(list->index(last, 0), QItemSelectionModel::ClearAndSelect);
    chosen->select(list->index(last - 2, 0), QItemSelectionModel::Select);
    QTest::mouseClick(r->btnCopy, Qt::LeftButton);
    const QList<Entry> &entries = Record::Session().Entries();
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QString::fromUtf8(ToJsonLine(entries[start]) + '\n' + ToJsonLine(entries[start + 2]) + '\n'));

    QGuiApplication::clipboard()->clear();
    r->lbxEntries->setFocus();
    QTest::keyClick(r->lbxEntries, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(chosen->selectedRows().size(), list->rowCount());
    QTest::keyClick(r->lbxEntries, Qt::Key_C, Qt::ControlModifier);
    const QString all = QGuiApplication::clipboard()->text();
    QCOMPARE(all.count(u'\n'), entries.size());
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("pasted.jsonl"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(all.toUtf8());
    file.close();
    QString printed;
    QTextStream out(&printed);
    QCOMPARE(ReplayRecord(*f->w, path, out), 0);
}

// A long text costs the record its memory once, not once per box and entry:
// a box's own while the box holds it, or one copy for equal texts read anew;
// the window shows it cut, with its length.
void RecordTest::longTextsAreKeptOnceAndShownCut()
{
    const QString text = QString(1 << 20, u'a');
    RecordWindow *r = RecordWindow::Show(f->w.get());
    FunctionDialog *d = f->OpenOn(kPaths[1], QStringLiteral("strcpy"));
    Put(d, "txtSrc", text);
    for (int i = 0; i < 3; ++i)
        Execute(d);
    const QList<Entry> &entries = Record::Session().Entries();
    QSet<const QChar *> storage;
    for (qsizetype i = entries.size() - 3; i < entries.size(); ++i)
        for (const QList<BoxState> *side : {&entries[i].before, &entries[i].after})
            for (const char *box : {"txtSrc", "txtDest"})
                if (const BoxState *b = Find(*side, QLatin1String(box)); b->text.size() == text.size())
                    storage << b->text.constData();
    // The boxes' own storage, and nothing of the record's.
    QCOMPARE(storage, QSet<const QChar *>({qobject_cast<QLineEdit *>(Box(d, "txtSrc"))->text().constData(),
                                           qobject_cast<QLineEdit *>(Box(d, "txtDest"))->text().constData()}));
    d->close();
    // A multi-line box gives its text anew each time it is read.
    d = f->OpenOn(kPaths[1], QStringLiteral("strtok"));
    Put(d, "txtBuffer", text.left(1 << 13));
    Execute(d);
    Execute(d);
    const Entry &first = entries[entries.size() - 2], &second = entries.last();
    QCOMPARE(Find(second.before, "txtBuffer")->text.constData(), Find(first.after, "txtBuffer")->text.constData());
    d->close();

    r->lbxEntries->setCurrentIndex(r->lbxEntries->model()->index(int(entries.size() - 3), 0));
    const QString line = r->lbxEntries->currentIndex().data().toString();
    QVERIFY2(line.size() < 200 && line.contains(QStringLiteral("\u2026 (1048576 units)")), qPrintable(line));
    const QString details = r->txtEntry->toPlainText();
    QVERIFY2(details.size() < 2000 && details.count(QStringLiteral("\u2026 (1048576 units)")) == 4,
             qPrintable(details.left(400)));
}

void RecordTest::theRecordWindowStaysUsableUnderADialog()
{
    // The dialog opened as the main window opens it, modally; inside its
    // loop the shortcut opens the record window, which takes clicks while
    // the main window takes none.
    f->SetPath(kPaths[1]);
    f->w->cbxCFunction->setCurrentIndex(f->w->cbxCFunction->findText(QStringLiteral("strlen")));
    bool ran = false, copied = false, mainTookClick = true;
    QTimer::singleShot(0, [&] {
        auto *d = qobject_cast<FunctionDialog *>(QApplication::activeModalWidget());
        if (!d)
            return;
        ran = QTest::qWaitForWindowActive(d);
        QTest::keyClick(d, Qt::Key_R, Qt::ControlModifier);
        if (RecordWindow *r = RecordWindow::Open()) {
            QGuiApplication::clipboard()->clear();
            r->lbxEntries->setCurrentIndex(r->lbxEntries->model()->index(0, 0));
            ClickThroughWindow(r->btnCopy);
            copied = !QGuiApplication::clipboard()->text().isEmpty();
        }
        const bool checked = f->w->chkUCS->isChecked();
        ClickThroughWindow(f->w->chkUCS);
        mainTookClick = f->w->chkUCS->isChecked() != checked;
        d->close();
    });
    ExecuteOnce(kPaths[1], QStringLiteral("strlen"), {"txtBuffer", "ab"});  // an entry to copy
    emit f->w->cbxCFunction->activated(f->w->cbxCFunction->currentIndex());
    QVERIFY(ran);
    QVERIFY(RecordWindow::Open());
    QVERIFY(copied);
    QVERIFY(!mainTookClick);
}

QTEST_MAIN(RecordTest)
#include "test_record.moc"
