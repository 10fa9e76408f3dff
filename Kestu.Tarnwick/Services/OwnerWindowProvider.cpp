/*
 * Finds the owner window through App::Current. Before the main window exists this returns null.
 */
#include "Kestu.Tarnwick/Services/OwnerWindowProvider.h"

#include "Kestu.Tarnwick/App.h"
#include "Kestu.Tarnwick/Views/MainWindow.h"

#include <QQuickWindow>

#include <typeinfo>

namespace Kestu::Tarnwick::Services {

QWindow* OwnerWindowProvider::GetOwnerWindow() {
    App* app = App::Current();
    // No running App is reported as std::bad_cast.
    if (!app)
        throw std::bad_cast();
    Views::MainWindow* mainWindow = app->MainWindow();
    return mainWindow ? mainWindow->Window() : nullptr;
}

} // namespace Kestu::Tarnwick::Services
