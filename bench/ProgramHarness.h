#pragma once

// The program started in-process for the benchmarks that drive its windows: built the way
// Program::Main builds it, with a fresh data folder, the main window shown and its first frame
// presented; the benchmark runs the event loop itself instead of the lifetime's exec().

#include "Kestu.MessageDialogs/Services/Interfaces/IShowMessageDialogService.h"
#include "Kestu.Support/ServiceContainer.h"
#include "Kestu.Tarnwick/ClassicDesktopLifetime.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QList>
#include <QPointer>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace Kestu::Bench {

// Times the next frame of a set of windows: Arm() before the change, then Wait() returns the
// milliseconds from Arm() until every one of the windows has presented a frame.
class NextFrames : public QObject {
public:
    explicit NextFrames(const QList<QQuickWindow*>& windows);
    void Arm();
    // Runs the event loop until every window has presented a frame since Arm(); none after
    // `limit`.
    std::optional<double> Wait(std::chrono::milliseconds limit = std::chrono::seconds(5));

private:
    QList<QPointer<QQuickWindow>> m_windows;
    QList<bool> m_presented;
    QElapsedTimer m_clock;
    double m_last = 0;
};

// Watches for the next Qt Quick window to be shown and times its first frame from Arm().
class NextWindow : public QObject {
public:
    NextWindow();
    ~NextWindow() override;
    void Arm();
    // Runs the event loop until a window shown since Arm() has presented its first frame; returns
    // the milliseconds from Arm() to that frame, none after `limit`.
    std::optional<double> Wait(std::chrono::milliseconds limit = std::chrono::seconds(5));
    QQuickWindow* Window() const { return m_window; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QElapsedTimer m_clock;
    QPointer<QQuickWindow> m_window;
    std::optional<double> m_firstFrame;
};

// Shows an error dialog over `owner` and sets *closed (when given) once it has closed; a failure
// is printed. Started and left to run.
QCoro::Task<> ShowErrorDialog(
    std::shared_ptr<MessageDialogs::Services::Interfaces::IShowMessageDialogService> dialogs,
    QWindow* owner, bool* closed = nullptr);

class ProgramHarness {
public:
    ProgramHarness(int& argc, char** argv);
    ~ProgramHarness();

    Support::ServiceContainer& Services();
    QQuickWindow* MainWindow() const;
    // Runs the event loop until nothing is left to do right now, deferred deletions included.
    static void Settle();
    // Runs the event loop until `done` answers true; false when `limit` passed first.
    static bool RunUntil(const std::function<bool()>& done,
                         std::chrono::milliseconds limit = std::chrono::seconds(10));

private:
    QTemporaryDir m_dataHome;
    std::unique_ptr<QGuiApplication> m_application;
    Tarnwick::ClassicDesktopLifetime m_lifetime;
};

} // namespace Kestu::Bench
