#include "Kestu.Tarnwick/Program.h"

#include "Kestu.Tarnwick/App.h"
#include "Kestu.Tarnwick/ClassicDesktopLifetime.h"

#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QLoggingCategory>
#include <QResource>

namespace Kestu::Tarnwick {

std::unique_ptr<QGuiApplication> Program::BuildApp(int& argc, char** argv) {
    auto application = std::make_unique<QGuiApplication>(argc, argv);
    new App(application.get());
    const QDir fonts(QStringLiteral(":/Kestu.Tarnwick/Fonts"));
    // Registered from the resource data in place, without a copy or a decompression.
    for (const QString& file : fonts.entryList({QStringLiteral("*.otf")})) {
        const QResource font(fonts.filePath(file));
        QFontDatabase::addApplicationFontFromData(
            font.compressionAlgorithm() == QResource::NoCompression
                ? QByteArray::fromRawData(reinterpret_cast<const char*>(font.data()),
                                          static_cast<qsizetype>(font.size()))
                : font.uncompressedData());
    }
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
