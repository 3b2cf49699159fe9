// SPDX-License-Identifier: MIT
#include "timing/ShownLog.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QWindow>

#include <chrono>
#include <cstdio>

namespace Tavix {
namespace {

class ShownLog : public QObject {
public:
    explicit ShownLog(std::FILE *file) : file_(file) {}

    bool eventFilter(QObject *target, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Expose:
            if (auto *window = qobject_cast<QWindow *>(target); window && !shown_.contains(window)) {
                // A dialog's window goes with it, and the next dialog's may
                // come at the same address: that one must be logged too.
                shown_.insert(window);
                connect(window, &QObject::destroyed, this, [this, window] { shown_.remove(window); });
                // After the expose is handled, so the first paint is part of it.
                QTimer::singleShot(0, this, [this, window = QPointer<QWindow>(window)] {
                    if (window)
                        Write("shown", window->title());
                });
            }
            break;
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
            if (target->isWidgetType())
                Write("input", target->objectName());
            break;
        default:
            break;
        }
        return false;
    }

private:
    void Write(const char *what, const QString &name)
    {
        const auto now =
            std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch());
        std::fprintf(file_, "%lld %s %s\n", static_cast<long long>(now.count()), what, qPrintable(name));
        std::fflush(file_);
    }

    std::FILE *file_;
    QSet<QWindow *> shown_;
};

}  // namespace

void LogShownWindows()
{
    const QByteArray path = qgetenv("TAVIX_SHOWN_LOG");
    if (path.isEmpty())
        return;
    if (std::FILE *file = std::fopen(path.constData(), "a"))
        QCoreApplication::instance()->installEventFilter(new ShownLog(file));
}

}  // namespace Tavix
