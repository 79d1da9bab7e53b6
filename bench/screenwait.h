#pragma once

// Waiting in the benchmarks that show windows: the event loop runs, so pictures are drawn meanwhile.

#include <QEventLoop>
#include <QImage>
#include <QList>
#include <QTimer>
#include <QWidget>

/// Runs the event loop for `seconds`.
inline void runEvents(double seconds)
{
    QEventLoop loop;
    QTimer::singleShot(int(seconds * 1000), &loop, &QEventLoop::quit);
    loop.exec();
}

/// Waits until every widget's picture has stood still for a second: their movies have ended.
inline void waitUntilStill(const QList<QWidget*>& widgets)
{
    QList<QImage> last(widgets.size());
    for (int still = 0; still < 5;) {
        runEvents(0.2);
        bool changed = false;
        for (qsizetype i = 0; i < widgets.size(); ++i) {
            const QImage now = widgets[i]->grab().toImage();
            changed |= now != last[i];
            last[i] = now;
        }
        still = changed ? 0 : still + 1;
    }
}
