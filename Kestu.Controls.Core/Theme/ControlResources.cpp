/*
 * Start-up helpers that add the control module's resource dictionaries to the current theme state
 * and copy its control font size into the application font.
 */
#include "Kestu.Controls.Core/Theme/ControlResources.h"

#include "Kestu.Controls.Core/Styles/ThemeSwitchStyles.h"
#include "Kestu.Controls.Core/Theme/ResourceDictionaries/CheckBoxResourceDictionary.h"
#include "Kestu.Controls.Core/Theme/ResourceDictionaries/ControlResourceDictionary.h"
#include "Kestu.Controls.Core/Theme/ThemeState.h"

#include <QFont>
#include <QGuiApplication>

namespace Kestu::Controls::Core {

bool MergeControlResources() {
    ThemeState* theme = ThemeState::Current();
    if (!theme)
        return false;
    ResourceDictionary& resources = theme->Resources();
    // A merged ControlResourceDictionary marks the whole set as added, so a second call adds
    // nothing and still returns true.
    for (const ResourceDictionary* merged : resources.MergedDictionaries())
        if (qobject_cast<const ResourceDictionaries::ControlResourceDictionary*>(merged))
            return true;
    resources.AddMerged(new ResourceDictionaries::ControlResourceDictionary);
    // This dictionary gets the theme state so its brushes can follow the variant.
    resources.AddMerged(new ResourceDictionaries::CheckBoxResourceDictionary(theme));
    resources.AddMerged(new Styles::ThemeSwitchStyles);
    return true;
}

void ApplyControlFontSize() {
    const ThemeState* theme = ThemeState::Current();
    if (!theme)
        return;
    const QVariant fontSize = theme->FindResource(QStringLiteral("ControlContentThemeFontSize"));
    QFont font = QGuiApplication::font();
    // The size is rounded to the nearest whole pixel; for example, 12.0 gives 12 and 12.5 gives
    // 13.
    font.setPixelSize(qRound(fontSize.toDouble()));
    QGuiApplication::setFont(font);
}

} // namespace Kestu::Controls::Core
