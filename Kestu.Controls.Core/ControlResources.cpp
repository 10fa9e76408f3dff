/*
 * Runs the one-time start-up setup of the control resources. It merges the control, check box and
 * theme switch dictionaries into the current theme's resources, sets the application font's pixel
 * size from ControlContentThemeFontSize, and creates an ApplicationPalette for the theme.
 */
#include "Kestu.Controls.Core/ControlResources.h"

#include "Kestu.Controls.Core/ApplicationPalette.h"
#include "Kestu.Controls.Core/ResourceDictionaries/CheckBoxResourceDictionary.h"
#include "Kestu.Controls.Core/ResourceDictionaries/ControlResourceDictionary.h"
#include "Kestu.Controls.Core/Styles/ThemeSwitchStyles.h"
#include "Kestu.Controls.Core/ThemeState.h"

#include <QFont>
#include <QGuiApplication>

namespace Kestu::Controls::Core {

ApplicationPalette* InstallControlResources() {
    ThemeState* theme = ThemeState::Current();
    // Without a current theme, nothing is merged and null is returned.
    if (!theme)
        return nullptr;
    // A repeated call returns the ApplicationPalette found among the theme's direct children, so
    // the dictionaries are merged only once.
    if (auto* installed =
            theme->findChild<ApplicationPalette*>(QString(), Qt::FindDirectChildrenOnly))
        return installed;

    ResourceDictionary& resources = theme->Resources();
    resources.AddMerged(new ResourceDictionaries::ControlResourceDictionary);
    resources.AddMerged(new ResourceDictionaries::CheckBoxResourceDictionary(theme));
    resources.AddMerged(new Styles::ThemeSwitchStyles);

    const QVariant fontSize = theme->FindResource(QStringLiteral("ControlContentThemeFontSize"));
    QFont font = QGuiApplication::font();
    font.setPixelSize(qRound(fontSize.toDouble()));
    QGuiApplication::setFont(font);

    return new ApplicationPalette(*theme);
}

} // namespace Kestu::Controls::Core
