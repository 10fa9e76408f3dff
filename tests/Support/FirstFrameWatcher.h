#pragma once

// For the probes preloaded into a program (bench/FirstFrameProbe.cpp, ProgramProbe.cpp):
// watches every Show event of the process for the first Qt Quick window and connects its first
// presented frame to a handler. Install it as an event filter on the application.

#include <QEvent>
#include <QObject>
#include <QQuickWindow>

#include <functional>

namespace Kestu::Tests {

class FirstFrameWatcher final : public QObject {
public:
    // `connection` says how frameSwapped reaches the handler (a direct connection calls it on
    // the render thread, where there is one).
    FirstFrameWatcher(std::function<void(QQuickWindow*)> onFirstFrame,
                      Qt::ConnectionType connection, QObject* parent)
        : QObject(parent)
        , m_onFirstFrame(std::move(onFirstFrame))
        , m_connection(connection) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && !m_watching) {
            if (auto* window = qobject_cast<QQuickWindow*>(watched)) {
                m_watching = true;
                connect(
                    window, &QQuickWindow::frameSwapped, this,
                    [this, window] { m_onFirstFrame(window); },
                    static_cast<Qt::ConnectionType>(m_connection | Qt::SingleShotConnection));
            }
        }
        return false;
    }

private:
    std::function<void(QQuickWindow*)> m_onFirstFrame;
    Qt::ConnectionType m_connection;
    bool m_watching = false;
};

} // namespace Kestu::Tests
