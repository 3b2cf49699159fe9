// SPDX-License-Identifier: MIT
// Every "Try" line of the help file, done through the real dialog it names,
// with what the line promises checked: the help can promise nothing the bench
// does not do. A line without a check here fails, and so does a check whose
// line the help no longer has.
#include "DialogFixture.h"

#include <QFile>
#include <QRegularExpression>

#include <functional>
#include <map>

namespace {

// "topic|line" for each Try line, in the file's order.
QStringList TryLines()
{
    QFile file(QCoreApplication::applicationDirPath() + "/Tavix.hlp");
    // Text mode turns CRLF into LF while reading, so the exact comparison with "**Try**" below
    // meets no stray carriage return. A file that cannot be opened gives an empty list, which both
    // tests turn into a failure: the data function wants more than 72 lines, and every check wants
    // its line.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList lines;
    QString topic;
    bool inTry = false;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        if (line.startsWith("## ")) {
            topic = line.mid(3).trimmed();
            inTry = false;
        } else if (line.startsWith("**")) {
            // A line starting with two asterisks either opens the Try section or closes it, so
            // bullets under another bold heading are not collected. A new "## " topic closes it
            // too, while blank lines leave it open.
            inTry = line == "**Try**";
        } else if (inTry && line.startsWith("- ")) {
            // The "- " is cut off and the topic put in front, so "- Type abc" under "## strlen"
            // becomes "strlen|Type abc". Readers split at the first bar, so a topic name must hold
            // no bar, but the line itself may. A bullet has to sit on one line of the file, since
            // a continuation line is not joined to it.
            lines << topic + u'|' + line.mid(2);
        }
    }
    return lines;
}

QString Repeat(QChar c, int n) { return QString(n, c); }

}  // namespace

// Check takes a Tries reference before the class is defined, so the name has to be declared here.
class Tries;
// A check: the topic's function name, so that a wide topic runs its own name.
using Check = std::function<void(Tries &, const QString &)>;

// The checks are free lambdas outside this class, so the helpers and the fixture they use are
// public. Only the private slots are run by Qt Test.
class Tries : public QObject {
    Q_OBJECT
public:
    // The dialog for a name on pointer style, unless a path is given.
    FunctionDialog *Open(const QString &name) { return f->Open(name); }
    FunctionDialog *Open(const QString &name, const Path &path)
    {
        // The name is first mapped to its narrow or wide twin to match the path, so a check may
        // pass either spelling and still get the function that belongs to path.wide. The path is
        // then set on the fixture with the dialog already open.
        FunctionDialog *d = f->Open(path.wide ? Wide(name) : Narrow(name));
        f->SetPath(path);
        return d;
    }
    // Fills the boxes, presses Execute and gives the dialog back.
    FunctionDialog *Run(FunctionDialog *d, const QStringList &namesAndTexts)
    {
        // Clearing the records first means that after Run the prompter holds only what this run
        // asked and told, including prompts raised while the boxes are filled. Scripted answers
        // are not cleared, so a check sets them before it calls Run.
        f->prompter.asked.clear();
        f->prompter.told.clear();
        // The list alternates box name and text. Boxes that are not named keep what they held,
        // which lets a check call Run again on the same dialog and change a single value.
        PutAll(d, namesAndTexts);
        Execute(d);
        return d;
    }
    // The comparison sign of a compare dialog's verdict.
    static QString Sign(QWidget *d)
    {
        const QString verdict = Text(d, "txtComp");
        // The blanks around the sign are part of the search, and the first match in this order
        // wins. A verdict with none of the three comes back whole, so the failing QCOMPARE shows
        // what the dialog really said.
        for (const char *sign : {" < ", " = ", " > "})
            if (verdict.contains(QLatin1String(sign)))
                return QString(QLatin1String(sign)).trimmed();
        return verdict;
    }
    // Sets a language through the locale dialog, then closes it.
    void SetLocale(const QString &language, const QString &category = "LC_ALL", const QString &codePage = {})
    {
        FunctionDialog *d = Open(f->w->settings.UseUnicode ? "_wsetlocale" : "setlocale");
        // Only the first entry spells out std::pair. It fixes the element type of the list, and
        // the two braced entries after it are built to that type.
        for (auto [box, item] : {std::pair{"cbxCategory", category}, {"cbxLang", language}, {"cbxCP", codePage}}) {
            auto *list = d->findChild<QComboBox *>(box);
            // findText gives -1 for a text the list does not have, and setCurrentIndex(-1) then
            // leaves the box without a selection. A misspelt language therefore does not stop
            // here, but shows up later as a wrong result in the check.
            list->setCurrentIndex(list->findText(item));
        }
        Execute(d);
        delete d;
    }
    static QString Narrow(const QString &name)
    {
        // The two name lists are parallel: the same index must hold the two forms of one function,
        // so an entry added to one needs its partner at the same place in the other. A name the
        // wide list lacks comes back unchanged.
        const qsizetype i = WcsFunctions().indexOf(name);
        return i < 0 ? name : StrFunctions()[i];
    }
    static QString Wide(const QString &name)
    {
        const qsizetype i = StrFunctions().indexOf(name);
        return i < 0 ? name : WcsFunctions()[i];
    }

    // Owns the fixture for the current data row. It is empty outside init and cleanup, so helpers
    // that reach through it can run only inside a test.
    std::unique_ptr<DialogFixture> f;

private slots:
    // Qt Test calls init and cleanup around every data row, not just once per function, so each
    // help line starts with a new fixture and empty prompter records of its own.
    void init() { f = std::make_unique<DialogFixture>(); }
    void cleanup()
    {
        f.reset();
        // The locale belongs to the process and outlives the fixture, so it has to be put back by
        // hand. Qt Test runs cleanup after a failed row too, so a check that stops right after
        // SetLocale("German") does not leave German to the next one.
        Tavix::Setlocale(TAVIX_LC_ALL, "C");
    }
    // Qt Test finds the rows for everyLineIsChecked by the _data suffix, so the two names must
    // change together.
    void everyLineIsChecked_data();
    void everyLineIsChecked();
    void everyCheckHasItsLine();
};

namespace {

// Keyed by the line as the help has it; narrow and wide topics share a line's
// check, each running its own function.
const std::map<QString, Check> &Checks()
{
    // A key must equal the help line character for character, markup such as *count* and
    // [memcpy](#memcpy) included. Long keys are joined from adjacent literals, so the blank at the
    // end of a piece counts. Keys must also be unique, because the map keeps one entry per key and
    // drops a second without a word. A failing QCOMPARE returns from its lambda only, not from the
    // test function that called it.
    static const std::map<QString, Check> checks = {
        // memset
        {"Type a character (its code follows) and a count of 5: the first five bytes of the buffer change.",
         [](Tries &t, const QString &) {
             // The topic parameter is left unnamed where a check opens a fixed function. Such a
             // check runs the same dialog whichever topic led to it, while the checks that use
             // name follow the topic.
             FunctionDialog *d = t.Open("memset");
             // The starting text is kept because the check must also show that everything from the
             // sixth character on is untouched.
             const QString before = Text(d, "txtBuffer");
             Put(d, "txtChar", "x");
             // Typing x alone has to fill the code box with 120, so this is read before Execute is
             // pressed.
             QCOMPARE(Text(d, "txtCode"), "120");
             t.Run(d, {"txtCount", "5"});
             QCOMPARE(Text(d, "txtBuffer"), "xxxxx" + before.mid(5));
         }},
        {"Type a code below 32: the bench asks before it uses a non-printable character.",
         [](Tries &t, const QString &) {
             FunctionDialog *d = t.Open("memset");
             const QString before = Text(d, "txtBuffer");
             // The scripted answer refuses the question. Code 7 is below 32, so exactly one
             // confirmation is expected, and after the refusal the buffer must equal the text
             // saved above.
             t.f->prompter.answers = {false};
             t.Run(d, {"txtCode", "7", "txtCount", "3"});
             QCOMPARE(t.f->prompter.asked.size(), 1);
             QVERIFY(t.f->prompter.asked[0].startsWith("Confirm: "));
             QCOMPARE(Text(d, "txtBuffer"), before);
         }},
        {"A count of 0 asks first, then leaves the buffer as it was.",
         [](Tries &t, const QString &) {
             FunctionDialog *d = t.Open("memset");
             const QString before = Text(d, "txtBuffer");
             // No answer is scripted here, so the prompter's default applies. The outcome is the
             // same either way, since setting zero bytes changes nothing.
             t.Run(d, {"txtChar", "x", "txtCount", "0"});
             QCOMPARE(t.f->prompter.asked.size(), 1);
             QCOMPARE(Text(d, "txtBuffer"), before);
         }},
        // memcpy, _memccpy, memmove
        {"The boxes start as 256 fillers: ‡ for the source, † for the destination. Copy \"abcdef\" with a count "
         "of 4: the destination shows \"abcd\" and then 252 †.",
         [](Tries &t, const QString &) {
             FunctionDialog *d = t.Open("memcpy");
             // The fillers are read before Run, because typing into the source box replaces them.
             QCOMPARE(Text(d, "txtSrc"), Repeat(u'‡', 256));
             QCOMPARE(Text(d, "txtDest"), Repeat(u'†', 256));
             t.Run(d, {"txtSrc", "abcdef", "txtCount", "4"});
             QCOMPARE(Text(d, "txtDest"), "abcd" + Repeat(u'†', 252));
         }},
        {"With an empty source and a count of 3 the destination starts with three ‡.",
         [](Tries &t, const QString &) {
             FunctionDialog *d = t.Run(t.Open("memcpy"), {"txtSrc", "", "txtCount", "3"});
             // Four characters are compared for a count of 3: the † in fourth place shows that the
             // copy stopped there.
             QCOMPARE(Text(d, "txtDest").left(4), "‡‡‡†");
         }},
        {"The source is what you typed, filled up with ‡ to 256 bytes: \"abc\" with a count of 10 copies \"abc\" and "
         "seven ‡. A count beyond the source is lowered to its length, and a longer copy lengthens the destination: "
         "300 a with a count of 400 give 300 a.",
         [](Tries &t, const QString &) {
             FunctionDialog *d = t.Run(t.Open("memcpy"), {"txtSrc", "abc", "txtCount", "10"});
             // 3 typed characters, 7 source fillers and 246 untouched destination fillers make up
             // the 256 bytes.
             QCOMPARE(Text(d, "txtDest"), "abc" + Repeat(u'‡', 7) + Repeat(u'†', 246));
             // 300 characters go beyond the 256 of the starting buffers, so the destination has to
             // grow, and the count of 400 is cut to the 300 there are. Without the cut the result
             // would be longer than the 300 a.
             t.Run(d, {"txtSrc", Repeat(u'a', 300), "txtCount", "400"});
             QCOMPARE(Text(d, "txtDest"), Repeat(u'a', 300));
         }},
        {"Copy \"hello world\" up to the blank (code 32) with a count of 20: the destination shows \"hello \" and "
         "then its old † fillers, and the seventh character is selected.",
         [](Tries &t, const QString &) {
             FunctionDialog *d = t.Run(t.Open("_memccpy"), {"txtSrc", "hello world", "txtCode", "32", "txtCount", "20"});
             // The blank itself is copied, so 6 characters arrive and 250 fillers remain.
             QCOMPARE(Text(d, "txtDest"), "hello " + Repeat(u'†', 250));
             // Selection gives a start counted from 0 and a length. _memccpy returns the place
             // just after the copied stop character, which is index 6, the seventh character.
             QCOMPARE(Selection(d, "txtDest"), std::pair(6, 1));
         }},
        {"Copy up to a character that does not occur: all *count* bytes are copied and nothing is selected.",
         [](Tries &t, const QString &) {
             FunctionDialog *d = t.Run(t.Open("_memccpy"), {"txtSrc", "hello world", "txtChar", "z", "txtCount", "5"});
             QCOMPARE(Text(d, "txtDest"), "hello" + Repeat(u'†', 251));
             // Without the stop character _memccpy returns a null pointer, so there is no place to
             // select. Only the length is compared; the start of an empty selection says nothing
             // here.
             QCOMPARE(Selection(d, "txtDest").second, 0);
         }},
        {"The bench copies between two separate buffers, so memmove shows what [memcpy](#memcpy) shows: \"abcdef\" "
         "with a count of 4 gives \"abcd\" at the start of the destination.",
         [](Tries &t, const QString &) {
             QStringList shown;
             for (const char *name : {"memmove", "memcpy"})
                 shown << Text(t.Run(t.Open(name), {"txtSrc", "abcdef", "txtCount", "4"}), "txtDest");
             QCOMPARE(shown[0], shown[1]);
             QVERIFY(shown[0].startsWith("abcd†"));
         }},
        // memchr, memcmp, _memicmp, _swab
        {"Search \"abcabc\" for c (code 99) with a count of 10: the third character is selected and the tail is "
         "\"cabc\" followed by 250 ‡ fillers. With a count of 2 the tail is \"(null)\".",
         [](Tries &t, const QString &) {
             FunctionDialog *d = t.Run(t.Open("memchr"), {"txtBuffer", "abcabc", "txtCode", "99", "txtCount", "10"});
             QCOMPARE(Selection(d, "txtBuffer"), std::pair(2, 1));
             // The c is at index 2, so 254 of the 256 bytes follow from there: the 4 letters of
             // "cabc" and 250 fillers.
             QCOMPARE(Text(d, "txtTail"), "cabc" + Repeat(u'‡', 250));
             // The buffer and the code stay from the first run. A count of 2 looks at a and b only
             // and stops just before the c.
             t.Run(d, {"txtCount", "2"});
             QCOMPARE(Text(d, "txtTail"), "(null)");
         }},
        {"\"abcX\" and \"abcY\" compare equal for a count of 3, and below for a count of 4.",
         [](Tries &t, const QString &) {
             FunctionDialog *d = t.Run(t.Open("memcmp"), {"txtBuf1", "abcX", "txtBuf2", "abcY", "txtCount", "3"});
             QCOMPARE(Tries::Sign(d), "=");
             t.Run(d, {"txtCount", "4"});
             QCOMPARE(Tries::Sign(d), "<");
         }},
        {"\"ABC\" and \"abc\" compare equal with a count of 3; memcmp finds the same pair below.",
         [](Tries &t, const QString &) {
             QStringList signs;
             // Both functions get the same boxes, so only the treatment of case can differ: A is
             // 65 and a is 97, which puts "ABC" below for memcmp.
             for (const char *name : {"_memicmp", "memcmp"})
                 signs << Tries::Sign(t.Run(t.Open(name), {"txtBuf1", "ABC", "txtBuf2", "abc", "txtCount", "3"}));
             QCOMPARE(signs, QStringList({"=", "<"}));
         }},
        {"Swap \"abcdef\" with a count of 6 to get \"badcfe\"; an odd count of 5 swaps only the first two pairs.",
         [](Tries &t, const QString &) {
             FunctionDialog *d = t.Run(t.Open("_swab"), {"txtSrc", "abcdef", "txtCount", "6"});
             QVERIFY(Text(d, "txtDest").startsWith("badcfe†"));
             // A new dialog gives a destination of plain fillers again. With a count of 5 the
             // pairs ab and cd are swapped and the fifth byte is not written, which the two †
             // after "badc" show.
             d = t.Run(t.Open("_swab"), {"txtSrc", "abcdef", "txtCount", "5"});
             QVERIFY(Text(d, "txtDest").startsWith("badc††"));
         }},
        // strerror, _strerror
        {"Choose EPERM = 1, ERANGE = 34 and EILSEQ = 42: \"Operation not permitted\", \"Result too large\" and "
         "\"Illegal byte sequence\".",
         [](Tries &t, const QString &) {
             FunctionDialog *d = t.Open("strerror");
             auto *list = d->findChild<QComboBox *>("cbxError");
             QStringList shown;
             for (const char *item : {"EPERM = 1", "ERANGE = 34", "EILSEQ = 42"}) {
                 // Checked first, since an index of -1 would clear the choice and the failure
                 // would then look like a wrong message and not a missing list entry.
                 QVERIFY2(list->findText(item) >= 0, item);
                 list->setCurrentIndex(list->findText(item));
                 shown << Text(t.Run(d, {}), "txtBuffer");
             }
             QCOMPARE(shown, QStringList({"Operation not permitted", "Result too large", "Illegal byte sequence"}));
         }},
        {"Run a number conversion that overflows first, then type its name as the user message: \"strtol: Result "
         "too large\".",
         [](Tries &t, const QString &) {
             // The conversion fails with a range error, as 99999999999 is beyond a 32-bit long
             // (2147483647). That error has to survive the deletion of this dialog, because
             // _strerror adds the text of the current error to the user message. Nothing that
             // could change it belongs between these two statements.
             delete t.Run(t.Open("strtol"), {"txtBuffer", "99999999999", "txtBase", "10"});
             FunctionDialog *d = t.Run(t.Open("_strerror"), {"txtSrc", "strtol"});
             QCOMPARE(Text(d, "txtDest").trimmed(), "strtol: Result too large");
         }},
        // strlen
        {"Type abc and press Execute: 3 on every calling path.",
         [](Tries &t, const QString &name) {
             for (const Path &path : kPaths)
                 QVERIFY2(Text(t.Run(t.Open(name, path), {"txtBuffer", "abc"}), "txtCount") == "3", path.name);
         }},
        {"An empty string gives 0; 'é' gives 1 on all four paths.",
         [](Tries &t, const QString &name) {
             // On the narrow paths é has to be one byte of a single-byte code page; as UTF-8 it
             // would be two bytes and count 2.
             for (const Path &path : kPaths) {
                 FunctionDialog *d = t.Run(t.Open(name, path), {"txtBuffer", ""});
                 QVERIFY2(Text(d, "txtCount") == "0", path.name);
                 QVERIFY2(Text(t.Run(d, {"txtBuffer", "é"}), "txtCount") == "1", path.name);
             }
         }},
        {"Switch to the wide variant, wcslen, and type a character outside the Basic Multilingual Plane such as "
         "😀: it counts 2 units.",
         [](Tries &t, const QString &) {
             // 😀 lies above U+FFFF, so UTF-16 stores it as two units, D83D and DE00. The paths are
             // picked by index, so this check depends on the order of kPaths.
             for (const Path &path : {kPaths[0], kPaths[2]})
                 QVERIFY2(Text(t.Run(t.Open("strlen", path), {"txtBuffer", "😀"}), "txtCount") == "2", path.name);
         }},
        {"Type a character outside the Basic Multilingual Plane such as 😀: it counts 2 units.",
         [](Tries &t, const QString &name) {
             QCOMPARE(Text(t.Run(t.Open(name), {"txtBuffer", "😀"}), "txtCount"), "2");
         }},
        // _strset, strcpy, strcat
        {"Fill \"hello\" with *: \"*****\". With an empty character box the bench asks before filling with NUL.",
         [](Tries &t, const QString &name) {
             FunctionDialog *d = t.Run(t.Open(name), {"txtBuffer", "hello", "txtChar", "*"});
             QCOMPARE(Text(d, "txtBuffer"), "*****");
             t.f->prompter.answers = {false};
             // The first run overwrote the buffer with stars, so "hello" is typed again. Run also
             // clears the records, so the one question counted below comes from the empty
             // character box.
             t.Run(d, {"txtBuffer", "hello", "txtChar", ""});
             QCOMPARE(t.f->prompter.asked.size(), 1);
             QCOMPARE(Text(d, "txtBuffer"), "hello");
         }},
        {"Copy \"hello\": the destination shows \"hello\"; an empty source gives an empty destination.",
         [](Tries &t, const QString &name) {
             FunctionDialog *d = t.Run(t.Open(name), {"txtSrc", "hello"});
             QCOMPARE(Text(d, "txtDest"), "hello");
             // The same dialog is used on purpose: its destination still shows "hello", so an
             // empty result proves that the empty string was copied over it.
             QCOMPARE(Text(t.Run(d, {"txtSrc", ""}), "txtDest"), "");
         }},
        {"Append \"world\" to \"hello \": the destination shows \"hello world\".",
         [](Tries &t, const QString &name) {
             QCOMPARE(Text(t.Run(t.Open(name), {"txtDest", "hello ", "txtSrc", "world"}), "txtDest"), "hello world");
         }},
        // the search dialogs
        {"Search \"banana\" for n: the tail is \"nana\" and the first n is selected. A letter that is not there, "
         "such as z, gives \"(null)\".",
         [](Tries &t, const QString &name) {
             FunctionDialog *d = t.Run(t.Open(name), {"txtBuffer", "banana", "txtChar", "n"});
             QCOMPARE(Text(d, "txtTail"), "nana");
             // In "banana" n stands at the indexes 2 and 4. The forward search must select index 2
             // and show "nana"; the backward one in the next check must select index 4 and show
             // "na".
             QCOMPARE(Selection(d, "txtBuffer"), std::pair(2, 1));
             QCOMPARE(Text(t.Run(d, {"txtChar", "z"}), "txtTail"), "(null)");
         }},
        {"Search \"banana\" for n: the tail is \"na\" and the last n is selected.",
         [](Tries &t, const QString &name) {
             FunctionDialog *d = t.Run(t.Open(name), {"txtBuffer", "banana", "txtChar", "n"});
             QCOMPARE(Text(d, "txtTail"), "na");
             QCOMPARE(Selection(d, "txtBuffer"), std::pair(4, 1));
         }},
        {"Search \"the cat sat\" for \"at\": the tail is \"at sat\". An empty substring is found at the start: the "
         "tail is the whole string.",
         [](Tries &t, const QString &name) {
             FunctionDialog *d = t.Run(t.Open(name), {"txtBuffer", "the cat sat", "txtCharSet", "at"});
             QCOMPARE(Text(d, "txtTail"), "at sat");
             QCOMPARE(Text(t.Run(d, {"txtCharSet", ""}), "txtTail"), "the cat sat");
         }},
        {"Search \"hello, world\" for \" ,\": the tail is \", world\".",
         [](Tries &t, const QString &name) {
             // The set starts with the blank but the comma comes first in the text (index 5
             // against 6), so the order within the set must not matter.
             QCOMPARE(Text(t.Run(t.Open(name), {"txtBuffer", "hello, world", "txtCharSet", " ,"}), "txtTail"),
                      ", world");
         }},
        {"\"123abc\" with the set \"0123456789\" gives 3: the dialog shows the position 4 of the first character "
         "outside the span and selects the a.",
         [](Tries &t, const QString &name) {
             FunctionDialog *d = t.Run(t.Open(name), {"txtBuffer", "123abc", "txtCharSet", "0123456789"});
             // The box counts from 1 and Selection from 0: a span of 3 gives the position 4 and
             // the selection start 3.
             QCOMPARE(Text(d, "txtCharPos"), "4");
             QCOMPARE(Selection(d, "txtBuffer"), std::pair(3, 1));
         }},
        {"\"aaa\" with the set \"a\" shows \"???\": no character ends the span.",
         [](Tries &t, const QString &name) {
             QCOMPARE(Text(t.Run(t.Open(name), {"txtBuffer", "aaa", "txtCharSet", "a"}), "txtCharPos"), "???");
         }},
        {"\"abc,def\" with the set \",\" gives 3: the dialog shows the position 4 and selects the comma.",
         [](Tries &t, const QString &name) {
             FunctionDialog *d = t.Run(t.Open(name), {"txtBuffer", "abc,def", "txtCharSet", ","});
             QCOMPARE(Text(d, "txtCharPos"), "4");
             QCOMPARE(Selection(d, "txtBuffer"), std::pair(3, 1));
         }},
        {"With a set that never occurs the span is the whole string and the dialog shows \"???\".",
         [](Tries &t, const QString &name) {
             QCOMPARE(Text(t.Run(t.Open(name), {"txtBuffer", "abc", "txtCharSet", "xyz"}), "txtCharPos"), "???");
         }},
        // compare and collation
        {"\"abc\" against \"abd\" compares below (<), \"abc\" against \"ABC\" above (>), and a string against itself "
         "equal (=).",
         [](Tries &t, const QString &name) {
             FunctionDialog *d = t.Open(name);
             QStringList signs;
             for (const char *second : {"abd", "ABC", "abc"})
                 signs << Tries::Sign(t.Run(d, {"txtBuf1", "abc", "txtBuf2", second}));
             // Case decides by character code here: c (99) is below d (100), and a (97) is above A
             // (65).
             QCOMPARE(signs, QStringList({"<", ">", "="}));
         }},
        {"\"Hello\" and \"hELLO\" compare equal.",
         [](Tries &t, const QString &name) {
             QCOMPARE(Tries::Sign(t.Run(t.Open(name), {"txtBuf1", "Hello", "txtBuf2", "hELLO"})), "=");
         }},
        {"In the \"C\" locale the key of \"abc\" is \"abc\" itself; set German with setlocale and the key changes.",
         [](Tries &t, const QString &name) {
             FunctionDialog *d = t.Run(t.Open(name), {"txtSrc", "abc"});
             QCOMPARE(Text(d, "txtDest"), "abc");
             delete d;
             t.SetLocale("German");
             d = t.Run(t.Open(name), {"txtSrc", "abc"});
             // Only a difference is asked for, since the bytes of a key depend on the collation
             // tables of the system.
             QVERIFY(Text(d, "txtDest") != "abc");
         }},
        {"The dialog calls twice: first for the key's size, then with a buffer of that size. Under a language the "
         "key's bytes show as characters, and the count includes the key's closing 0 byte.",
         [](Tries &t, const QString &name) {
             t.SetLocale("German");
             FunctionDialog *d = t.Run(t.Open(name), {"txtSrc", "abc"});
             // Each key byte shows as one character, so the count must be one more than the length
             // of the text shown, for the closing 0.
             QCOMPARE(Text(d, "txtCount").trimmed().toInt(), Text(d, "txtDest").size() + 1);
         }},
        {"Compare with [strxfrm](#strxfrm) on the same text: under a language the key is the same, and the count "
         "leaves out its closing 0, so it is one less.",
         [](Tries &t, const QString &name) {
             t.SetLocale("German");
             FunctionDialog *narrow = t.Run(t.Open("strxfrm"), {"txtSrc", "Straße"});
             FunctionDialog *wide = t.Run(t.Open(name), {"txtSrc", "Straße"});
             QCOMPARE(Text(wide, "txtDest"), Text(narrow, "txtDest"));
             QCOMPARE(Text(wide, "txtCount").trimmed().toInt(), Text(narrow, "txtCount").trimmed().toInt() - 1);
         }},
        {"\"apple\" against \"Banana\" compares above (>) in the \"C\" locale, and below (<) after setting English "
         "with setlocale.",
         [](Tries &t, const QString &name) {
             // By code a (97) is above B (66). English collation goes by the alphabet and puts
             // apple first, so the same two words change their order.
             QCOMPARE(Tries::Sign(t.Run(t.Open(name), {"txtBuf1", "apple", "txtBuf2", "Banana"})), ">");
             t.SetLocale("English");
             QCOMPARE(Tries::Sign(t.Run(t.Open(name), {"txtBuf1", "apple", "txtBuf2", "Banana"})), "<");
         }},
        {"\"Straße\" against \"STRASSE\" under a German locale compares above (>), and so does it against "
         "\"strasse\", since case does not count.",
         [](Tries &t, const QString &name) {
             t.SetLocale("German");
             FunctionDialog *d = t.Open(name);
             QCOMPARE(Tries::Sign(t.Run(d, {"txtBuf1", "Straße", "txtBuf2", "STRASSE"})), ">");
             QCOMPARE(Tries::Sign(t.Run(d, {"txtBuf2", "strasse"})), ">");
         }},
        // reverse, case, date and time
        {"\"stressed\" gives \"desserts\".",
         [](Tries &t, const QString &name) {
             QCOMPARE(Text(t.Run(t.Open(name), {"txtBuffer", "stressed"}), "txtBuffer"), "desserts");
         }},
        {"\"Hello, World\" gives \"HELLO, WORLD\"; \"é\" stays as it is in the \"C\" locale and becomes \"É\" under "
         "German.",
         [](Tries &t, const QString &name) {
             FunctionDialog *d = t.Run(t.Open(name), {"txtBuffer", "Hello, World"});
             QCOMPARE(Text(d, "txtBuffer"), "HELLO, WORLD");
             // This has to run before SetLocale: in the "C" locale é is not a letter and must stay
             // as it is.
             QCOMPARE(Text(t.Run(d, {"txtBuffer", "é"}), "txtBuffer"), "é");
             delete d;
             t.SetLocale("German");
             QCOMPARE(Text(t.Run(t.Open(name), {"txtBuffer", "é"}), "txtBuffer"), "É");
         }},
        {"\"Hello, World\" gives \"hello, world\".",
         [](Tries &t, const QString &name) {
             QCOMPARE(Text(t.Run(t.Open(name), {"txtBuffer", "Hello, World"}), "txtBuffer"), "hello, world");
         }},
        {"Press Execute: today's date appears as mm/dd/yy; the string box needs no input.",
         [](Tries &t, const QString &name) {
             const QString shown = Text(t.Run(t.Open(name), {}), "txtBuffer");
             // In Qt's formats MM is the month and mm would be the minutes.
             QCOMPARE(shown, QDate::currentDate().toString("MM/dd/yy"));
         }},
        {"Press Execute: the time appears as hh:mm:ss on a 24-hour clock.",
         [](Tries &t, const QString &name) {
             const QString shown = Text(t.Run(t.Open(name), {}), "txtBuffer");
             const QTime time = QTime::fromString(shown, "HH:mm:ss");
             // isValid has to be tested as well: secsTo gives 0 for an invalid time, so a text
             // that is no time at all would otherwise pass as exact. The 5 seconds allow for the
             // delay between Execute and this line, and abs is needed because secsTo is signed.
             QVERIFY2(time.isValid() && std::abs(time.secsTo(QTime::currentTime())) < 5, qPrintable(shown));
         }},
        // number conversion
        {"\"0x1F\" with base 16 gives 31; with an empty base box the bench asks to use 16, and gives 31 too.",
         [](Tries &t, const QString &name) {
             FunctionDialog *d = t.Run(t.Open(name), {"txtBuffer", "0x1F", "txtBase", "16"});
             QCOMPARE(Text(d, "txtResult"), "31");
             // With a base given the bench must not ask. The second run leaves the base empty and
             // scripts no answer, so it relies on the prompter accepting by default; a refusal
             // would not convert with base 16.
             QVERIFY(t.f->prompter.asked.isEmpty());
             t.Run(d, {"txtBase", ""});
             QCOMPARE(t.f->prompter.asked, QStringList{"Confirm: Base not specified.  Use 16 ?"});
             QCOMPARE(Text(d, "txtResult"), "31");
         }},
        {"\"99999999999\" with base 10 shows the \"Error\" box for the range error.",
         [](Tries &t, const QString &name) {
             t.Run(t.Open(name), {"txtBuffer", "99999999999", "txtBase", "10"});
             // The message carries the function's own name, so a wide topic must report its wide
             // name.
             QCOMPARE(t.f->prompter.told, QStringList{"Error: " + name + ": Result too large."});
         }},
        {"\"12abc\" with base 10 converts 12 and shows \"abc\" as the unconverted tail.",
         [](Tries &t, const QString &name) {
             FunctionDialog *d = t.Run(t.Open(name), {"txtBuffer", "12abc", "txtBase", "10"});
             QCOMPARE(Text(d, "txtResult"), "12");
             QCOMPARE(Text(d, "txtTail"), "abc");
         }},
        {"\"3.25e2xyz\" converts 325; \"1e999\" reports a range error.",
         [](Tries &t, const QString &name) {
             FunctionDialog *d = t.Run(t.Open(name), {"txtBuffer", "3.25e2xyz"});
             QCOMPARE(Text(d, "txtResult"), "325");
             QVERIFY(t.f->prompter.told.isEmpty());
             // 1e999 is beyond the largest double, about 1.8e308. Run has cleared the earlier
             // records, so exactly one message is expected.
             t.Run(d, {"txtBuffer", "1e999"});
             QCOMPARE(t.f->prompter.told, QStringList{"Error: " + name + ": Result too large."});
         }},
        {"After an error the result box shows \"???\"; the converted part of the string is selected either way.",
         [](Tries &t, const QString &name) {
             FunctionDialog *d = t.Run(t.Open(name), {"txtBuffer", "1e999"});
             QCOMPARE(Text(d, "txtResult"), "???");
             // All 5 characters of "1e999" count as converted although the value overflows. In
             // "3.25e2xyz" the selection ends before the x, after 6 characters.
             QCOMPARE(Selection(d, "txtBuffer"), std::pair(0, 5));
             t.Run(d, {"txtBuffer", "3.25e2xyz"});
             QCOMPARE(Selection(d, "txtBuffer"), std::pair(0, 6));
         }},
        {"Under a German LC_NUMERIC the decimal point is a comma: \"3,25\" converts 3.25, which the result box "
         "shows with a full stop.",
         [](Tries &t, const QString &name) {
             // Setting this one category is enough, as it holds the decimal point. In the "C"
             // locale the conversion would stop at the comma and give 3.
             t.SetLocale("German", "LC_NUMERIC");
             QCOMPARE(Text(t.Run(t.Open(name), {"txtBuffer", "3,25"}), "txtResult"), "3.25");
         }},
        // tokens
        {"\"a,b;;c\" with the delimiters \",;\" lists a, b and c.",
         [](Tries &t, const QString &name) {
             FunctionDialog *d = t.Run(t.Open(name), {"txtBuffer", "a,b;;c", "txtCharSet", ",;"});
             auto *list = d->findChild<QListWidget *>("lbxToken");
             QStringList tokens;
             for (int i = 0; i < list->count(); ++i)
                 tokens << list->item(i)->text();
             // Delimiters in a row count as one, so ";;" adds no empty token and the list has
             // three entries, not four.
             QCOMPARE(tokens, QStringList({"a", "b", "c"}));
         }},
        {"Type two lines and use a line break as the delimiter: one token per line.",
         [](Tries &t, const QString &name) {
             FunctionDialog *d = t.Run(t.Open(name), {"txtBuffer", "one two\nthree", "txtCharSet", "\n"});
             auto *list = d->findChild<QListWidget *>("lbxToken");
             // The count is compared first because item() gives a null pointer for a row that does
             // not exist, and the next lines use the items directly.
             QCOMPARE(list->count(), 2);
             QCOMPARE(list->item(0)->text(), "one two");
             QCOMPARE(list->item(1)->text(), "three");
         }},
        // counted strings
        {"Fill 3 characters of \"hello\" with -: \"---lo\"; a count beyond the length stops at the terminator.",
         [](Tries &t, const QString &name) {
             FunctionDialog *d = t.Run(t.Open(name), {"txtBuffer", "hello", "txtChar", "-", "txtCount", "3"});
             QCOMPARE(Text(d, "txtBuffer"), "---lo");
             // The buffer is typed again because the first run changed it; the character box still
             // holds the dash.
             QCOMPARE(Text(t.Run(d, {"txtBuffer", "hello", "txtCount", "10"}), "txtBuffer"), "-----");
         }},
        {"Copy 2 characters of \"abc\" over \"xxxxxx\": \"abxxxx\", since no terminator is copied; a count of 5 "
         "pads with NULs, so the destination shows \"abc\".",
         [](Tries &t, const QString &name) {
             FunctionDialog *d = t.Run(t.Open(name), {"txtSrc", "abc", "txtDest", "xxxxxx", "txtCount", "2"});
             QCOMPARE(Text(d, "txtDest"), "abxxxx");
             // A count of 5 writes a, b, c and two NULs. The sixth x stays in the buffer behind
             // the terminator, so it does not show.
             QCOMPARE(Text(t.Run(d, {"txtDest", "xxxxxx", "txtCount", "5"}), "txtDest"), "abc");
         }},
        {"Append 3 characters of \"world\" to \"hello \": \"hello wor\".",
         [](Tries &t, const QString &name) {
             QCOMPARE(Text(t.Run(t.Open(name), {"txtDest", "hello ", "txtSrc", "world", "txtCount", "3"}), "txtDest"),
                      "hello wor");
         }},
        {"\"abcX\" and \"abcY\" are equal for a count of 3.",
         [](Tries &t, const QString &name) {
             QCOMPARE(Tries::Sign(t.Run(t.Open(name), {"txtBuf1", "abcX", "txtBuf2", "abcY", "txtCount", "3"})), "=");
         }},
        {"\"HELLO there\" and \"hello world\" are equal for a count of 5.",
         [](Tries &t, const QString &name) {
             QCOMPARE(Tries::Sign(t.Run(t.Open(name), {"txtBuf1", "HELLO there", "txtBuf2", "hello world",
                                                        "txtCount", "5"})),
                      "=");
         }},
        {"\"é\" against \"f\" with a count of 1 compares above (>) in the \"C\" locale and below (<) under French.",
         [](Tries &t, const QString &name) {
             // Both runs share these arguments, so nothing but the locale can change the sign. By
             // code é (233) is above f (102); French sorts it with e, before f.
             const QStringList args{"txtBuf1", "é", "txtBuf2", "f", "txtCount", "1"};
             QCOMPARE(Tries::Sign(t.Run(t.Open(name), args)), ">");
             t.SetLocale("French");
             QCOMPARE(Tries::Sign(t.Run(t.Open(name), args)), "<");
         }},
        {"The same in different case: \"É\" against \"f\" with a count of 1 compares above (>) in the \"C\" locale "
         "and below (<) under French.",
         [](Tries &t, const QString &name) {
             // É has the code 201, or 233 once it is put in lower case, so it is above f (102) in
             // the "C" locale both ways.
             const QStringList args{"txtBuf1", "É", "txtBuf2", "f", "txtCount", "1"};
             QCOMPARE(Tries::Sign(t.Run(t.Open(name), args)), ">");
             t.SetLocale("French");
             QCOMPARE(Tries::Sign(t.Run(t.Open(name), args)), "<");
         }},
        // the locale
        {"Set German for LC_ALL: the current locale becomes German_Germany.1252, and _strupr turns \"é\" into \"É\".",
         [](Tries &t, const QString &name) {
             FunctionDialog *d = t.Open(name);
             d->findChild<QComboBox *>("cbxLang")->setCurrentText("German");
             QCOMPARE(Text(t.Run(d, {}), "txtCurrLocale"), "German_Germany.1252");
             delete d;
             // A different dialog sees the change, which shows that the locale set above holds for
             // the whole process and outlives the dialog that set it.
             QCOMPARE(Text(t.Run(t.Open("_strupr"), {"txtBuffer", "é"}), "txtBuffer"), "É");
         }},
        {"With the code page ANSI or OEM the dialog sets the language again with that code page: German with OEM "
         "ends at German_Germany.850.",
         [](Tries &t, const QString &name) {
             FunctionDialog *d = t.Open(name);
             d->findChild<QComboBox *>("cbxLang")->setCurrentText("German");
             d->findChild<QComboBox *>("cbxCP")->setCurrentText("OEM");
             QCOMPARE(Text(t.Run(d, {}), "txtCurrLocale"), "German_Germany.850");
         }},
        {"\"(null)\" only reads the name of the chosen category; Clear sets every category to your default locale.",
         [](Tries &t, const QString &name) {
             t.SetLocale("German", "LC_TIME");
             FunctionDialog *d = t.Open(name);
             d->findChild<QComboBox *>("cbxCategory")->setCurrentText("LC_TIME");
             d->findChild<QComboBox *>("cbxLang")->setCurrentText("(null)");
             QCOMPARE(Text(t.Run(d, {}), "txtCurrLocale"), "German_Germany.1252");
             // A null locale argument only asks for the name. LC_COLLATE must still be "C", since
             // German was set for LC_TIME alone and reading a category must not change others.
             QCOMPARE(QString::fromLatin1(Tavix::Setlocale(TAVIX_LC_COLLATE, nullptr)), "C");
             QTest::mouseClick(d->btnClear, Qt::LeftButton);
             const QString all = Text(d, "txtCurrLocale");
             // When categories differ, the name for LC_ALL is a list joined by semicolons, which
             // the dialog shows with blanks; hence the replace.
             QCOMPARE(all, QString::fromLatin1(Tavix::Setlocale(TAVIX_LC_ALL, nullptr)).replace(u';', u' '));
             // An empty name sets the default locale as well as returning its name. This must stay
             // after the line above: run earlier, it would set the very locale that Clear has to
             // set and hide a button that did nothing.
             QCOMPARE(all, QString::fromLatin1(Tavix::Setlocale(TAVIX_LC_ALL, "")).replace(u';', u' '));
         }},
    };
    return checks;
}

// "Compare with [strlen](#strlen) on the same text.": the twin's lines hold
// for the wide function too.
const QRegularExpression kCompareWith(R"(^Compare with \[(\w+)\]\(#\w+\) on the same text\.$)");

}  // namespace

void Tries::everyLineIsChecked_data()
{
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QString>("line");
    const QStringList lines = TryLines();
    // Stops before any row is added if the help was not read or has lost many of its lines.
    // Without it an empty file would leave this test with nothing to do.
    QVERIFY(lines.size() > 72);
    for (const QString &entry : lines) {
        // The second section takes everything after the first bar, so further bars in a line
        // survive.
        const QString topic = entry.section(u'|', 0, 0), line = entry.section(u'|', 1);
        // The row name is cut to 40 characters of the line for a readable report. The lookup uses
        // the full line from the data column, so a shortened name does no harm.
        QTest::newRow(qPrintable(topic + ": " + line.left(40))) << topic << line;
    }
}

void Tries::everyLineIsChecked()
{
    QFETCH(QString, topic);
    QFETCH(QString, line);
    // Only the bare sentence matches, as the pattern ends at the full stop after "text". The wide
    // strxfrm line, which goes on after a colon, has its own entry in Checks and takes the normal
    // way below.
    if (const auto twin = kCompareWith.match(line); twin.hasMatch()) {
        const QString narrow = twin.captured(1);
        // The link must name the narrow twin of this very topic: for wcslen it has to be strlen. A
        // link to some other function fails here before any check runs.
        QCOMPARE(Narrow(topic), narrow);
        int run = 0;
        for (const QString &entry : TryLines())
            if (entry.section(u'|', 0, 0) == narrow) {
                // The twin's lines are looked up directly in Checks, so a twin that itself only
                // refers to another topic fails; references are not followed further.
                auto check = Checks().find(entry.section(u'|', 1));
                QVERIFY2(check != Checks().end(), qPrintable(entry));
                // The check gets the wide topic and not the twin's name, so the narrow function's
                // promises are tested on the wide function.
                check->second(*this, topic);
                // cleanup runs once for the whole row, but several checks run inside it. Without
                // this reset a check that sets German would leave it to the next one, which may
                // expect the "C" locale. The fixture stays the same for all of them.
                Tavix::Setlocale(TAVIX_LC_ALL, "C");
                ++run;
            }
        // A twin without a heading or without Try lines would otherwise pass with nothing checked.
        QVERIFY(run > 0);
        return;
    }
    auto check = Checks().find(line);
    QVERIFY2(check != Checks().end(), qPrintable("no check for: " + line));
    // The topic is handed on so that one entry can serve several functions that share the same
    // wording.
    check->second(*this, topic);
}

void Tries::everyCheckHasItsLine()
{
    QStringList lines;
    // The topic is dropped: a check counts as used if its line stands under any topic, as several
    // topics may share it.
    for (const QString &entry : TryLines())
        lines << entry.section(u'|', 1);
    // QVERIFY2 returns at the first failure, so one run names one leftover check, the first in the
    // map's sorted order.
    for (const auto &[line, check] : Checks())
        QVERIFY2(lines.contains(line), qPrintable("the help has no line: " + line));
}

// The class with Q_OBJECT is defined in a .cpp file, so moc's output has to be included after it,
// or its meta-object code would be missing when linking.
QTEST_MAIN(Tries)
#include "test_help_tries.moc"
