/*
 * Prepares the gallery process and builds its window. PrepareApplication runs application-wide
 * steps in a fixed order: it merges two resource dictionaries into the current theme's resources,
 * sets the typeface, style, control resources, font size and palettes, installs menu-bar
 * accessibility, and finally requests the light variant. LoadGallery loads Gallery.qml from the
 * embedded resources through Core::LoadWindow, which throws when it cannot be built.
 */
#include "Kestu.Controls.Gallery/Gallery.h"

#include "Kestu.Controls.Core/Assets/Typeface.h"
#include "Kestu.Controls.Core/Styles/QuickControlsStyle.h"
#include "Kestu.Controls.Core/Theme/ApplicationPalette.h"
#include "Kestu.Controls.Core/Theme/ControlPalette.h"
#include "Kestu.Controls.Core/Theme/ControlResources.h"
#include "Kestu.Controls.Core/Theme/ThemeState.h"
#include "Kestu.Controls.Core/Windowing/MenuBarEntryAccessible.h"
#include "Kestu.Controls.Core/Windowing/WindowLoader.h"
#include "Kestu.Tarnwick/Views/ResourceDictionaries/AppResources.h"
#include "Kestu.Tarnwick/Views/ResourceDictionaries/ThemeColors.h"

#include <QQmlEngine>

namespace Kestu::Controls::Gallery {

void PrepareApplication() {
    Core::ThemeState* theme = Core::ThemeState::Current();
    theme->Resources().AddMerged(new Tarnwick::Views::ResourceDictionaries::ThemeColors);
    theme->Resources().AddMerged(new Tarnwick::Views::ResourceDictionaries::AppResources);
    Core::UseEmbeddedTypeface();
    Core::SelectQuickControlsStyle();
    Core::MergeControlResources();
    Core::ApplyControlFontSize();
    Core::InstallApplicationPalette();
    Core::InstallControlPalette();
    Core::InstallMenuBarAccessibility();
    theme->SetRequestedThemeVariant(Core::ThemeVariant::Light);
}

std::unique_ptr<QQuickWindow> LoadGallery(QQmlEngine& engine) {
    // The engine passed in may be a plain one without the embedded module path that
    // SharedQmlEngine adds, and Gallery.qml's imports resolve only through it.
    engine.addImportPath(QStringLiteral(":/qt/qml"));
    return Core::LoadWindow(engine,
                            QUrl(QStringLiteral("qrc:/qt/qml/Kestu/Controls/Gallery/Gallery.qml")));
}

} // namespace Kestu::Controls::Gallery
