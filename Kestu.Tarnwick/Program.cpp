#include "Kestu.Tarnwick/Program.h"

#include "Kestu.Tarnwick/App.h"
#include "Kestu.Tarnwick/ClassicDesktopLifetime.h"

#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QLoggingCategory>

namespace Kestu::Tarnwick {

std::unique_ptr<QGuiApplication> Program::BuildApp(int& argc, char** argv) {
    auto application = std::make_unique<QGuiApplication>(argc, argv);
    new App(application.get());
    const QDir fonts(QStringLiteral(":/Kestu.Tarnwick/Fonts"));
    for (const QString& file : fonts.entryList({QStringLiteral("*.otf")}))
        QFontDatabase::addApplicationFont(fonts.filePath(file));
    QGuiApplication::setFont(QFont(QStringLiteral("Inter")));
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
