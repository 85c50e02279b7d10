#pragma once
// Ends the program once its window has been painted for the first time (the
// paint handled, the frame handed on), so that a start is timed until the
// user sees the window. A window that is never painted ends the program
// with status 1 after five seconds.

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

class TQuitAfterFirstPaint : public QObject {
public:
    explicit TQuitAfterFirstPaint(QWidget& window) : QObject(&window) {
        window.installEventFilter(this);
        QTimer::singleShot(5000, this, [] { QCoreApplication::exit(1); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !painted_) {
            painted_ = true;
            // Queued: runs once this paint and the flush of the frame are done.
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool painted_ = false;
};
