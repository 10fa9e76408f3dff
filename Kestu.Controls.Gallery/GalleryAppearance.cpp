/*
 * A QML singleton that shows dark as a view of ThemeState::Current(). Reading compares the actual
 * variant, writing requests a variant, and darkChanged is relayed from actualThemeVariantChanged,
 * so bindings update whoever changes the theme.
 */
#include "Kestu.Controls.Gallery/GalleryAppearance.h"

#include "Kestu.Controls.Core/Theme/ThemeState.h"

#include <QQmlEngine>

namespace Kestu::Controls::Gallery {

using Core::ThemeState;
using Core::ThemeVariant;

GalleryAppearance::GalleryAppearance(QObject* parent)
    : QObject(parent) {
    connect(ThemeState::Current(), &ThemeState::actualThemeVariantChanged, this,
            &GalleryAppearance::darkChanged);
}

GalleryAppearance* GalleryAppearance::create(QQmlEngine* engine, QJSEngine*) {
    // Parented to the engine, so the singleton lives exactly as long as that engine.
    return new GalleryAppearance(engine);
}

bool GalleryAppearance::IsDark() const {
    return ThemeState::Current()->ActualThemeVariant() == ThemeVariant::Dark;
}

void GalleryAppearance::SetDark(bool dark) {
    // Only requests the variant; darkChanged fires when the actual variant changes.
    ThemeState::Current()->SetRequestedThemeVariant(dark ? ThemeVariant::Dark
                                                         : ThemeVariant::Light);
}

} // namespace Kestu::Controls::Gallery
