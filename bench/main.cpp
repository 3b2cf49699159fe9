#include "wndMain.h"

#include <QApplication>
#include <QIcon>

#include <cstring>

int main(int argc, char **argv)
{
    if (argc == 2 && std::strcmp(argv[1], kHelpViewerOption) == 0)
        return RunHelpViewer(argc, argv);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tavix"));
    QApplication::setDesktopFileName(QStringLiteral("tavix"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/tavix.png")));
    wndMain window;
    window.Load();  // ends the bench when the library is missing
    window.show();
    return app.exec();
}
