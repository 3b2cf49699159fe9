// SPDX-License-Identifier: MIT
// Error message dialogs: the list of named error numbers and their texts, and
// the prefixed text composed from the bench's own error number, on the four
// paths.
#include "DialogFixture.h"

class ErrorsTest : public DialogTest {
    Q_OBJECT
private slots:
    void errorItems();
    void messages_data();
    void messages();
    void prefixed_data();
    void prefixed();
    void prefixedAfterOverflow();
};

void ErrorsTest::errorItems()
{
    FunctionDialog *d = f->Open("strerror");
    auto *list = d->findChild<QComboBox *>("cbxError");
    // With no free typing, the items below are the whole choice a user has.
    QVERIFY(!list->isEditable());
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->itemText(i);
    // The numbers skip 15, 26, 35 and 37, so an item's index is not its error number: EBUSY = 16
    // sits at index 15 and EILSEQ = 42 at index 38.
    QCOMPARE(items, QStringList({"ENONE = 0",     "EPERM = 1",    "ENOENT = 2",    "ESRCH = 3",
                                 "EINTR = 4",     "EIO = 5",      "ENXIO = 6",     "E2BIG = 7",
                                 "ENOEXEC = 8",   "EBADF = 9",    "ECHILD = 10",   "EAGAIN = 11",
                                 "ENOMEM = 12",   "EACCES = 13",  "EFAULT = 14",   "EBUSY = 16",
                                 "EEXIST = 17",   "EXDEV = 18",   "ENODEV = 19",   "ENOTDIR = 20",
                                 "EISDIR = 21",   "EINVAL = 22",  "ENFILE = 23",   "EMFILE = 24",
                                 "ENOTTY = 25",   "EFBIG = 27",   "ENOSPC = 28",   "ESPIPE = 29",
                                 "EROFS = 30",    "EMLINK = 31",  "EPIPE = 32",    "EDOM = 33",
                                 "ERANGE = 34",   "EDEADLK = 36", "ENAMETOOLONG = 38", "ENOLCK = 39",
                                 "ENOSYS = 40",   "ENOTEMPTY = 41", "EILSEQ = 42"}));
    QCOMPARE(list->currentText(), "ENONE = 0");
}

void ErrorsTest::messages_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("message");
    QTest::newRow("ENONE") << "ENONE = 0" << "No error";
    QTest::newRow("ENOENT") << "ENOENT = 2" << "No such file or directory";
    QTest::newRow("EBUSY") << "EBUSY = 16" << "Resource device";
    // This item has index 24, so a dialog that passed the index as the error number would show the
    // text of EMFILE instead.
    QTest::newRow("ENOTTY, after a gap") << "ENOTTY = 25" << "Inappropriate I/O control operation";
    QTest::newRow("EILSEQ") << "EILSEQ = 42" << "Illegal byte sequence";
}

void ErrorsTest::messages()
{
    QFETCH(QString, item);
    QFETCH(QString, message);
    FunctionDialog *d = f->Open("strerror");
    auto *list = d->findChild<QComboBox *>("cbxError");
    for (const Path &path : kPaths) {
        f->SetPath(path);
        list->setCurrentIndex(list->findText(item));
        // Without this reset, a path that wrote nothing would pass on the text left by the path
        // before it.
        Put(d, "txtBuffer", "stale");
        Execute(d);
        QVERIFY2(Text(d, "txtBuffer") == message, path.name);
    }
    QVERIFY(f->prompter.asked.isEmpty());
}

// The error number of a freshly started bench is 1; the line feed is shown.
void ErrorsTest::prefixed_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("text");
    // With its line feed this is 24 characters, so the longest row adds up as 107 + 2 + 24 = 133.
    const QString message = "Operation not permitted\n";
    QTest::newRow("abc") << "abc" << "abc: " + message;
    QTest::newRow("empty") << "" << message;
    // Only an empty prefix drops the colon; a blank counts as a prefix.
    QTest::newRow("blank") << " " << " : " + message;
    QTest::newRow("euro") << QString::fromUtf8("\u20ac") << QString::fromUtf8("\u20ac: ") + message;
    // The library's buffer holds 133 characters: the prefix gives way.
    QTest::newRow("thousands of characters") << QString(5000, u'p') << QString(107, u'p') + ": " + message;
}

void ErrorsTest::prefixed()
{
    QFETCH(QString, prefix);
    QFETCH(QString, text);
    FunctionDialog *d = f->Open("_strerror");
    for (const Path &path : kPaths) {
        f->SetPath(path);
        PutAll(d, {"txtSrc", prefix, "txtDest", "stale"});
        Execute(d);
        QVERIFY2(Text(d, "txtDest") == text, path.name);
        // The cut applies to the composed text alone: the source box keeps all 5000 characters.
        QCOMPARE(Text(d, "txtSrc"), prefix);
    }
    // Composing the text reads the error number and must not change it, or the later paths would
    // show another message.
    QCOMPARE(Tavix::geterrno(), 1);
}

void ErrorsTest::prefixedAfterOverflow()
{
    FunctionDialog *d = f->Open("strtol");
    // One more than 2147483647, the largest 32-bit long, so the conversion fails with a range
    // error.
    PutAll(d, {"txtBuffer", "2147483648", "txtBase", "10"});
    Execute(d);
    // The error number belongs to the library and not to the dialog, so it is still there for the
    // next one.
    d->close();
    d = f->Open("_strerror");
    Put(d, "txtSrc", "x");
    Execute(d);
    QCOMPARE(Text(d, "txtDest"), "x: Result too large\n");
}

QTEST_MAIN(ErrorsTest)
#include "test_errors.moc"
