#include "Kestu.Tarnwick/Program.h"

#include "Kestu.Tarnwick/App.h"
#include "Kestu.Tarnwick/ClassicDesktopLifetime.h"
#include "Kestu.Tarnwick/Views/MainWindow.h"

#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QLoggingCategory>
#include <QQmlComponent>
#include <QResource>

#include <algorithm>
#include <thread>

namespace Kestu::Tarnwick {

namespace {

// Registers the embedded typeface files ("<family>-<style>.otf") from the resource data in place,
// without a copy or a decompression. Where the system already has every one of those faces, Qt
// draws with the system's files whatever is registered, so the embedded ones are left unparsed.
void RegisterEmbeddedFonts() {
    const QDir fonts(QStringLiteral(":/Kestu.Tarnwick/Fonts"));
    // Listed without a name filter, which would bring in the regular expression engine.
    QStringList files = fonts.entryList(QDir::Files);
    files.removeIf([](const QString& file) { return !file.endsWith(QLatin1String(".otf")); });
    const bool systemHasAll = std::all_of(files.cbegin(), files.cend(), [](const QString& file) {
        const QString face = file.chopped(4);
        const qsizetype dash = face.indexOf(u'-');
        return dash > 0 && QFontDatabase::styles(face.left(dash)).contains(face.mid(dash + 1));
    });
    if (systemHasAll)
        return;
    for (const QString& file : files) {
        const QResource font(fonts.filePath(file));
        QFontDatabase::addApplicationFontFromData(
            font.compressionAlgorithm() == QResource::NoCompression
                ? QByteArray::fromRawData(reinterpret_cast<const char*>(font.data()),
                                          static_cast<qsizetype>(font.size()))
                : font.uncompressedData());
    }
}

// The Qt application with its App; the default font names a family that nothing has resolved yet.
std::unique_ptr<QGuiApplication> MakeApplication(int& argc, char** argv) {
    auto application = std::make_unique<QGuiApplication>(argc, argv);
    new App(application.get());
    QGuiApplication::setFont(QFont(QStringLiteral("Inter")));
    QLoggingCategory::setFilterRules(QStringLiteral("qt.*.debug=false\nqt.*.info=false"));
    return application;
}

} // namespace

std::unique_ptr<QGuiApplication> Program::BuildApp(int& argc, char** argv) {
    auto application = MakeApplication(argc, argv);
    RegisterEmbeddedFonts();
    return application;
}

int Program::Main(int argc, char** argv) {
    auto application = MakeApplication(argc, argv);
    App* app = App::Current();
    {
        // The font database is thread-safe: a worker reads the system's fonts and registers the
        // embedded ones while this thread loads the main window's QML types (kept by the
        // engine). The two meet before the first item, which resolves fonts, is made.
        const std::jthread fonts(RegisterEmbeddedFonts);
        app->Initialize();
        const QQmlComponent mainWindowTypes(&app->Engine(), Views::MainWindow::Source());
    }
    ClassicDesktopLifetime lifetime;
    app->OnFrameworkInitializationCompleted(&lifetime);
    return lifetime.Start();
}

} // namespace Kestu::Tarnwick
