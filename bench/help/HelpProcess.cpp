// SPDX-License-Identifier: MIT
#include "help/HelpViewer.h"

#include <QApplication>
#include <QIcon>
#include <QMetaObject>

#include <cstdlib>
#include <iostream>
#include <string>
#include <thread>

// One command a line: "3 <file>" shows the contents of the file, "4" the
// viewer's own help, "2" ends it. The end of the input ends it too, so that
// no help window outlives a bench that ended in any way.
int RunHelpViewer(int &argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tavix"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/tavix.png")));
    QApplication::setQuitOnLastWindowClosed(false);  // closed, it waits to be shown again
    HelpViewer viewer(nullptr);
    auto perform = [&viewer](const QString &line) {
        const QString command = line.section(u' ', 0, 0);
        if (command == QLatin1String("beside")) {
            const QStringList n = line.split(u' ', Qt::SkipEmptyParts);
            if (n.size() == 7)
                viewer.PlaceBeside(QRect(n[1].toInt(), n[2].toInt(), n[3].toInt(), n[4].toInt()),
                                   QSize(n[5].toInt(), n[6].toInt()));
            return;
        }
        if (command == QLatin1String("3"))
            viewer.ShowContents(line.section(u' ', 1));
        else if (command == QLatin1String("4"))
            viewer.ShowHelpOnHelp();
        else if (command == QLatin1String("2")) {
            QCoreApplication::quit();
            return;
        } else
            return;
        viewer.ShowBeside();
        viewer.raise();
        viewer.activateWindow();
    };
    // A blocking read, so on a thread of its own; the window is the GUI thread's.
    std::thread reader([&app, perform] {
        for (std::string line; std::getline(std::cin, line);)
            QMetaObject::invokeMethod(
                &app, [perform, text = QString::fromStdString(line).trimmed()] { perform(text); },
                Qt::QueuedConnection);
        QMetaObject::invokeMethod(&app, &QCoreApplication::quit, Qt::QueuedConnection);
    });
    reader.detach();
    const int status = app.exec();
    // The reader may still be blocked in its read: end without taking apart
    // what it uses.
    std::cout.flush();
    std::_Exit(status);
}
