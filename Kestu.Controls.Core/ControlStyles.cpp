/*
 * Sets the module's Qt Quick Controls style unconditionally and merges the check box resources
 * into the current application theme, which must already exist.
 */
#include "Kestu.Controls.Core/ControlStyles.h"

#include "Kestu.Controls.Core/ApplicationTheme.h"
#include "Kestu.Controls.Core/ResourceDictionaries/CheckBoxResourceDictionary.h"

#include <QQuickStyle>

namespace Kestu::Controls::Core {

void InstallControlStyles() {
    QQuickStyle::setStyle(QStringLiteral("Kestu.Controls.Core.Style"));
    ApplicationTheme* theme = ApplicationTheme::Current();
    theme->Resources().AddMerged(new ResourceDictionaries::CheckBoxResourceDictionary(theme));
}

} // namespace Kestu::Controls::Core
