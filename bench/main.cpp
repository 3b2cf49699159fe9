// SPDX-License-Identifier: MIT
#include "FunctionDialog.h"
#include "record/RecordWindow.h"
#include "record/Replay.h"
#include "timing/ShownLog.h"
#include "wndMain.h"

#include <QApplication>
#include <QIcon>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Starts the program in one of its forms, chosen from the command line. The help viewer, the
// information options and a replay are settled first and return before main makes a QApplication
// of its own. Otherwise the application is built with HoldMessage in place, so that a failure to
// open the display ends in one short message; then Qt has removed its own options, what is left is
// checked, and the main window is loaded and shown. HoldMessage reads typedCommand and
// heldMessages, so typedCommand has to be set before the application is built.
constexpr const char *kUsage = R"(Usage: %1 [--record-window]
       %1 --replay FILE
       %1 --help | --version

The test bench of the Tavix library: its main window lists the library's
functions and opens a dialog per group, where arguments are typed in and
Execute shows exactly what the function returned and wrote. It needs a
display; without one, start it as: xvfb-run -a %1

Options:
  --record-window  also open the record of every Execute (Ctrl+R opens it later)
  --replay FILE    run every entry of a saved record (.jsonl) through its dialog
                   again, without a window or a display, and print one line per
                   entry: "match", or the first box that differs
  --help           print this text and exit
  --version        print the version and exit

Exit status:
  0  the bench was ended from its window; with --replay, every entry matched
  1  no display, an unknown argument, or the library or one of its exports
     cannot be found; with --replay, an entry differs or the record cannot
     be read

The manual page: man Tavix
)";

// The command as it was typed, for the advice to run it under a virtual display.
QByteArray typedCommand;

QByteArray ShellWord(const char *arg)
{
    const QByteArray word(arg);
    static const QByteArray plain("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-+=./:,@%");
    // An empty argument needs quotes too, or it would vanish from the command.
    if (!word.isEmpty() && std::all_of(word.begin(), word.end(), [](char c) { return plain.contains(c); }))
        return word;
    // A single quote cannot stand inside single quotes, so each one closes them, adds an escaped
    // quote and opens them again: it's becomes 'it'\''s'.
    return "'" + QByteArray(word).replace("'", "'\\''") + "'";
}

QByteArray TypedCommand(int argc, char **argv)
{
    QByteArray command = ShellWord(argv[0]);
    for (int i = 1; i < argc; ++i)
        command += ' ' + ShellWord(argv[i]);
    return command;
}

// Qt's own words while it opens the display, held back: when no display can
// be had, one line says so instead of Qt's advice to reinstall.
QStringList heldMessages;
void HoldMessage(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    // Only a fatal message decides the outcome; the others wait, either for the text below or for
    // main to print them once the application stands.
    if (type != QtFatalMsg) {
        heldMessages << text;
        return;
    }
    const bool noDisplay = !qEnvironmentVariableIsSet("DISPLAY") && !qEnvironmentVariableIsSet("WAYLAND_DISPLAY") &&
        !qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
    // Either sign is enough: no variable names a display or platform, or Qt's held words say that
    // it could not connect to one.
    if (noDisplay || heldMessages.join(u'\n').contains(QLatin1String("connect to display")))
        std::fprintf(stderr, "Tavix: no display to show its window on; without one, start it as: xvfb-run -a %s\n",
                     typedCommand.constData());
    else
        std::fprintf(stderr, "Tavix: the window system cannot be used:\n%s\n", qPrintable(heldMessages.join(u'\n')));
    // Were the handler to return from a fatal message, Qt would abort the process; leaving here
    // gives the exit status 1 that the usage text promises.
    std::_Exit(EXIT_FAILURE);
}

// The first argument that Qt has not taken as its own and the bench does
// not know, or nothing.
QString UnknownArgument(QStringList arguments)
{
    // The program's own name comes first and is no option.
    arguments.removeFirst();
    arguments.removeAll(QStringLiteral("--record-window"));
    return arguments.value(0);
}

// --help or --version anywhere but as the record file of --replay.
const char *InfoOption(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        // The word after --replay is a file name, so "--replay --help" replays a file called
        // --help.
        if (std::strcmp(argv[i], "--replay") == 0)
            ++i;
        else if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0)
            return "--help";
        else if (std::strcmp(argv[i], "--version") == 0)
            return "--version";
    }
    return nullptr;
}

}  // namespace

int main(int argc, char **argv)
{
    // The option counts only when it stands alone; beside other arguments it falls through to the
    // checks below.
    if (argc == 2 && std::strcmp(argv[1], kHelpViewerOption) == 0)
        return RunHelpViewer(argc, argv);
    if (const char *info = InfoOption(argc, argv)) {
        if (std::strcmp(info, "--version") == 0)
            std::printf("Tavix %s\n", TAVIX_VERSION);
        else
            std::fputs(qPrintable(QString::fromUtf8(kUsage).arg(QString::fromLocal8Bit(ShellWord(argv[0])))), stdout);
        // Output is buffered, so a full disk may show only at the flush; the exit status then
        // tells of it.
        return std::fflush(stdout) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    }
    // Taken before QApplication removes its own options from argv, so that the advice repeats the
    // whole command.
    typedCommand = TypedCommand(argc, argv);
    if (const char *record = ReplayArgument(argc, argv))
        return RunReplay(argc, argv, record);
    const QtMessageHandler previous = qInstallMessageHandler(HoldMessage);
    QApplication app(argc, argv);
    qInstallMessageHandler(previous);
    // The display was opened, so the held messages were no reason to stop; they are passed on now.
    for (const QString &text : heldMessages)
        std::fprintf(stderr, "%s\n", qPrintable(text));
    // Checked only now because QApplication has taken out options of its own, such as -platform,
    // that would otherwise be reported as unknown.
    if (const QString unknown = UnknownArgument(QApplication::arguments()); !unknown.isEmpty()) {
        std::fprintf(stderr, "Tavix: unknown argument %s; %s --help lists the options\n",
                     ShellWord(unknown.toLocal8Bit().constData()).constData(), ShellWord(argv[0]).constData());
        return EXIT_FAILURE;
    }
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
