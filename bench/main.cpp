#include "RecordWindow.h"
#include "Replay.h"
#include "wndMain.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char **argv)
{
    if (const char *record = ReplayArgument(argc, argv))
        return RunReplay(argc, argv, record);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tavix"));
    QApplication::setDesktopFileName(QStringLiteral("tavix"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/tavix.png")));
    wndMain window;
    window.Load();  // ends the bench when the library is missing
    window.show();
    if (QApplication::arguments().contains(QStringLiteral("--record-window")))
        RecordWindow::Show();
    return app.exec();
}
