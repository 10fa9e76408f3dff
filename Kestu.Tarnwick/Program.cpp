#include "Kestu.Tarnwick/Program.h"

#include "Kestu.Controls.Core/Assets/Typeface.h"
#include "Kestu.Controls.Core/Windowing/SharedQmlEngine.h"
#include "Kestu.Tarnwick/App.h"
#include "Kestu.Tarnwick/ClassicDesktopLifetime.h"
#include "Kestu.Tarnwick/TerminationSignals.h"
#include "Kestu.Tarnwick/Translations.h"
#include "Kestu.Tarnwick/Views/MainWindow.h"

#include <QLoggingCategory>
#include <QQmlComponent>

#include <thread>

namespace Kestu::Tarnwick {

namespace {

// The Qt application with its App and translations; the default font names a family that nothing
// has resolved yet.
std::unique_ptr<QGuiApplication> MakeApplication(int& argc, char** argv) {
    auto application = std::make_unique<QGuiApplication>(argc, argv);
    new App(application.get());
    InstallTranslations(*application);
    Controls::Core::SelectEmbeddedTypeface();
    QLoggingCategory::setFilterRules(QStringLiteral("qt.*.debug=false\nqt.*.info=false"));
    return application;
}

} // namespace

std::unique_ptr<QGuiApplication> Program::BuildApp(int& argc, char** argv) {
    auto application = MakeApplication(argc, argv);
    Controls::Core::RegisterEmbeddedTypeface();
    return application;
}

int Program::Main(int argc, char** argv) {
    auto application = MakeApplication(argc, argv);
    App* app = App::Current();
    // SIGTERM, SIGINT and SIGHUP end the program as a close does, once the event loop runs.
    TerminationSignals terminationSignals;
    QObject::connect(&terminationSignals, &TerminationSignals::Requested, app,
                     &App::CloseMainWindow);
    {
        // A worker reads the system's fonts and registers the embedded ones while this thread
        // loads the main window's QML types (kept by the engine). The two meet before the first
        // item, which resolves fonts, is made.
        const std::jthread fonts(Controls::Core::RegisterEmbeddedTypeface);
        app->Initialize();
        const QQmlComponent mainWindowTypes(&Controls::Core::SharedQmlEngine(),
                                            Views::MainWindow::Source());
    }
    ClassicDesktopLifetime lifetime;
    app->OnFrameworkInitializationCompleted(&lifetime);
    const int exitCode = lifetime.Start();
    app->FinishPendingSaves();
    return exitCode;
}

} // namespace Kestu::Tarnwick
