/*
 * Starts the gallery: prepares the application before any QML loads, builds the window, and exits
 * with 1 after logging why when building fails.
 */
#include "Kestu.Controls.Gallery/Gallery.h"

#include <QGuiApplication>
#include <QQmlEngine>
#include <QtDebug>

#include <exception>

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    Kestu::Controls::Gallery::PrepareApplication();
    // Declared before the window, so the window is destroyed first, while its engine still exists.
    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> window;
    try {
        window = Kestu::Controls::Gallery::LoadGallery(engine);
    } catch (const std::exception& error) {
        qCritical("%s", error.what());
        return 1;
    }
    window->show();
    return app.exec();
}
