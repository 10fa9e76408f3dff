#include "Kestu.Controls.Gallery/Gallery.h"

#include "Kestu.Controls.Core/ApplicationTheme.h"
#include "Kestu.Controls.Core/ControlStyle.h"
#include "Kestu.Controls.Core/ControlTheme.h"
#include "Kestu.Controls.Core/Typeface.h"
#include "Kestu.Controls.Core/WindowLoader.h"
#include "Kestu.Tarnwick/Views/ResourceDictionaries/AppResources.h"
#include "Kestu.Tarnwick/Views/ResourceDictionaries/ThemeColors.h"

#include <QQmlEngine>

namespace Kestu::Controls::Gallery {

void PrepareApplication() {
    Core::ApplicationTheme* theme = Core::ApplicationTheme::Current();
    theme->Resources().AddMerged(new Tarnwick::Views::ResourceDictionaries::ThemeColors);
    theme->Resources().AddMerged(new Tarnwick::Views::ResourceDictionaries::AppResources);
    Core::UseEmbeddedTypeface();
    Core::SelectControlStyle();
    Core::InstallControlTheme();
    theme->SetRequestedThemeVariant(Core::ThemeVariant::Light);
}

std::unique_ptr<QQuickWindow> LoadGallery(QQmlEngine& engine) {
    engine.addImportPath(QStringLiteral(":/qt/qml"));
    return Core::LoadWindow(engine,
                            QUrl(QStringLiteral("qrc:/qt/qml/Kestu/Controls/Gallery/Gallery.qml")));
}

} // namespace Kestu::Controls::Gallery
