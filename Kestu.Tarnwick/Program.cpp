#include "Kestu.Tarnwick/Program.h"

#include "Kestu.Controls.Core/Typeface.h"
#include "Kestu.Tarnwick/App.h"
#include "Kestu.Tarnwick/ClassicDesktopLifetime.h"
#include "Kestu.Tarnwick/Translations.h"

#include <QLoggingCategory>

namespace Kestu::Tarnwick {

std::unique_ptr<QGuiApplication> Program::BuildApp(int& argc, char** argv) {
    auto application = std::make_unique<QGuiApplication>(argc, argv);
    new App(application.get());
    InstallTranslations(*application);
    Controls::Core::UseEmbeddedTypeface();
    QLoggingCategory::setFilterRules(QStringLiteral("qt.*.debug=false\nqt.*.info=false"));
    return application;
}

int Program::Main(int argc, char** argv) {
    auto application = BuildApp(argc, argv);
    App* app = App::Current();
    app->Initialize();
    ClassicDesktopLifetime lifetime;
    app->OnFrameworkInitializationCompleted(&lifetime);
    return lifetime.Start();
}

} // namespace Kestu::Tarnwick
