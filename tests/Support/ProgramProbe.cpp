// Loaded into the real program with LD_PRELOAD by the tests that start it, never linked. It
// watches the first Qt Quick window: when that window has presented its first frame, it writes
// "shown" to standard error and then does, in order, what KESTU_PROBE_ACTIONS lists (separated by
// commas), each as a user or the session would:
//   toggle       a left click on the theme switch
//   close        a request to close the window, as its title bar's close button makes
//   signal:<n>   signal number n sent to the process
//   wait:<ms>    the event loop runs on for that many milliseconds
// Before each close and signal it writes "closing <ns>" (the CLOCK_MONOTONIC time) to standard
// error, so that a caller can time the program's end.
// Without the variable it only reports. It clears LD_PRELOAD for the processes the program
// starts.

#include "tests/Support/FirstFrameWatcher.h"

#include <QCoreApplication>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <cstdlib>

#include <time.h>

namespace {

void ReportClosing() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    std::fprintf(stderr, "kestu-probe: closing %lld\n",
                 static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
    std::fflush(stderr);
}

void Do(QQuickWindow* window, const QByteArray& action) {
    if (action == "toggle") {
        auto* toggle = window->findChild<QQuickItem*>(QStringLiteral("ThemeSwitchControl"));
        if (!toggle) {
            std::fprintf(stderr, "kestu-probe: no theme switch\n");
            return;
        }
        const QPointF centre = toggle->mapToScene(QPointF(toggle->width(), toggle->height()) / 2);
        QTest::mouseClick(window, Qt::LeftButton, {}, centre.toPoint());
    } else if (action == "close") {
        ReportClosing();
        window->close();
    } else if (action.startsWith("signal:")) {
        ReportClosing();
        std::raise(action.mid(7).toInt());
    }
}

// Does the actions from `next` on; a wait hands the rest to a timer.
void Act(QPointer<QQuickWindow> window, QByteArrayList actions, qsizetype next = 0) {
    for (; next < actions.size() && window; ++next) {
        const QByteArray& action = actions[next];
        if (action.startsWith("wait:")) {
            QTimer::singleShot(action.mid(5).toInt(), window,
                               [window, actions, next] { Act(window, actions, next + 1); });
            return;
        }
        Do(window.data(), action);
    }
}

void Shown(QQuickWindow* window) {
    std::fprintf(stderr, "kestu-probe: shown\n");
    std::fflush(stderr);
    QByteArrayList actions = qgetenv("KESTU_PROBE_ACTIONS").split(',');
    actions.removeAll(QByteArray());
    Act(window, actions);
}

void Install() {
    unsetenv("LD_PRELOAD");
    // Queued: the actions run on the main thread, after the frame.
    QCoreApplication::instance()->installEventFilter(new Kestu::Tests::FirstFrameWatcher(
        &Shown, Qt::QueuedConnection, QCoreApplication::instance()));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(Install)
