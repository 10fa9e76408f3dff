#pragma once

#include "Kestu.Support/ServiceContainer.h"
#include "Kestu.Tarnwick/AppSettings.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <memory>

class QQmlEngine;
class QJSEngine;

namespace Kestu::Tarnwick {

class ClassicDesktopLifetime;

namespace Views {
class MainWindow;
}

// The application object: loads the application-wide resources, builds every service once,
// applies the stored theme and creates the main window. Keeps the service container and the
// main window for the whole run. UI thread only.
class App : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    // With the compiled-in settings.
    explicit App(QObject* parent = nullptr);
    // With the given settings (tests point the update check at a local server).
    explicit App(AppSettings settings, QObject* parent = nullptr);
    ~App() override;

    // The App of the running program, or null.
    static App* Current();
    static App* create(QQmlEngine* engine, QJSEngine* scriptEngine);

    // Loads the application's resources and names the application.
    void Initialize();
    // Builds the services and applies the theme; with a desktop lifetime also creates the view
    // model and the main window and hands the window over. Catches nothing.
    void OnFrameworkInitializationCompleted(ClassicDesktopLifetime* lifetime);
    std::unique_ptr<Support::ServiceContainer> BuildServices();

    Support::ServiceContainer* Services() const { return m_services.get(); }
    Views::MainWindow* MainWindow() const { return m_mainWindow.get(); }

    // Ends the run the way closing the main window does, through the exit command; the event
    // loop ends once the window has closed, even if another window is still open. Without a
    // main window the loop ends at once.
    void CloseMainWindow();
    // Runs the event loop until the theme's saves in flight have ended, for at most `limit`;
    // called once the loop has ended, so that a save finishes or removes its temporary file.
    void FinishPendingSaves(std::chrono::milliseconds limit = std::chrono::seconds(5));

    // The application menu's about item.
    void AboutMenuItem_Click();
    Q_INVOKABLE void aboutMenuItemClick() { AboutMenuItem_Click(); }

private:
    AppSettings m_settings;
    std::unique_ptr<Support::ServiceContainer> m_services;
    std::unique_ptr<Views::MainWindow> m_mainWindow;
};

} // namespace Kestu::Tarnwick
