/*
 * Keeps the handed-over window and shows it at once; Start makes closing the last window end the
 * loop, then runs the loop and returns its exit code.
 */
#include "Kestu.Tarnwick/ClassicDesktopLifetime.h"

#include <QGuiApplication>
#include <QWindow>

namespace Kestu::Tarnwick {

void ClassicDesktopLifetime::SetMainWindow(QWindow* window) {
    m_mainWindow = window;
    window->show();
}

int ClassicDesktopLifetime::Start() {
    QGuiApplication::setQuitOnLastWindowClosed(true);
    return QGuiApplication::exec();
}

} // namespace Kestu::Tarnwick
