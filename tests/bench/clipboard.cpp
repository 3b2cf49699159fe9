// SPDX-License-Identifier: MIT
// The X clipboard for the real-program tests, which no command of the
// system's sets with a NUL in it:
//   clipboard set TEXT   owns the clipboard with TEXT ("\0" stands for a NUL
//                        unit) until another program takes it, or 30 s;
//                        prints "ready" once it owns it
//   clipboard get        prints the clipboard's text, a NUL unit as "\0"
#include <QClipboard>
#include <QGuiApplication>
#include <QTimer>

#include <cstdio>
#include <cstring>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (argc == 2 && std::strcmp(argv[1], "get") == 0) {
        std::printf("%s\n", qPrintable(clipboard->text().replace(QChar(0), QLatin1String("\\0"))));
        return 0;
    }
    if (argc != 3 || std::strcmp(argv[1], "set") != 0) {
        std::fprintf(stderr, "usage: clipboard set TEXT | clipboard get\n");
        return 2;
    }
    clipboard->setText(QString::fromUtf8(argv[2]).replace(QLatin1String("\\0"), QString(QChar(0))));
    QObject::connect(clipboard, &QClipboard::dataChanged, &app, [clipboard, &app] {
        if (!clipboard->ownsClipboard())
            app.quit();
    });
    QTimer::singleShot(30000, &app, &QCoreApplication::quit);
    std::printf("ready\n");
    std::fflush(stdout);
    return app.exec();
}
