// SPDX-License-Identifier: MIT
// Opens function dialogs the way the main window does (without blocking in a
// modal loop), switches the bench settings through the main window's real
// controls, and reaches boxes by object name.
#pragma once

#include "Binding.h"
#include "Dispatch.h"
#include "FunctionDialog.h"
#include "Module1.h"
#include "ScriptedPrompter.h"
#include "wndMain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <utility>

struct Path {
    bool pointers, wide;
    const char *name;
};
// Pointer style wide, pointer style narrow, reference style wide, reference style narrow.
inline constexpr Path kPaths[] = {
    {true, true, "path 1"}, {true, false, "path 2"}, {false, true, "path 3"}, {false, false, "path 4"}};

class DialogFixture {
public:
    DialogFixture() : w(std::make_unique<wndMain>())
    {
        w->Load();
        w->show();
    }

    // The dialog for a catalogue name, loaded and shown; its width decides the
    // list the name is chosen from.
    FunctionDialog *Open(const QString &name)
    {
        SetPath(w->settings.PassAsPointers, WcsFunctions().contains(name));
        w->cbxCFunction->setCurrentIndex(w->cbxCFunction->findText(name));
        FunctionDialog *dialog = w->LoadFunctionDialog();
        if (dialog)
            dialog->show();
        return dialog;
    }

    void SetPath(bool pointers, bool wide)
    {
        QTest::mouseClick(pointers ? w->optLP : w->optSBA, Qt::LeftButton);
        if (w->chkUCS->isChecked() != wide)
            QTest::mouseClick(w->chkUCS, Qt::LeftButton);
    }
    void SetPath(const Path &path) { SetPath(path.pointers, path.wide); }

    // The dialog under the name that fits the path's width ("strtol" or
    // "wcstol"), with the path's settings in force.
    FunctionDialog *OpenOn(const Path &path, const QString &narrowName)
    {
        FunctionDialog *d = Open(path.wide ? QString(narrowName).replace("str", "wcs") : narrowName);
        SetPath(path);
        return d;
    }

    std::unique_ptr<wndMain> w;
    ScriptedPrompter prompter;
};

// A test class whose every test function starts with a fresh main window
// and prompter, f.
class DialogTest : public QObject {
    Q_OBJECT
protected:
    std::unique_ptr<DialogFixture> f;

private slots:
    void init() { f = std::make_unique<DialogFixture>(); }
    void cleanup() { f.reset(); }
};

// The columns a table of results starts with: the catalogue name, the inputs
// as pairs of box name and text, and the box that shows the result.
inline void AddResultColumns()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QString>("box");
}

// Results that differ by width: the columns above, then the result on the
// narrow paths and on the wide ones.
inline void AddWidthColumns()
{
    AddResultColumns();
    QTest::addColumn<QString>("narrow");
    QTest::addColumn<QString>("wide");
}

// The fillers the memory dialogs' buffers start with.
inline const QChar kSrc(0x2021);   // code 135, the double dagger
inline const QChar kDest(0x2020);  // code 134, the dagger
inline QString Src(int n) { return QString(n, kSrc); }
inline QString Dest(int n) { return QString(n, kDest); }

inline QWidget *Box(QWidget *dialog, const QString &name) { return dialog->findChild<QWidget *>(name); }

inline QString Text(QWidget *dialog, const QString &name) { return TextOf(Box(dialog, name)); }

// Types text into the named box as the user would leave it (setText raises Change).
inline void Put(QWidget *dialog, const QString &name, const QString &text)
{
    QWidget *box = Box(dialog, name);
    if (auto *line = qobject_cast<QLineEdit *>(box))
        line->setText(text);
    else if (auto *multi = qobject_cast<QPlainTextEdit *>(box))
        multi->setPlainText(text);
}

// Pairs of box name and text.
inline void PutAll(QWidget *dialog, const QStringList &namesAndTexts)
{
    for (qsizetype i = 0; i + 1 < namesAndTexts.size(); i += 2)
        Put(dialog, namesAndTexts[i], namesAndTexts[i + 1]);
}

// Painted first, as the user saw it: a box's view scrolls only when painted.
inline void Execute(FunctionDialog *dialog)
{
    dialog->grab();
    QTest::mouseClick(dialog->btnExecute, Qt::LeftButton);
}

// Start and length of a line box's selection; an empty one starts at the cursor.
inline std::pair<int, int> Selection(QWidget *dialog, const QString &name)
{
    auto *line = qobject_cast<QLineEdit *>(Box(dialog, name));
    if (!line->hasSelectedText())
        return {line->cursorPosition(), 0};
    return {line->selectionStart(), int(line->selectedText().size())};
}

// Whether a line box's view starts at its first character, as a box shows
// text set into it: the cursor stands where the text before it ends (the view
// scrolls when the box is painted). orItsCursor: a selection the dialog made
// may scroll the view, no further than the cursor needs.
inline bool ShowsItsStart(QWidget *dialog, const QString &name, bool orItsCursor = false)
{
    auto *line = qobject_cast<QLineEdit *>(Box(dialog, name));
    line->grab();
    const int x = line->inputMethodQuery(Qt::ImCursorRectangle).toRect().x();
    const QFontMetrics metrics = line->fontMetrics();
    const int slack = metrics.averageCharWidth();
    const int before = metrics.horizontalAdvance(line->text().left(line->cursorPosition()));
    return x + slack >= (orItsCursor ? std::min(before, line->contentsRect().width() - 3 * slack) : before);
}

// The families the bench names, as the font database resolves them: string
// boxes monospaced, everything else proportional, whatever else is installed.
inline void CheckFont(QWidget *box, bool monospaced)
{
    const QFontInfo info(box->font());
    QCOMPARE(info.family(), monospaced ? QStringLiteral("Liberation Mono") : QStringLiteral("DejaVu Sans"));
    QCOMPARE(info.fixedPitch(), monospaced);
}

// One control as the dialog must show it: "txtSrc|lblSrc|Source String:|kind",
// kind being string, number, string-result or number-result (list boxes: list-result).
inline void CheckControls(FunctionDialog *dialog, const QStringList &controls)
{
    QList<QWidget *> boxes;
    for (const QString &control : controls) {
        const QStringList f = control.split(u'|');
        QWidget *box = Box(dialog, f[0]);
        auto *label = dialog->findChild<QLabel *>(f[1]);
        QVERIFY2(box && label, qPrintable(control));
        QCOMPARE(label->text(), f[2]);
        QCOMPARE(label->buddy(), box);
        const bool result = f[3].endsWith(QLatin1String("-result"));
        CheckFont(box, f[3].startsWith(QLatin1String("string")));
        QCOMPARE(box->palette().color(QPalette::Base) == dialog->palette().color(QPalette::Button), result);
        if (auto *line = qobject_cast<QLineEdit *>(box))
            QCOMPARE(line->isReadOnly(), result);
        if (auto *multi = qobject_cast<QPlainTextEdit *>(box))
            QCOMPARE(multi->isReadOnly(), result);
        boxes << box;
    }
    // The tab order is the reading order, then the three buttons.
    boxes << dialog->btnExecute << dialog->btnClear << dialog->btnCancel;
    QWidget *at = boxes.front();
    for (qsizetype i = 1; i < boxes.size(); ++i) {
        do
            at = at->nextInFocusChain();
        while (!(at->focusPolicy() & Qt::TabFocus));
        QCOMPARE(at->objectName(), boxes[i]->objectName());
    }
}

// A row of AddWidthColumns: its dialog opened once, then on each path the
// inputs typed, Execute pressed `presses` times and the result box compared
// with the width's result and seen from its start; then more(dialog), if
// given, for what else the path must show.
template <class More = std::nullptr_t>
void ResultsOnEveryPath(DialogFixture &f, int presses = 1, More more = nullptr)
{
    QFETCH(QString, function);
    QFETCH(QStringList, inputs);
    QFETCH(QString, box);
    QFETCH(QString, narrow);
    QFETCH(QString, wide);
    FunctionDialog *d = f.Open(function);
    QVERIFY(d);
    for (const Path &path : kPaths) {
        f.SetPath(path);
        PutAll(d, inputs);
        for (int i = 0; i < presses; ++i)
            Execute(d);
        QVERIFY2(Text(d, box) == (path.wide ? wide : narrow), path.name);
        QVERIFY2(ShowsItsStart(d, box), path.name);
        if constexpr (!std::is_same_v<More, std::nullptr_t>)
            more(d);
        if (QTest::currentTestFailed())
            return;
    }
}
