// SPDX-License-Identifier: MIT
#include "record/Record.h"

#include "Binding.h"
#include "Dispatch.h"
#include "FunctionDialog.h"
#include "Module1.h"
#include "Prompter.h"

#include <QComboBox>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSaveFile>
#include <QSet>

#include <cctype>
#include <cmath>

namespace {

// A JSON string; the encoder writes unpaired surrogates and NUL units as
// \uXXXX escapes, and the parser gives them back, so every unit survives.
QByteArray Quoted(const QString &text)
{
    // QJsonDocument takes an array or an object, not a bare string, so the text is wrapped in an
    // array and the brackets are cut off: ab gives ["ab"], 6 bytes, of which the middle 4 are "ab"
    // with its quotes.
    QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);
}

QByteArray Flag(bool value) { return value ? "true" : "false"; }

// The value's JSON type carries the kind of box: an object for a list, null for a combo box with
// nothing chosen, a string for the rest. A chosen combo box and a line box therefore look alike in
// the file. Reader::Boxes turns the values back and has to change along with this.
QJsonValue BoxValue(const BoxState &box)
{
    if (box.kind == BoxState::Kind::List)
        return QJsonObject{{QStringLiteral("items"), QJsonArray::fromStringList(box.items)},
                           {QStringLiteral("row"), box.row}};
    if (!box.chosen)
        return QJsonValue::Null;
    return box.text;
}

// Boxes of one side (inputs or results), in the dialog's reading order.
QByteArray Boxes(const QList<BoxState> &boxes, bool results)
{
    // Put together by hand because QJsonObject sorts its keys, which would lose the dialog's
    // order.
    QByteArray out = "{";
    for (const BoxState &box : boxes) {
        if (box.result != results)
            continue;
        // The opening brace is the one byte there before the first box, so a longer text means
        // that a comma is due.
        if (out.size() > 1)
            out += ',';
        QByteArray value = QJsonDocument(QJsonArray{BoxValue(box)}).toJson(QJsonDocument::Compact);
        out += Quoted(box.name) + ':' + value.mid(1, value.size() - 2);
    }
    return out + '}';
}

// The first key that an object of the JSON text, which parses, holds twice;
// empty text when none does. The parser keeps only one of them, so it is
// looked for in the text itself: each string that a colon follows inside an
// object is a key of the innermost object open there.
QString DuplicateKey(const QByteArray &json)
{
    // Both lists grow and shrink together, one element per open bracket. In {"a":{"a":1},"a":2}
    // the inner "a" goes into a set of its own, which is dropped at the inner brace; the last "a"
    // then meets the first in the outer set and is returned.
    QList<bool> inObject;  // per open bracket: an object, not an array
    QList<QSet<QString>> keys;
    for (qsizetype i = 0; i < json.size(); ++i) {
        const char c = json[i];
        if (c == '{' || c == '[') {
            inObject << (c == '{');
            keys.emplaceBack();
        } else if (c == '}' || c == ']') {
            inObject.removeLast();
            keys.removeLast();
        } else if (c == '"') {
            const qsizetype start = i;
            // A backslash skips the character after it, so an escaped quote does not end the
            // string. The loop has no check for the end of the text, which is why the text must
            // have parsed before.
            for (++i; json[i] != '"'; ++i)
                i += json[i] == '\\';
            qsizetype next = i + 1;
            while (next < json.size() && std::isspace(static_cast<unsigned char>(json[next])))
                ++next;
            // A string in an array, or one with no colon after it, is a value and not a key.
            if (inObject.isEmpty() || !inObject.last() || next == json.size() || json[next] != ':')
                continue;
            const QString key =
                QJsonDocument::fromJson('[' + json.mid(start, i + 1 - start) + ']').array().first().toString();
            if (keys.last().contains(key))
                return key;
            keys.last().insert(key);
        }
    }
    return {};
}

// The fields of an entry, in the order they are written.
const QStringList kFields = {"time",      "function",    "index",      "unicode", "pointers",
                             "locale",    "errorBefore", "typed",      "shown",   "questions",
                             "abandoned", "messages",    "errorAfter", "read",    "results"};

// Reads the fields of one object and keeps the first error. Once error is set, Field returns an
// undefined value, from which the other methods get empty or zero results, so the caller can read
// on in a straight line and look at error once at the end.
struct Reader {
    QJsonObject object;
    QString error;

    QJsonValue Field(const char *name, QJsonValue::Type type, const char *what)
    {
        const QJsonValue value = object.value(QLatin1String(name));
        // A later fault must not replace the first one, which is what the user is told.
        if (!error.isEmpty())
            return {};
        if (value.isUndefined())
            error = QStringLiteral("missing field \"%1\"").arg(QLatin1String(name));
        else if (value.type() != type)
            error = QStringLiteral("field \"%1\" is not %2").arg(QLatin1String(name), QLatin1String(what));
        return value;
    }
    QString Text(const char *name) { return Field(name, QJsonValue::String, "a string").toString(); }
    bool Flag(const char *name) { return Field(name, QJsonValue::Bool, "true or false").toBool(); }
    int32_t Integer(const char *name)
    {
        const double d = Field(name, QJsonValue::Double, "a number").toDouble();
        // JSON numbers arrive as doubles: 2.5 fails the floor test and 2147483648 the range test.
        // The cast waits for both, since converting a double that does not fit is undefined
        // behaviour.
        if (error.isEmpty() && (d != std::floor(d) || d < INT32_MIN || d > INT32_MAX))
            error = QStringLiteral("field \"%1\" is not a 32-bit integer").arg(QLatin1String(name));
        return error.isEmpty() ? int32_t(d) : 0;
    }

    // Adds the boxes of one field to those already in into, so two calls can fill one list, inputs
    // before results. QJsonObject gives its keys sorted, so boxes read back stand in that order
    // and not in the dialog's; Restore finds them by name.
    void Boxes(const char *name, bool result, QList<BoxState> &into)
    {
        const QJsonObject boxes = Field(name, QJsonValue::Object, "an object of boxes").toObject();
        for (auto it = boxes.begin(); error.isEmpty() && it != boxes.end(); ++it) {
            BoxState box;
            box.name = it.key();
            box.result = result;
            const QJsonValue v = it.value();
            // The box keeps its default kind here even if it was a combo box when written; the
            // file does not tell the two apart.
            if (v.isString()) {
                box.text = v.toString();
            } else if (v.isNull()) {
                box.kind = BoxState::Kind::Combo;
                // Exactly these two keys: with a third one the value is refused, not partly read.
                box.chosen = false;
            } else if (v.isObject() && v[QLatin1String("items")].isArray() && v[QLatin1String("row")].isDouble() &&
                       v.toObject().size() == 2) {
                box.kind = BoxState::Kind::List;
                for (const QJsonValue item : v[QLatin1String("items")].toArray()) {
                    if (!item.isString())
                        error = QStringLiteral("box \"%1\" of \"%2\" has an item that is not a string")
                                    .arg(box.name, QLatin1String(name));
                    box.items << item.toString();
                }
                // toInt gives -2 for a number that is no whole int, such as 1.5, and the check
                // below refuses it. Row -1 stands for no current row, so a list of 2 items may
                // have -1, 0 or 1.
                box.row = v[QLatin1String("row")].toInt(-2);
                if (box.row < -1 || box.row >= box.items.size())
                    error = QStringLiteral("box \"%1\" of \"%2\" has no row %3")
                                .arg(box.name, QLatin1String(name))
                                .arg(v[QLatin1String("row")].toDouble());
            } else {
                error = QStringLiteral("box \"%1\" of \"%2\" is not a text, null or {\"items\", \"row\"}")
                            .arg(box.name, QLatin1String(name));
            }
            into << box;
        }
    }
};

// Tells a result from an input by whether the user can type in it: a read-only line or multi-line
// box is a result, and so is a list, while a combo box counts as an input. The record's split into
// typed and shown, read and results rests on this.
bool IsResult(const QWidget *box)
{
    if (auto *line = qobject_cast<const QLineEdit *>(box))
        return line->isReadOnly();
    if (auto *multi = qobject_cast<const QPlainTextEdit *>(box))
        return multi->isReadOnly();
    return qobject_cast<const QListWidget *>(box) != nullptr;  // lists only show results
}

// Bindings of the record's own, apart from the table's: what the record asks
// the library is no call of the dialog's.
Tavix::Binding<Tavix::Setlocale_t> localeOf{"Setlocale"};
Tavix::Binding<Tavix::Strlen_t> lengthOf{"Strlen"};
Tavix::Binding<Tavix::Strcpy_t> copyOf{"Strcpy"};

// Stands in front of another prompter for the length of one Execute: it passes each call on and
// notes it in the entry. Both are held by reference, so they must outlive it; Recorder sees to
// that.
class RecordingPrompter final : public Prompter {
public:
    RecordingPrompter(Prompter &inner, Entry &entry) : inner_(inner), entry_(entry) {}

    bool Ask(QWidget *parent, const QString &title, const QString &text) override
    {
        // Asked first, since the entry needs the answer; a No among the answers later marks it as
        // abandoned.
        const bool yes = inner_.Ask(parent, title, text);
        entry_.questions << Question{title, text, yes};
        return yes;
    }
    void Tell(QWidget *parent, const QString &title, const QString &text, Icon icon) override
    {
        inner_.Tell(parent, title, text, icon);
        entry_.messages << Message{title, text};
    }

private:
    Prompter &inner_;
    Entry &entry_;
};

}  // namespace

QString Escaped(const QString &text) { return QString::fromUtf8(Quoted(text)); }

// The limit counts UTF-16 units, and a negative one means the whole text. With most 3, abcdef is
// shown as "abc" followed by an ellipsis and (6 units). A cut through a surrogate pair still
// shows, since Quoted escapes the lone half.
QString Shortened(const QString &text, qsizetype most)
{
    if (most < 0 || text.size() <= most)
        return Escaped(text);
    return Escaped(text.left(most)) + QStringLiteral("\u2026 (%1 units)").arg(text.size());
}

QString Entry::Path() const
{
    return QStringLiteral("%1 %2").arg(passAsPointers ? QLatin1String("pointers") : QLatin1String("reference"),
                                       useUnicode ? QLatin1String("wide") : QLatin1String("narrow"));
}

bool BoxState::operator==(const BoxState &o) const
{
    // kind and result are left out. A chosen combo box read from a file has lost its kind, and
    // would otherwise differ from the same box in a dialog.
    return name == o.name && text == o.text && chosen == o.chosen && items == o.items && row == o.row;
}

QString BoxState::Shown(qsizetype most) const
{
    if (kind == Kind::List) {
        // Items as long as they fit in most units together, then their number.
        QStringList quoted;
        // Counts whole items, even when one was shown cut. With most 5 and the items abc, defg and
        // h, the first is shown whole, the second cut to 2 units, and used is then 7, so the third
        // gives way to the note of 3 items.
        qsizetype used = 0;
        for (const QString &item : items) {
            if (most >= 0 && used >= most) {
                quoted << QStringLiteral("\u2026 (%1 items)").arg(items.size());
                break;
            }
            // The check above keeps most - used over 0 here; a negative limit would mean no limit
            // to Shortened.
            quoted << Shortened(item, most < 0 ? -1 : most - used);
            used += item.size();
        }
        return QStringLiteral("[%1] row %2").arg(quoted.join(QLatin1String(", "))).arg(row);
    }
    return chosen ? Shortened(text, most) : QStringLiteral("(nothing chosen)");
}

namespace {

// How much of a value the record window's line and its details show.
constexpr qsizetype kSummaryUnits = 40;
constexpr qsizetype kDetailUnits = 240;

}  // namespace

QString Entry::Summary() const
{
    // The summary uses local time, for someone at the screen; Details and the file use UTC.
    QString line = time.toLocalTime().toString(QStringLiteral("HH:mm:ss")) + u' ' + function + QStringLiteral(", ") +
        Path() + QStringLiteral(": ");
    // Nothing was called after a No, so there are no new results to list.
    if (abandoned)
        return line + QStringLiteral("ended by No");
    QStringList shown;
    for (const BoxState &box : after)
        if (box.result)
            shown << box.name + u' ' + box.Shown(kSummaryUnits);
    return line + shown.join(QLatin1String("; "));
}

QString Entry::Details() const
{
    QStringList lines;
    lines << QStringLiteral("time: %1").arg(time.toUTC().toString(Qt::ISODateWithMs))
          << QStringLiteral("function: %1 (FunctionIndex %2)").arg(function).arg(functionIndex)
          << QStringLiteral("path: %1").arg(Path()) << QStringLiteral("locale: %1").arg(locale)
          << QStringLiteral("error number before: %1").arg(errorBefore);
    // The same boxes are listed twice, from before and from after the call. Result boxes are
    // called "shown" here, as they still hold what stood there before Execute, and "result" in the
    // list from after it.
    for (const BoxState &box : before)
        lines << QStringLiteral("%1 %2: %3").arg(box.result ? "shown" : "typed", box.name, box.Shown(kDetailUnits));
    for (const Question &q : questions)
        lines << QStringLiteral("asked (%1): %2 - %3")
                     .arg(q.title, Shortened(q.text, kDetailUnits), q.yes ? "Yes" : "No");
    for (const Message &m : messages)
        lines << QStringLiteral("told (%1): %2").arg(m.title, Shortened(m.text, kDetailUnits));
    if (abandoned)
        lines << QStringLiteral("ended by No: nothing was called");
    lines << QStringLiteral("error number after: %1").arg(errorAfter);
    for (const BoxState &box : after)
        lines << QStringLiteral("%1 %2: %3").arg(box.result ? "result" : "read", box.name, box.Shown(kDetailUnits));
    return lines.join(u'\n');
}

// Takes the state of the dialog's boxes in the order of Fields(). Recorder calls it before and
// after an Execute, and the two lists make up the entry's before and after.
QList<BoxState> Snapshot(const FunctionDialog &dialog)
{
    QList<BoxState> boxes;
    for (const QWidget *widget : dialog.Fields()) {
        BoxState box;
        box.name = widget->objectName();
        box.result = IsResult(widget);
        if (auto *line = qobject_cast<const QLineEdit *>(widget)) {
            box.text = line->text();
        } else if (auto *multi = qobject_cast<const QPlainTextEdit *>(widget)) {
            box.kind = BoxState::Kind::Text;
            box.text = TextOf(multi);
        } else if (auto *combo = qobject_cast<const QComboBox *>(widget)) {
            box.kind = BoxState::Kind::Combo;
            // An index of -1 means that nothing is chosen. chosen keeps that apart from a chosen
            // item whose text is empty.
            box.chosen = combo->currentIndex() >= 0;
            box.text = box.chosen ? combo->currentText() : QString();
        } else if (auto *list = qobject_cast<const QListWidget *>(widget)) {
            box.kind = BoxState::Kind::List;
            for (int i = 0; i < list->count(); ++i)
                box.items << list->item(i)->text();
            box.row = list->currentRow();
        } else {
            // A widget of another type has no state that the record can hold, so it is left out.
            continue;
        }
        boxes << box;
    }
    return boxes;
}

// Puts recorded states back into a dialog, matching by object name. A field without a recorded box
// keeps what it holds, and a recorded box without a field is passed over. The widget's type
// decides how the state is applied, not the box's kind, which a file does not fully keep.
void Restore(FunctionDialog &dialog, const QList<BoxState> &boxes)
{
    for (QWidget *widget : dialog.Fields()) {
        const auto at =
            std::find_if(boxes.begin(), boxes.end(), [&](const BoxState &b) { return b.name == widget->objectName(); });
        if (at == boxes.end())
            continue;
        if (auto *line = qobject_cast<QLineEdit *>(widget)) {
            line->setText(at->text);
        } else if (auto *multi = qobject_cast<QPlainTextEdit *>(widget)) {
            // A CR LF pair goes in as one line feed, so that it makes a single paragraph break:
            // a\r\nb becomes a\nb.
            multi->setPlainText(QString(at->text).replace(QLatin1String("\r\n"), QLatin1String("\n")));
        } else if (auto *combo = qobject_cast<QComboBox *>(widget)) {
            // findText gives -1 for a text that is not among the choices, so the box then ends
            // with nothing chosen. Case has to match too.
            combo->setCurrentIndex(at->chosen ? combo->findText(at->text, Qt::MatchExactly | Qt::MatchCaseSensitive)
                                              : -1);
        } else if (auto *list = qobject_cast<QListWidget *>(widget)) {
            // The order matters: the row refers to the new items, so it can be set only once they
            // are in.
            list->clear();
            list->addItems(at->items);
            list->setCurrentRow(at->row);
        }
    }
}

// Writes the fields by hand in the order of kFields, as QJsonObject would sort them. Line feeds
// inside texts are escaped by Quoted, so an entry stays on one line and ReadRecord can split the
// file at line feeds. A new field has to be added here, in kFields and in FromJsonLine.
QByteArray ToJsonLine(const Entry &e)
{
    // The closing brackets of both arrays come with the text that follows them in the return
    // below.
    QByteArray questions = "[", messages = "[";
    for (const Question &q : e.questions)
        questions += QByteArray(questions.size() > 1 ? "," : "") + "{\"title\":" + Quoted(q.title) +
            ",\"text\":" + Quoted(q.text) + ",\"answer\":" + (q.yes ? "\"Yes\"" : "\"No\"") + '}';
    for (const Message &m : e.messages)
        messages += QByteArray(messages.size() > 1 ? "," : "") + "{\"title\":" + Quoted(m.title) +
            ",\"text\":" + Quoted(m.text) + '}';
    return "{\"time\":" + Quoted(e.time.toUTC().toString(Qt::ISODateWithMs)) + ",\"function\":" + Quoted(e.function) +
        ",\"index\":" + QByteArray::number(e.functionIndex) + ",\"unicode\":" + Flag(e.useUnicode) +
        ",\"pointers\":" + Flag(e.passAsPointers) + ",\"locale\":" + Quoted(e.locale) +
        ",\"errorBefore\":" + QByteArray::number(e.errorBefore) + ",\"typed\":" + Boxes(e.before, false) +
        ",\"shown\":" + Boxes(e.before, true) + ",\"questions\":" + questions + "],\"abandoned\":" + Flag(e.abandoned) +
        ",\"messages\":" + messages + "],\"errorAfter\":" + QByteArray::number(e.errorAfter) +
        ",\"read\":" + Boxes(e.after, false) + ",\"results\":" + Boxes(e.after, true) + '}';
}

// Gives the entry only if the whole line is in order, otherwise nullopt and the first fault found.
// The checks run straight through, as Reader does nothing more once it has an error. error may be
// null.
std::optional<Entry> FromJsonLine(const QByteArray &line, QString *error)
{
    QJsonParseError parse;
    const QJsonDocument document = QJsonDocument::fromJson(line, &parse);
    Reader r;
    // The search for a doubled key comes last because it relies on text that parses.
    if (parse.error != QJsonParseError::NoError)
        r.error = QStringLiteral("not JSON (%1 at column %2)").arg(parse.errorString()).arg(parse.offset + 1);
    else if (!document.isObject())
        r.error = QStringLiteral("not a JSON object");
    else if (const QString key = DuplicateKey(line); !key.isNull())
        r.error = QStringLiteral("the key \"%1\" appears twice").arg(key);
    r.object = document.object();
    // An unknown key is refused instead of dropped, so a misspelt field is named to the user.
    for (auto it = r.object.begin(); r.error.isEmpty() && it != r.object.end(); ++it)
        if (!kFields.contains(it.key()))
            r.error = QStringLiteral("unknown field \"%1\"").arg(it.key());

    Entry e;
    const QString time = r.Text("time");
    e.time = QDateTime::fromString(time, Qt::ISODateWithMs);
    // Looked at only without an earlier error, as the text is empty after one and the message
    // would mislead.
    if (r.error.isEmpty() && !e.time.isValid())
        r.error = QStringLiteral("field \"time\" is not a date and time");
    e.function = r.Text("function");
    if (r.error.isEmpty() && !DialogOf(e.function))
        r.error = QStringLiteral("unknown function \"%1\"").arg(e.function);
    e.functionIndex = r.Integer("index");
    e.useUnicode = r.Flag("unicode");
    e.passAsPointers = r.Flag("pointers");
    // A function in MemFunctions() is accepted with either value of "unicode"; another one must be
    // in the wide list when it is true and in the narrow list when it is false.
    if (r.error.isEmpty() && !MemFunctions().contains(e.function) &&
        !(e.useUnicode ? WcsFunctions() : StrFunctions()).contains(e.function))
        r.error = QStringLiteral("\"%1\" is not in the %2 list").arg(e.function, e.useUnicode ? "wide" : "narrow");
    e.locale = r.Text("locale");
    e.errorBefore = r.Integer("errorBefore");
    // Inputs and results are separate fields in the file but share one list in the entry; the flag
    // passed here keeps them apart.
    r.Boxes("typed", false, e.before);
    r.Boxes("shown", true, e.before);
    for (const QJsonValue q : r.Field("questions", QJsonValue::Array, "an array").toArray()) {
        const QJsonObject o = q.toObject();
        const QString answer = o.value(QLatin1String("answer")).toString();
        // An element that is not an object became an empty one above, so its size of 0 fails this
        // test as well.
        if (r.error.isEmpty() &&
            (o.size() != 3 || !o.value(QLatin1String("title")).isString() ||
             !o.value(QLatin1String("text")).isString() ||
             (answer != QLatin1String("Yes") && answer != QLatin1String("No"))))
            r.error = QStringLiteral("a question is not {\"title\", \"text\", \"answer\": \"Yes\" or \"No\"}");
        e.questions << Question{o.value(QLatin1String("title")).toString(), o.value(QLatin1String("text")).toString(),
                                answer == QLatin1String("Yes")};
    }
    e.abandoned = r.Flag("abandoned");
    for (const QJsonValue m : r.Field("messages", QJsonValue::Array, "an array").toArray()) {
        const QJsonObject o = m.toObject();
        if (r.error.isEmpty() &&
            (o.size() != 2 || !o.value(QLatin1String("title")).isString() ||
             !o.value(QLatin1String("text")).isString()))
            r.error = QStringLiteral("a message is not {\"title\", \"text\"}");
        e.messages << Message{o.value(QLatin1String("title")).toString(), o.value(QLatin1String("text")).toString()};
    }
    e.errorAfter = r.Integer("errorAfter");
    r.Boxes("read", false, e.after);
    r.Boxes("results", true, e.after);
    // The one place where the outcome is decided: whatever was filled in after an error is thrown
    // away with the entry.
    if (!r.error.isEmpty()) {
        if (error)
            *error = r.error;
        return std::nullopt;
    }
    return e;
}

// Reads a whole record or nothing: the first bad line ends it, with its number in the message.
// error must not be null here, unlike in FromJsonLine and WriteRecord.
std::optional<QList<Entry>> ReadRecord(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();  // the caller names the file
        return std::nullopt;
    }
    QList<Entry> entries;
    int number = 0;
    for (const QByteArray &line : file.readAll().split('\n')) {
        ++number;
        // The line feed after the last entry leaves an empty piece at the end of the split, which
        // is passed over here too.
        if (line.trimmed().isEmpty())
            continue;
        QString wrong;
        std::optional<Entry> entry = FromJsonLine(line, &wrong);
        if (!entry) {
            *error = QStringLiteral("line %1: %2").arg(number).arg(wrong);
            return std::nullopt;
        }
        entry->line = number;
        entries << *entry;
    }
    // A file with nothing but blank lines is an error, so a caller that gets a list has at least
    // one entry.
    if (entries.isEmpty()) {
        *error = QStringLiteral("no entries");
        return std::nullopt;
    }
    return entries;
}

bool WriteRecord(const QString &path, const QList<Entry> &entries, QString *error)
{
    // QSaveFile writes to a temporary file and puts it in place at commit. If opening or writing
    // fails, a file already at path keeps its old contents.
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        for (const Entry &entry : entries)
            file.write(ToJsonLine(entry) + '\n');
        // A failed write is remembered and makes commit return false, so the single writes need no
        // check.
        if (file.commit())
            return true;
    }
    if (error)
        *error = QStringLiteral("%1: %2").arg(path, file.errorString());
    return false;
}

// The one record that the recorders of all dialogs append to, made at its first use.
Record &Record::Session()
{
    static Record record;
    return record;
}

// Texts this long are kept once: a text that only the entry holds (a
// multi-line box gives its text anew each time it is read) takes the place
// of an equal one the record holds already, and so does a list's item (a
// list box makes its items anew); one that a line box holds too costs
// nothing more while the box keeps it, and serves the texts that come later.
constexpr qsizetype kLongText = 4096;

namespace {

// Cheap to take at any length: the length and 64 units spread over the text.
size_t Fingerprint(const QString &text)
{
    // Share passes texts of at least 4096 units, so step is 64 or more and back() has a unit to
    // give. At 5000 units step is 78 and the last unit sampled is 63 * 78 = 4914, within the text.
    // Different texts can get the same value, so Share still compares them in full.
    size_t seed = qHash(text.size());
    const qsizetype step = text.size() / 64;
    for (qsizetype i = 0; i < 64; ++i)
        seed = qHashMulti(seed, text[i * step].unicode());
    return qHashMulti(seed, text.back().unicode());
}

}  // namespace

// Makes equal long texts use one storage. long_ finds candidates by fingerprint, and storage_
// holds the addresses of the texts kept there, so a text already sharing one is recognised without
// being read. made says that the caller knows the text to be a fresh copy.
void Record::Share(QString &text, bool made)
{
    if (text.size() < kLongText || storage_.contains(text.constData()))
        return;
    const size_t key = Fingerprint(text);
    // A detached text has no other holder, so replacing it frees its memory. One that something
    // else still holds would stay in memory anyway, so it skips the search and is added below.
    if (made || text.isDetached()) {
        // Several texts can lie under one fingerprint; equal keys follow each other in the hash,
        // so the walk ends at the first other key.
        for (auto it = long_.constFind(key); it != long_.cend() && it.key() == key; ++it)
            if (*it == text) {
                text = *it;
                return;
            }
    }
    // Held here, the storage is neither freed nor changed in place: its
    // address stays this text's.
    long_.insert(key, text);
    storage_.insert(text.constData());
}

void Record::Append(Entry entry)
{
    // The entry came by value, so its texts can be swapped before it is stored. Box texts may be
    // shared with a line box, which Share finds out itself; list items are fresh copies.
    for (QList<BoxState> *side : {&entry.before, &entry.after})
        for (BoxState &box : *side) {
            Share(box.text, false);
            for (QString &item : box.items)
                Share(item, true);
        }
    const qsizetype row = entries_.size();
    // The two signals stand around the insertion with the index the entry will have, so a listener
    // can prepare before the list grows and finish after it.
    emit Appending(row);
    entries_ << std::move(entry);
    emit Appended(row);
}

void Record::Clear()
{
    entries_.clear();
    // The texts and their addresses must go together. Once long_ lets a text go, its address may
    // come to belong to another, which Share would then take for one it holds.
    long_.clear();
    storage_.clear();
    emit Cleared();
}

QString CurrentLocale()
{
    // The null name asks for the locale without setting one.
    const char *name = localeOf(TAVIX_LC_ALL, nullptr);
    if (!name)
        return {};
    // One byte more than the length, for the terminating NUL that the copy writes; chop takes it
    // off again. For the name C that is 2 bytes, then 1.
    QByteArray bytes(qsizetype(lengthOf(name)) + 1, '\0');
    copyOf(bytes.data(), name);
    bytes.chop(1);
    return Widen(bytes);
}

bool SetCurrentLocale(const QString &name)
{
    // Kept in a variable so that the bytes live until the call is over.
    const QByteArray bytes = Narrow(name);
    return localeOf(TAVIX_LC_ALL, bytes.constData()) != nullptr;
}

namespace {

// Watches one dialog: the entry is begun when an Execute starts, with a
// recording prompter in front of the one in use, and appended when it ends.
class Recorder final : public QObject {
public:
    // The dialog is the parent and deletes the recorder with itself, so dialog_ stays valid for as
    // long as the signals can arrive.
    explicit Recorder(FunctionDialog &dialog) : QObject(&dialog), dialog_(dialog)
    {
        connect(&dialog, &FunctionDialog::Executing, this, &Recorder::Begin);
        connect(&dialog, &FunctionDialog::Executed, this, &Recorder::End);
    }

private:
    void Begin()
    {
        // A dialog without settings in its context is recorded with the default ones.
        const Settings settings = dialog_.Context().settings ? *dialog_.Context().settings : Settings{};
        // End moved the last entry away, so a fresh one is needed, not the remains.
        entry_ = Entry{};
        entry_.time = QDateTime::currentDateTimeUtc();
        entry_.function = dialog_.windowTitle();
        entry_.functionIndex = dialog_.FunctionIndex;
        entry_.useUnicode = settings.UseUnicode;
        entry_.passAsPointers = settings.PassAsPointers;
        // Read before the locale is asked for, so that this call to the library cannot alter the
        // number that gets recorded.
        entry_.errorBefore = Tavix::geterrno();
        entry_.locale = CurrentLocale();
        entry_.before = Snapshot(dialog_);
        // The prompter in use has to be fetched before the recording one takes its place, since
        // End puts it back.
        inner_ = &CurrentPrompter();
        recording_.emplace(*inner_, entry_);
        SetPrompter(&*recording_);
    }

    void End()
    {
        // The old prompter goes back first; the other way round, the current prompter would for a
        // moment be a destroyed object.
        SetPrompter(inner_);
        recording_.reset();
        // Again read before anything else is done with the dialog, so that it is the number the
        // Execute left.
        entry_.errorAfter = Tavix::geterrno();
        entry_.after = Snapshot(dialog_);
        // One No among the answers is enough; with no questions at all, any_of gives false.
        entry_.abandoned =
            std::any_of(entry_.questions.begin(), entry_.questions.end(), [](const Question &q) { return !q.yes; });
        Record::Session().Append(std::move(entry_));
    }

    FunctionDialog &dialog_;
    Entry entry_;
    Prompter *inner_ = nullptr;
    // Holds a prompter only between Begin and End. It refers to entry_, a member, so what it notes
    // lands in the entry that End appends.
    std::optional<RecordingPrompter> recording_;
};

}  // namespace

// The dialog owns the recorder as its child, so nothing has to be kept or deleted here. Each call
// adds another recorder, so call it once per dialog.
void RecordExecutes(FunctionDialog &dialog) { new Recorder(dialog); }
