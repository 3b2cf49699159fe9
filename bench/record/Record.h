// SPDX-License-Identifier: MIT
// The record of a session: one entry per Execute of a function dialog, with
// the settings, every box before and after, the questions and messages, and
// the library's error number around the call. Entries are stored as JSON
// Lines (README.md, "Record and replay").
#pragma once

#include <QDateTime>
#include <QMultiHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

class FunctionDialog;

// One box of a dialog, by its object name.
struct BoxState {
    enum class Kind { Line, Text, Combo, List };
    QString name;
    Kind kind = Kind::Line;
    bool result = false;  // read-only: shows what the call gave
    // Line and multi-line boxes: the text (multi-line line breaks as CR LF);
    // combo boxes: the chosen item's text.
    QString text;
    bool chosen = true;  // combo boxes: false when no item is chosen
    QStringList items;  // list boxes
    int row = -1;  // list boxes: the current row

    bool operator==(const BoxState &other) const;
    // The box's content as one line of text, for messages; at most `most`
    // units of each text, then its length, when given.
    QString Shown(qsizetype most = -1) const;
};

struct Question {
    QString title, text;
    bool yes = true;
};

struct Message {
    QString title, text;
};

struct Entry {
    QDateTime time;
    QString function;  // the catalogue name chosen, the dialog's caption
    int functionIndex = 0;
    bool useUnicode = false;
    bool passAsPointers = true;
    int32_t errorBefore = 0;  // geterrno when Execute was pressed
    QString locale;  // the current locale's name for LC_ALL then
    int32_t errorAfter = 0;
    QList<BoxState> before;  // every box: the inputs as typed, the results as shown
    QList<BoxState> after;  // every box: the inputs as read, the results of the call
    QList<Question> questions;
    QList<Message> messages;
    bool abandoned = false;  // a No ended the Execute
    int line = 0;  // the record file's line it was read from

    // "pointers narrow", "reference wide": the calling path.
    QString Path() const;
    // "strlen, pointers narrow: txtCount 3", the record window's line; long
    // values cut, with their length.
    QString Summary() const;
    // Every field on its own line, for reading; long values cut, with their
    // length.
    QString Details() const;
};

// Text as the record window and the replay print it: quoted, with NUL and
// other control units, unpaired surrogates, quotes and backslashes written
// as the record file's escapes.
QString Escaped(const QString &text);
// Escaped, but of a text longer than most units only the first most, then
// "… (n units)".
QString Shortened(const QString &text, qsizetype most);

// The boxes of a dialog in its reading order.
QList<BoxState> Snapshot(const FunctionDialog &dialog);
// Sets the boxes as a user would type or choose their content; a name the
// dialog lacks is passed over.
void Restore(FunctionDialog &dialog, const QList<BoxState> &boxes);

// The record file's lines.
QByteArray ToJsonLine(const Entry &entry);
// nullopt and what is wrong with the line when it is not an entry.
std::optional<Entry> FromJsonLine(const QByteArray &line, QString *error);
// Every entry of a record file, or nothing and "line N: what is wrong" for
// its first malformed line ("no entries" for a file without one). Blank
// lines are allowed; a key twice in an object makes a line malformed.
std::optional<QList<Entry>> ReadRecord(const QString &path, QString *error);
bool WriteRecord(const QString &path, const QList<Entry> &entries, QString *error);

// The session's record: every Execute of the bench's life, oldest first. A
// long text is kept once however many boxes and entries hold it.
class Record : public QObject {
    Q_OBJECT
public:
    static Record &Session();
    const QList<Entry> &Entries() const { return entries_; }
    void Append(Entry entry);
    void Clear();

signals:
    // Around adding entry number row, for item models.
    void Appending(qsizetype row);
    void Appended(qsizetype row);
    void Cleared();

private:
    // made: the text was made anew for its box, whoever else holds it.
    void Share(QString &text, bool made);

    QList<Entry> entries_;
    QMultiHash<size_t, QString> long_;  // the long texts of the entries, by Fingerprint
    QSet<const QChar *> storage_;  // theirs
};

// The current locale's name for LC_ALL, and setting it back from that name;
// the record's own calls, which a dialog's call counts do not see.
QString CurrentLocale();
bool SetCurrentLocale(const QString &name);

// From now on every Execute of the dialog appends its entry to the session's
// record; questions and messages still reach the prompter in use.
void RecordExecutes(FunctionDialog &dialog);
