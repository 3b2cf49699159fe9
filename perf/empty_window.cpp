// SPDX-License-Identifier: MIT
// The peer of the bench's start: an empty Qt Widgets window, started and
// shown the way the bench is, with the same timing hook.
#include "timing/ShownLog.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    Tavix::LogShownWindows();
    QWidget window;
    window.setWindowTitle(QStringLiteral("Empty"));
    window.resize(400, 300);
    window.show();
    return app.exec();
}
