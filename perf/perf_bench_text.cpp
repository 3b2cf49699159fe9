// SPDX-License-Identifier: MIT
// The bench's own cost on long text: one Execute of the length, copy and
// substring dialogs on 1 MiB of text, through the real dialog (reading the
// box, crossing, the call, the tail and the boxes set), beside the library
// call alone on the same text. A second pair puts the same Execute at 1 MiB
// beside it at 256 KiB: a linear Execute takes four times as long, a
// quadratic one sixteen.
#include "peer_ratio.h"

#include "Binding.h"
#include "FunctionDialog.h"
#include "Module1.h"
#include "wndMain.h"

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
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Register();
    return perf::run_with_ratios(argc, argv, "Execute of a dialog on long text / the library call on it");
}
