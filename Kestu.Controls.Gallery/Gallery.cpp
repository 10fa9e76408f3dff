#include "Kestu.Controls.Gallery/Gallery.h"

#include "Kestu.Controls.Core/ApplicationTheme.h"
#include "Kestu.Controls.Core/ControlStyle.h"
#include "Kestu.Controls.Core/ControlTheme.h"
#include "Kestu.Tarnwick/Views/ResourceDictionaries/AppResources.h"
#include "Kestu.Tarnwick/Views/ResourceDictionaries/ThemeColors.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QtDebug>

namespace Kestu::Controls::Gallery {

void PrepareApplication() {
    Core::ApplicationTheme* theme = Core::ApplicationTheme::Current();
    theme->Resources().AddMerged(new Tarnwick::Views::ResourceDictionaries::ThemeColors);
    theme->Resources().AddMerged(new Tarnwick::Views::ResourceDictionaries::AppResources);
    Core::SelectControlStyle();
    Core::InstallControlTheme();
    theme->SetRequestedThemeVariant(Core::ThemeVariant::Light);
}

std::unique_ptr<QQuickWindow> LoadGallery(QQmlEngine& engine) {
    engine.addImportPath(QStringLiteral(":/qt/qml"));
    QQmlComponent component(&engine,
                            QUrl(QStringLiteral("qrc:/qt/qml/Kestu/Controls/Gallery/Gallery.qml")));
    std::unique_ptr<QObject> root(component.create());
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    if (!window) {
        for (const QQmlError& error : component.errors())
            qWarning().noquote() << error.toString();
        return nullptr;
    }
    root.release();
    return std::unique_ptr<QQuickWindow>(window);
}

} // namespace Kestu::Controls::Gallery
