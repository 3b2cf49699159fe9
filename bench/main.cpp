// SPDX-License-Identifier: MIT
#include "FunctionDialog.h"
#include "record/RecordWindow.h"
#include "record/Replay.h"
#include "timing/ShownLog.h"
#include "wndMain.h"

#include <QApplication>
#include <QIcon>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Qt's own words while it opens the display, held back: when no display can
// be had, one line says so instead of Qt's advice to reinstall.
QStringList heldMessages;
void HoldMessage(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    if (type != QtFatalMsg) {
        heldMessages << text;
        return;
    }
    const bool noDisplay = !qEnvironmentVariableIsSet("DISPLAY") && !qEnvironmentVariableIsSet("WAYLAND_DISPLAY") &&
        !qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
    if (noDisplay || heldMessages.join(u'\n').contains(QLatin1String("connect to display")))
        std::fprintf(stderr, "Tavix: no display to show its window on; without one, start it as: xvfb-run -a Tavix\n");
    else
        std::fprintf(stderr, "Tavix: the window system cannot be used:\n%s\n", qPrintable(heldMessages.join(u'\n')));
    std::_Exit(EXIT_FAILURE);
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc == 2 && std::strcmp(argv[1], kHelpViewerOption) == 0)
        return RunHelpViewer(argc, argv);
    if (const char *record = ReplayArgument(argc, argv))
        return RunReplay(argc, argv, record);
    const QtMessageHandler previous = qInstallMessageHandler(HoldMessage);
    QApplication app(argc, argv);
    qInstallMessageHandler(previous);
    for (const QString &text : heldMessages)
        std::fprintf(stderr, "%s\n", qPrintable(text));
    QApplication::setApplicationName(QStringLiteral("Tavix"));
    QApplication::setDesktopFileName(QStringLiteral("tavix"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/tavix.png")));
    QApplication::setFont(FunctionDialog::FormFont());
    Tavix::LogShownWindows();
    wndMain window;
    window.Load();  // ends the bench when the library is missing
    window.show();
    if (QApplication::arguments().contains(QStringLiteral("--record-window")))
        RecordWindow::Show(&window);
    return app.exec();
}
