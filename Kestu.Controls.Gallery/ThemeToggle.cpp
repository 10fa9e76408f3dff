/*
 * A QML singleton whose dark property reads and requests the variant of
 * ApplicationTheme::Current(). darkChanged is relayed from actualThemeVariantChanged, so QML stays
 * in step however the theme changes.
 */
#include "Kestu.Controls.Gallery/ThemeToggle.h"

#include "Kestu.Controls.Core/ApplicationTheme.h"

#include <QQmlEngine>

namespace Kestu::Controls::Gallery {

using Core::ApplicationTheme;
using Core::ThemeVariant;

ThemeToggle::ThemeToggle(QObject* parent)
    : QObject(parent) {
    connect(ApplicationTheme::Current(), &ApplicationTheme::actualThemeVariantChanged, this,
            &ThemeToggle::darkChanged);
}

ThemeToggle* ThemeToggle::create(QQmlEngine* engine, QJSEngine*) {
    // The engine becomes the parent, tying the singleton's lifetime to it.
    return new ThemeToggle(engine);
}

bool ThemeToggle::IsDark() const {
    return ApplicationTheme::Current()->ActualThemeVariant() == ThemeVariant::Dark;
}

void ThemeToggle::SetDark(bool dark) {
    ApplicationTheme::Current()->SetRequestedThemeVariant(dark ? ThemeVariant::Dark
                                                               : ThemeVariant::Light);
}

} // namespace Kestu::Controls::Gallery
