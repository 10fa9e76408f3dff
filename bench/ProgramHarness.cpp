/*
 * Builds the program in-process for the window benchmarks and gives them two frame timers. The
 * constructor points XDG_DATA_HOME at a fresh temporary folder, builds and initializes the app,
 * and waits up to 30 s for the main window's first frame before settling. NextFrames and
 * NextWindow record frame times from slots connected to frameSwapped with a direct connection, so
 * the slot runs in the emitting thread. Each timer needs Arm() before Wait(), and Wait() pumps the
 * event loop through RunUntil until its frame flag is set.
 */
#include "ProgramHarness.h"

#include "Kestu.Tarnwick/App.h"
#include "Kestu.Tarnwick/Program.h"
#include "Kestu.Tarnwick/Views/MainWindow.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>

#include <cstdio>
#include <functional>
#include <stdexcept>

namespace Kestu::Bench {

// Every entry starts as presented, so frames before the first Arm() are ignored; a Wait() before
// any Arm() returns at once with 0.
NextFrames::NextFrames(const QList<QQuickWindow*>& windows) {
    for (QQuickWindow* window : windows) {
        const auto index = m_windows.size();
        m_windows.append(window);
        m_presented.append(true);
        connect(
            window, &QQuickWindow::frameSwapped, this,
            [this, index] {
                // Only the first frame per window after Arm() counts, so m_last ends as the moment
                // the slowest window presents: A at 12 ms and B at 20 ms give 20.
                if (!m_presented[index]) {
                    m_presented[index] = true;
                    // Nanoseconds to milliseconds: 12,500,000 ns gives 12.5.
                    m_last = static_cast<double>(m_clock.nsecsElapsed()) / 1e6;
                }
            },
            Qt::DirectConnection);
    }
}

void NextFrames::Arm() {
    m_presented.fill(false);
    m_last = 0;
    m_clock.start();
}

std::optional<double> NextFrames::Wait(std::chrono::milliseconds limit) {
    // With an empty window list nothing is false, so the wait ends at once and returns 0.
    if (!ProgramHarness::RunUntil([this] { return !m_presented.contains(false); }, limit))
        return std::nullopt;
    return m_last;
}

NextWindow::NextWindow() {
    // Filtering on the application object lets the Show events of every object pass through
    // eventFilter.
    QCoreApplication::instance()->installEventFilter(this);
}

NextWindow::~NextWindow() {
    QCoreApplication::instance()->removeEventFilter(this);
}

void NextWindow::Arm() {
    // Clearing the window lets the next shown window be taken; a slot connected for an earlier
    // window stays connected.
    m_window = nullptr;
    m_firstFrame.reset();
    m_clock.start();
}

bool NextWindow::eventFilter(QObject* watched, QEvent* event) {
    // m_clock stays invalid until the first Arm(), so earlier shows are skipped; after that only
    // the first Qt Quick window shown is taken, and other shown objects leave the wait running.
    if (event->type() == QEvent::Show && m_clock.isValid() && !m_window) {
        if (auto* window = qobject_cast<QQuickWindow*>(watched)) {
            m_window = window;
            connect(
                window, &QQuickWindow::frameSwapped, this,
                [this, window] {
                    // The window check drops frames from an earlier window whose connection
                    // outlived a new Arm().
                    if (window == m_window && !m_firstFrame)
                        m_firstFrame = static_cast<double>(m_clock.nsecsElapsed()) / 1e6;
                },
                Qt::DirectConnection);
        }
    }
    // Returning false lets the Show event reach its target.
    return false;
}

std::optional<double> NextWindow::Wait(std::chrono::milliseconds limit) {
    if (!ProgramHarness::RunUntil([this] { return m_firstFrame.has_value(); }, limit))
        return std::nullopt;
    return m_firstFrame;
}

QCoro::Task<> ShowErrorDialog(
    std::shared_ptr<MessageDialogs::Services::Interfaces::IShowMessageDialogService> dialogs,
    QWindow* owner, bool* closed) {
    try {
        co_await dialogs->ShowErrorDialogAsync(
            QStringLiteral("Benchmark"), QStringLiteral("An error message of one line."), owner);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "the error dialog failed: %s\n", error.what());
    }
    // The flag is set even when the dialog call threw, so a caller waiting on it still stops
    // waiting.
    if (closed)
        *closed = true;
}

ProgramHarness::ProgramHarness(int& argc, char** argv) {
    if (!m_dataHome.isValid())
        throw std::runtime_error("no temporary data folder");
    // Set before the application is built, so the program's data goes to the empty temporary
    // folder.
    qputenv("XDG_DATA_HOME", m_dataHome.path().toUtf8());
    m_application = Tarnwick::Program::BuildApp(argc, argv);
    Tarnwick::App* app = Tarnwick::App::Current();
    app->Initialize();
    app->OnFrameworkInitializationCompleted(&m_lifetime);
    // Closing a benchmark's dialog then never quits the application, which the harness keeps
    // driving itself.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    NextFrames first({MainWindow()});
    first.Arm();
    if (!first.Wait(std::chrono::seconds(30)))
        throw std::runtime_error("the main window presented no frame");
    Settle();
}

ProgramHarness::~ProgramHarness() = default;

Support::ServiceContainer& ProgramHarness::Services() {
    return *Tarnwick::App::Current()->Services();
}

QQuickWindow* ProgramHarness::MainWindow() const {
    return Tarnwick::App::Current()->MainWindow()->Window();
}

bool ProgramHarness::RunUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > limit.count())
            return false;
        // The call sleeps at most 10 ms when idle, so `done` is rechecked about every 10 ms; the
        // limit is checked only after `done` answers false.
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 10);
    }
    return true;
}

void ProgramHarness::Settle() {
    // Deferred deletions are sent before and after the 50 ms pass, so objects that pass schedules
    // for deletion are freed too.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace Kestu::Bench
