// SPDX-License-Identifier: MIT
// The bench's own cost on long text: one Execute of the length, copy and
// substring dialogs on 1 MiB of text, through the real dialog (reading the
// box, crossing, the call, the tail and the boxes set), beside the library
// call alone on the same text. A second pair puts the same Execute at 1 MiB
// beside it at 256 KiB: a linear Execute takes four times as long, a
// quadratic one sixteen.
//
// What a person waits for: an Execute pressed as a user presses it (the
// focus leaving the box typed into) until the bench is idle again, beside
// the toolkit's own setText of the same text into the box the text goes to,
// until idle, with accessibility off and on. And the record's cost: a 1 MiB
// Execute with the record window open beside the same Execute unrecorded.
// The platform is offscreen unless QT_QPA_PLATFORM says otherwise; under X
// with an accessibility bus (xvfb-run dbus-run-session ...), "a11y" runs
// through the real bridge.
#include "peer_ratio.h"

#include "Binding.h"
#include "Dispatch.h"
#include "FunctionDialog.h"
#include "Module1.h"
#include "record/RecordWindow.h"
#include "wndMain.h"

#include <QAbstractEventDispatcher>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr qsizetype kMiB = 1 << 20;

wndMain *Main()
{
    static wndMain *w = [] {
        auto *m = new wndMain;
        m->Load();
        m->show();
        return m;
    }();
    return w;
}

// One path's settings through the main window's controls, as a user sets them.
void SetPath(bool pointers, bool wide)
{
    wndMain *w = Main();
    (pointers ? w->optLP : w->optSBA)->click();
    if (w->chkUCS->isChecked() != wide)
        w->chkUCS->click();
}

// 'a's ending in "ab": the substring is found at the very end.
QString Text(qsizetype n) { return QString(n - 1, u'a') + u'b'; }

struct Case {
    const char *function;  // the narrow name
    const char *input;     // the box the text goes into
    const char *second;    // and the second box, if any, with its text
    const char *secondText;
};

const Case kCases[] = {{"strlen", "txtBuffer", nullptr, nullptr},
                       {"strcpy", "txtSrc", nullptr, nullptr},
                       {"strstr", "txtBuffer", "txtCharSet", "ab"}};

// The dialog of a case on a path, open and shown with the text in its boxes.
FunctionDialog *Open(const Case &c, bool pointers, bool wide, qsizetype n)
{
    SetPath(pointers, wide);
    wndMain *w = Main();
    const QString name = wide ? QStringLiteral("wcs") + QString::fromLatin1(c.function + 3)
                              : QString::fromLatin1(c.function);
    w->cbxCFunction->setCurrentIndex(w->cbxCFunction->findText(name));
    FunctionDialog *d = w->LoadFunctionDialog();
    d->show();
    SetText(d->findChild<QLineEdit *>(QLatin1String(c.input)), Text(n));
    if (c.second)
        SetText(d->findChild<QLineEdit *>(QLatin1String(c.second)), QString::fromLatin1(c.secondText));
    return d;
}

void RunExecute(benchmark::State &state, const Case &c, bool pointers, bool wide, qsizetype n)
{
    FunctionDialog *d = Open(c, pointers, wide, n);
    d->btnExecute->click();  // the first layout of a font's glyphs is not the Execute's
    for (auto _ : state)
        d->btnExecute->click();
    delete d;
}

// The library call alone, on text prepared once.
void RunCall(benchmark::State &state, const Case &c, bool wide, qsizetype n)
{
    const QString text = Text(n) + QChar(0);
    const QByteArray bytes = Narrow(text);
    const QString sub = QStringLiteral("ab") + QChar(0);
    const QByteArray subBytes = Narrow(sub);
    QString wideDest(text.size(), QChar(0));
    QByteArray narrowDest(bytes.size(), '\0');
    const std::string f = c.function;
    auto *w = reinterpret_cast<const char16_t *>(text.utf16());
    for (auto _ : state) {
        if (f == "strlen")
            benchmark::DoNotOptimize(wide ? Tavix::Wcslen(w) : Tavix::Strlen(bytes.constData()));
        else if (f == "strcpy")
            benchmark::DoNotOptimize(wide ? static_cast<void *>(Tavix::Wcscpy(Units(wideDest), w))
                                          : Tavix::Strcpy(narrowDest.data(), bytes.constData()));
        else
            benchmark::DoNotOptimize(
                wide ? static_cast<const void *>(
                           Tavix::Wcsstr(w, reinterpret_cast<const char16_t *>(sub.utf16())))
                     : Tavix::Strstr(bytes.constData(), subBytes.constData()));
        benchmark::ClobberMemory();
    }
}

struct Path {
    bool pointers, wide;
    const char *name;
};
const Path kPaths[] = {{true, true, "path1"}, {true, false, "path2"}, {false, true, "path3"}, {false, false, "path4"}};

// Every event posted or pending handled, and what those post in turn: the
// layout, the repaint, whatever the accessibility bridge sends.
void UntilIdle()
{
    do
        QCoreApplication::sendPostedEvents();
    while (QCoreApplication::eventDispatcher()->processEvents(QEventLoop::AllEvents));
}

// Two texts of n units that differ in their last, so that each Execute or
// setText changes what a box shows.
QString Alternate(qsizetype n, int64_t i) { return QString(n - 1, u'a') + (i % 2 ? u'b' : u'c'); }

// Pressed as a user presses it: the button takes the focus first.
void Press(FunctionDialog *d)
{
    d->btnExecute->setFocus(Qt::MouseFocusReason);
    d->btnExecute->click();
}

struct IdleCase {
    const char *function;  // the narrow name
    const char *typed;     // the box the text is typed into
    const char *shown;     // the box the toolkit's setText fills: where the text shows
    qsizetype units;
    const char *size;
};

// strcpy on both pointer paths, strlen where a person waited longest.
struct IdleRun {
    IdleCase c;
    Path path;
};
const IdleRun kIdleRuns[] = {{{"strcpy", "txtSrc", "txtDest", kMiB, "1MiB"}, kPaths[0]},
                             {{"strcpy", "txtSrc", "txtDest", kMiB, "1MiB"}, kPaths[1]},
                             {{"strlen", "txtBuffer", "txtBuffer", 5 * kMiB, "5MiB"}, kPaths[1]}};

// A second or more an iteration: a few, named as the library names them.
template <class Fn>
std::string RegisterFew(const std::string &name, int iterations, Fn fn)
{
    benchmark::RegisterBenchmark(name.c_str(), fn)->Iterations(iterations)->Repetitions(3)->Unit(
        benchmark::kMillisecond);
    return name + "/iterations:" + std::to_string(iterations) + "/repeats:3";
}

// The dialog of a case on a path, open and shown, loaded as the main window
// loads it (recorded) or by the dispatch alone (not).
FunctionDialog *OpenIdle(const IdleCase &c, const Path &p, bool recorded)
{
    SetPath(p.pointers, p.wide);
    wndMain *w = Main();
    const QString name =
        p.wide ? QStringLiteral("wcs") + QString::fromLatin1(c.function + 3) : QString::fromLatin1(c.function);
    w->cbxCFunction->setCurrentIndex(w->cbxCFunction->findText(name));
    FunctionDialog *d = recorded ? w->LoadFunctionDialog() : LoadDialog(name, w, w->settings);
    d->show();
    UntilIdle();
    return d;
}

// Execute on text typed into its box (typing and focus untimed), until idle.
void RunExecuteUntilIdle(benchmark::State &state, const IdleCase &c, const Path &p, bool recorded)
{
    FunctionDialog *d = OpenIdle(c, p, recorded);
    auto *typed = d->findChild<QLineEdit *>(QLatin1String(c.typed));
    int64_t i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        SetText(typed, Alternate(c.units, ++i));
        typed->setFocus();
        UntilIdle();
        state.ResumeTiming();
        Press(d);
        UntilIdle();
    }
    delete d;
    UntilIdle();
}

// The toolkit's own setText of the same texts into the box, with the focus
// where the user left it, until idle.
void RunSetTextUntilIdle(benchmark::State &state, const IdleCase &c, const Path &p)
{
    FunctionDialog *d = OpenIdle(c, p, false);
    auto *typed = d->findChild<QLineEdit *>(QLatin1String(c.typed));
    auto *shown = d->findChild<QLineEdit *>(QLatin1String(c.shown));
    int64_t i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        typed->setFocus();
        UntilIdle();
        const QString text = Alternate(c.units, ++i);
        state.ResumeTiming();
        shown->setText(text);
        UntilIdle();
    }
    delete d;
    UntilIdle();
}

// Accessibility as an assistive tool turns it on, for one benchmark.
struct Accessible {
    explicit Accessible(bool on) { QAccessible::setActive(on); }
    ~Accessible() { QAccessible::setActive(false); }
};

void RegisterUntilIdle()
{
    for (bool a11y : {false, true}) {
        for (const IdleRun &r : kIdleRuns) {
            const std::string tail = std::string("/") + r.path.name + "/" + r.c.size + (a11y ? "/a11y" : "");
            const std::string ours =
                RegisterFew(std::string("UntilIdle_Execute_") + r.c.function + tail, 2, [&r, a11y](benchmark::State &s) {
                    Accessible on(a11y);
                    RunExecuteUntilIdle(s, r.c, r.path, true);
                });
            const std::string peer =
                RegisterFew(std::string("UntilIdle_setText_") + r.c.shown + tail, 2, [&r, a11y](benchmark::State &s) {
                    Accessible on(a11y);
                    RunSetTextUntilIdle(s, r.c, r.path);
                });
            perf::pairs().push_back({ours, peer, 3});
        }
    }
    // The record: the window open beside the main window, or no record at all.
    const IdleRun &copy = kIdleRuns[1];
    const std::string recorded = RegisterFew("Execute_strcpy/path2/1MiB/recorded", 4, [&copy](benchmark::State &s) {
        RecordWindow::Show(Main());
        RunExecuteUntilIdle(s, copy.c, copy.path, true);
        delete RecordWindow::Open();
    });
    const std::string unrecorded = RegisterFew("Execute_strcpy/path2/1MiB/unrecorded", 4, [&copy](benchmark::State &s) {
        RunExecuteUntilIdle(s, copy.c, copy.path, false);
    });
    perf::pairs().push_back({recorded, unrecorded, 1.2});
}

void Register()
{
    for (const Case &c : kCases) {
        for (const Path &p : kPaths) {
            const std::string execute = std::string("Execute_") + c.function + "/" + p.name;
            const std::string call = std::string(p.wide ? "Call_wcs" : "Call_str") + (c.function + 3);
            perf::compare(
                execute, call, "1MiB",
                [&c, p](benchmark::State &s) { RunExecute(s, c, p.pointers, p.wide, kMiB); },
                [&c, p](benchmark::State &s) { RunCall(s, c, p.wide, kMiB); }, 10);
            // The 1 MiB run is registered above; linear is 4.
            const std::string quarter = execute + "/256KiB";
            perf::register_once(quarter,
                                [&c, p](benchmark::State &s) { RunExecute(s, c, p.pointers, p.wide, kMiB / 4); });
            perf::pairs().push_back({execute + "/1MiB", quarter, 8});
        }
    }
}

}  // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Register();
    RegisterUntilIdle();
    return perf::run_with_ratios(argc, argv, "Execute of a dialog on long text / the library call on it");
}
