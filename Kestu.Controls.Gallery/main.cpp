#include "Kestu.Controls.Gallery/Gallery.h"

#include <QGuiApplication>
#include <QQmlEngine>

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    Kestu::Controls::Gallery::PrepareApplication();
    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> window = Kestu::Controls::Gallery::LoadGallery(engine);
    if (!window)
        return 1;
    window->show();
    return app.exec();
}
