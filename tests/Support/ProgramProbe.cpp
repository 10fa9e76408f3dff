// Loaded into the real program with LD_PRELOAD by the tests that start it, never linked. It
// watches the first Qt Quick window: when that window has presented its first frame, it writes
// "shown" to standard error and then does, in order, what KESTU_PROBE_ACTIONS lists (separated by
// commas), each as a user or the session would:
//   toggle       a left click on the theme switch
//   close        a request to close the window, as its title bar's close button makes
//   signal:<n>   signal number n sent to the process
// Without the variable it only reports. It clears LD_PRELOAD for the processes the program
// starts.

#include <QCoreApplication>
#include <QEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace {

void Act(QQuickWindow* window, const QByteArray& action) {
    if (action == "toggle") {
        auto* toggle = window->findChild<QQuickItem*>(QStringLiteral("ThemeSwitchControl"));
        if (!toggle) {
            std::fprintf(stderr, "kestu-probe: no theme switch\n");
            return;
        }
        const QPointF centre = toggle->mapToScene(QPointF(toggle->width(), toggle->height()) / 2);
        QTest::mouseClick(window, Qt::LeftButton, {}, centre.toPoint());
    } else if (action == "close") {
        window->close();
    } else if (action.startsWith("signal:")) {
        std::raise(action.mid(7).toInt());
    }
}

class ProgramProbe final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && !m_watching) {
            if (auto* window = qobject_cast<QQuickWindow*>(watched)) {
                m_watching = true;
                connect(
                    window, &QQuickWindow::frameSwapped, this, [window] { Shown(window); },
                    static_cast<Qt::ConnectionType>(Qt::QueuedConnection |
                                                    Qt::SingleShotConnection));
            }
        }
        return false;
    }

private:
    static void Shown(QQuickWindow* window) {
        std::fprintf(stderr, "kestu-probe: shown\n");
        std::fflush(stderr);
        for (const QByteArray& action : qgetenv("KESTU_PROBE_ACTIONS").split(','))
            if (!action.isEmpty())
                Act(window, action);
    }

    bool m_watching = false;
};

void Install() {
    unsetenv("LD_PRELOAD");
    QCoreApplication::instance()->installEventFilter(
        new ProgramProbe(QCoreApplication::instance()));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(Install)
