// SPDX-License-Identifier: MIT
#include "record/Replay.h"

#include "Binding.h"
#include "Dispatch.h"
#include "FunctionDialog.h"
#include "Prompter.h"
#include "record/Record.h"
#include "wndMain.h"

#include <tavix/errors.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTextStream>

#include <cstdio>
#include <cstring>
#include <memory>
#include <utility>

namespace {

// Answers the questions as the record did, in order; one the record lacks
// gets Yes, and the comparison afterwards names it.
class ReplayPrompter final : public Prompter {
public:
    // The prompter in use is taken as outer_ before this one replaces it, and the destructor puts
    // it back. The recorded list is only referred to, so it must outlive this object.
    explicit ReplayPrompter(const QList<Question> &recorded) : recorded_(recorded), outer_(CurrentPrompter())
    {
        SetPrompter(this);
    }
    ~ReplayPrompter() override { SetPrompter(&outer_); }

    bool Ask(QWidget *, const QString &, const QString &) override
    {
        return next_ < recorded_.size() ? recorded_[next_++].yes : true;
    }
    // Silent, since the message is in the new entry that the replay makes, where Compare checks
    // it.
    void Tell(QWidget *, const QString &, const QString &, Icon) override {}

private:
    const QList<Question> &recorded_;
    Prompter &outer_;
    qsizetype next_ = 0;
};

// Outside the entries nothing may wait for a click: a message (the library
// missing, say) goes to standard error.
class HeadlessPrompter final : public Prompter {
public:
    HeadlessPrompter() { SetPrompter(this); }
    ~HeadlessPrompter() override { SetPrompter(nullptr); }

    bool Ask(QWidget *, const QString &, const QString &) override { return true; }
    void Tell(QWidget *, const QString &title, const QString &text, Icon) override
    {
        std::fprintf(stderr, "%s: %s\n", qPrintable(title), qPrintable(text));
    }
};

// The highest error number the library has.
constexpr int32_t kLastErrorNumber = [] {
    int32_t last = 0;
// Each row overwrites last, so the number of the final row remains; it is the highest only while
// the list ascends.
#define E(number, name, message) last = number;
    TAVIX_ERRORS(E)
#undef E
    return last;
}();

// Whether the library takes name for the whole locale; the locale and the
// error number are as they were afterwards, so the check runs nothing.
bool IsLocaleName(const QString &name)
{
    const QString now = CurrentLocale();
    // Kept before the trial and written back as the last step, so whatever number the locale calls
    // leave is replaced.
    const int32_t error = Tavix::geterrno();
    const bool known = SetCurrentLocale(name);
    SetCurrentLocale(now);
    Tavix::seterrno(error);
    return known;
}

// The clock's dialog: its results can only keep their form, digits as digits.
bool ReadsTheClock(const Entry &e) { return qstrcmp(DialogOf(e.function), "dlg_Strdate") == 0; }

// 09:41:07 and 17:05:30 both become 00:00:00 and match, while 9:41:07 becomes 0:00:00 and still
// differs.
QString Form(QString text)
{
    for (QChar &c : text)
        if (c.isDigit())
            c = u'0';
    return text;
}

QString Differs(const QString &what, const QString &expected, const QString &actual)
{
    return QStringLiteral("%1 differs: expected %2, actual %3").arg(what, expected, actual);
}

// Compares only the result boxes or only the input boxes, as results says, and returns the first
// difference or an empty text. It goes through the expected boxes, looking each up by name, so
// their order in the actual entry does not matter.
QString CompareBoxes(const Entry &expected, const Entry &actual, bool results)
{
    for (const BoxState &want : expected.after) {
        if (want.result != results)
            continue;
        auto got = std::find_if(actual.after.begin(), actual.after.end(),
                                [&](const BoxState &b) { return b.name == want.name; });
        if (got == actual.after.end())
            return QStringLiteral("%1 is missing").arg(want.name);
        // Copies, so that only the comparison sees the masked digits; the message below shows the
        // real texts.
        BoxState a = *got, b = want;
        if (results && ReadsTheClock(expected)) {
            a.text = Form(a.text);
            b.text = Form(b.text);
        }
        if (!(a == b))
            return Differs(want.name, want.Shown(), got->Shown());
    }
    return {};
}

// The texts of two lists of questions or messages, one by one; "none"
// past the end of either.
template <class T>
QString CompareTexts(const char *what, const QList<T> &expected, const QList<T> &actual)
{
    // Runs to the longer list, so a missing or an extra text is a difference too: with two
    // questions expected and one asked, "question 2" is expected with its text and actual none.
    // Escaped puts quotes around a real text, so one that reads none is not taken for a missing
    // one. Titles and answers are not compared.
    for (qsizetype i = 0; i < std::max(expected.size(), actual.size()); ++i) {
        const QString want = i < expected.size() ? Escaped(expected[i].text) : QStringLiteral("none");
        const QString got = i < actual.size() ? Escaped(actual[i].text) : QStringLiteral("none");
        if (want != got)
            return Differs(QStringLiteral("%1 %2").arg(QLatin1String(what)).arg(i + 1), want, got);
    }
    return {};
}

// Only the first difference is returned, so the order ranks them: results, error number, messages,
// questions, ending, and last the inputs as read. Empty means a match.
QString Compare(const Entry &expected, const Entry &actual)
{
    if (QString d = CompareBoxes(expected, actual, true); !d.isEmpty())
        return d;
    if (expected.errorAfter != actual.errorAfter)
        return Differs(QStringLiteral("error number"), QString::number(expected.errorAfter),
                       QString::number(actual.errorAfter));
    if (QString d = CompareTexts("message", expected.messages, actual.messages); !d.isEmpty())
        return d;
    if (QString d = CompareTexts("question", expected.questions, actual.questions); !d.isEmpty())
        return d;
    if (expected.abandoned != actual.abandoned)
        return Differs(QStringLiteral("ending"), expected.abandoned ? "by No" : "complete",
                       actual.abandoned ? "by No" : "complete");
    return CompareBoxes(expected, actual, false);
}

}  // namespace

// Tells whether the entry can be replayed at all, without executing anything; empty when it can.
// ReplayRecord asks this of each entry before it replays the first.
QString CheckAgainstDialog(wndMain &main, const Entry &entry)
{
    const char *served = DialogOf(entry.function);
    // The name alone leads to the dialog and the index; the stored index must agree with them.
    if (const int index = IndexOf(QLatin1String(served), entry.function); entry.functionIndex != index)
        return QStringLiteral("field \"index\" is %1, but %2 is FunctionIndex %3 of %4")
            .arg(entry.functionIndex)
            .arg(entry.function)
            .arg(index)
            .arg(QLatin1String(served));
    // Both ends of the range are allowed; -1 or kLastErrorNumber + 1 is refused here, before
    // ReplayEntry could hand it to seterrno.
    for (auto [field, number] : {std::pair{"errorBefore", entry.errorBefore}, {"errorAfter", entry.errorAfter}})
        if (number < 0 || number > kLastErrorNumber)
            return QStringLiteral("field \"%1\" is %2, not an error number from 0 to %3")
                .arg(QLatin1String(field))
                .arg(number)
                .arg(kLastErrorNumber);
    // Made only to read its boxes, never shown, and deleted on every return.
    std::unique_ptr<FunctionDialog> dialog(FactoryOf(served)(&main));
    const QList<BoxState> boxes = Snapshot(*dialog);
    // Restore passes over a name the dialog lacks, so a misspelt box would go unnoticed in the
    // replay if it were not refused here.
    for (const QList<BoxState> *side : {&entry.before, &entry.after})
        for (const BoxState &box : *side) {
            auto at = std::find_if(boxes.begin(), boxes.end(), [&](const BoxState &b) { return b.name == box.name; });
            if (at == boxes.end())
                return QStringLiteral("%1 has no box \"%2\"").arg(dialog->objectName(), box.name);
            if (at->result != box.result)
                return QStringLiteral("box \"%1\" of %2 is %3")
                    .arg(box.name, dialog->objectName(), at->result ? "a result" : "an input");
            // Only list boxes are told apart from the rest, because they hold items where the
            // other kinds hold one text. No item chosen is a state that only a combo box can have.
            if ((at->kind == BoxState::Kind::List) != (box.kind == BoxState::Kind::List) ||
                (!box.chosen && at->kind != BoxState::Kind::Combo))
                return QStringLiteral("box \"%1\" of %2 cannot hold %3")
                    .arg(box.name, dialog->objectName(), box.Shown());
        }
    return {};
}

// Drives the main window and the dialog as a user would, lets the Execute record itself, and
// compares that new entry with the given one. Returns an empty text on a match, else the
// difference or what stopped the replay.
QString ReplayEntry(wndMain &main, const Entry &entry)
{
    // A click toggles the check box, so it is clicked only when its state is wrong. Clicking a
    // radio button that is already chosen leaves it chosen, so that needs no test.
    if (main.chkUCS->isChecked() != entry.useUnicode)
        main.chkUCS->click();
    (entry.passAsPointers ? main.optLP : main.optSBA)->click();
    main.cbxCFunction->setCurrentIndex(main.cbxCFunction->findText(entry.function));
    std::unique_ptr<FunctionDialog> dialog(main.LoadFunctionDialog());
    if (!dialog)
        return QStringLiteral("no dialog serves \"%1\"").arg(entry.function);
    dialog->show();
    if (dialog->FunctionIndex != entry.functionIndex)
        return Differs(QStringLiteral("FunctionIndex"), QString::number(entry.functionIndex),
                       QString::number(dialog->FunctionIndex));
    // An entry without a locale name runs in the locale that is current, which may be the one an
    // earlier entry set.
    if (!entry.locale.isEmpty() && !SetCurrentLocale(entry.locale))
        return QStringLiteral("the locale %1 cannot be set").arg(Escaped(entry.locale));
    // Set after the locale, so a number left by that call does not stand in for the recorded one.
    Tavix::seterrno(entry.errorBefore);
    Restore(*dialog, entry.before);
    const qsizetype recorded = Record::Session().Entries().size();
    {
        // The block ends the prompter's time right after the click, so the recorded answers serve
        // this Execute only.
        ReplayPrompter answers(entry.questions);
        dialog->btnExecute->click();
    }
    dialog->close();
    // Exactly one entry must have been added; otherwise last() below could be that of an earlier
    // Execute, or there could be none.
    if (Record::Session().Entries().size() != recorded + 1)
        return QStringLiteral("Execute made no entry");
    return Compare(entry, Record::Session().Entries().last());
}

// Two passes: the first checks every entry, and one that is wrong ends the run before anything is
// executed; the second replays them all, going on after a difference. Returns 0 when all match,
// else 1, fit for an exit code.
int ReplayRecord(wndMain &main, const QString &path, QTextStream &out)
{
    QString error;
    const std::optional<QList<Entry>> entries = ReadRecord(path, &error);
    if (!entries) {
        out << path << ": " << error << ", nothing replayed\n";
        return 1;
    }
    QSet<QString> locales;  // known to be the library's
    for (const Entry &entry : *entries) {
        QString wrong = CheckAgainstDialog(main, entry);
        // Each locale name is tried only once, however many entries carry it.
        if (wrong.isEmpty() && !entry.locale.isEmpty() && !locales.contains(entry.locale)) {
            if (!IsLocaleName(entry.locale))
                wrong = QStringLiteral("the library knows no locale %1").arg(Escaped(entry.locale));
            locales.insert(entry.locale);
        }
        if (!wrong.isEmpty()) {
            out << path << ": line " << entry.line << ": " << wrong << ", nothing replayed\n";
            return 1;
        }
    }
    int matched = 0, first = 0;
    for (const Entry &entry : *entries) {
        const QString difference = ReplayEntry(main, entry);
        out << "line " << entry.line << ' ' << entry.function << " (" << entry.Path()
            << "): " << (difference.isEmpty() ? QStringLiteral("match") : difference) << '\n';
        if (difference.isEmpty())
            ++matched;
        else if (!first)
            first = entry.line;
        // Written out after each entry, so the lines so far are not lost if a later call ends the
        // process.
        out.flush();
    }
    out << entries->size() << " entries, " << matched << " match";
    if (first)
        out << "; the first difference is at line " << first;
    out << '\n';
    return first ? 1 : 0;
}

const char *ReplayArgument(int argc, char **argv)
{
    // Stops one short of the end so that a value always follows: for "Tavix --replay a.jsonl" it
    // gives a.jsonl. For "Tavix --replay" the loop does not run and the return below gives an
    // empty text, which RunReplay reports; null means the option is absent.
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--replay") == 0)
            return argv[i + 1];
    return argc > 1 && std::strcmp(argv[argc - 1], "--replay") == 0 ? "" : nullptr;
}

int RunReplay(int argc, char **argv, const char *file)
{
    // file must not be null: a caller has to sort out the null of ReplayArgument first.
    if (!*file) {
        std::fprintf(stderr, "Tavix: --replay needs the record file to replay\n");
        return 1;
    }
    // Headless: no window is shown, so no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform is chosen while this is constructed, so the variable must be set before. One
    // that the user has set is kept.
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tavix"));
    // Declared before the window, so it is in use during Load and is destroyed only after the
    // window.
    HeadlessPrompter messages;
    wndMain window;
    window.Load();
    QTextStream out(stdout);
    return ReplayRecord(window, QString::fromLocal8Bit(file), out);
}
