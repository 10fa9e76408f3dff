/*
 * Reads the colour from the theme state on every access and relays the state's variant change as
 * colorChanged, so QML bindings read it again.
 */
#include "Kestu.Controls.Core/Theme/SolidColorBrush.h"

#include "Kestu.Controls.Core/Theme/ThemeState.h"

#include <utility>

namespace Kestu::Controls::Core {

SolidColorBrush::SolidColorBrush(QString paletteKey, ThemeState* theme, QObject* parent)
    : QObject(parent)
    , m_paletteKey(std::move(paletteKey))
    , m_theme(theme) {
    connect(m_theme, &ThemeState::actualThemeVariantChanged, this, &SolidColorBrush::colorChanged);
}

QColor SolidColorBrush::Color() const {
    return m_theme->FindColor(m_paletteKey);
}

} // namespace Kestu::Controls::Core
