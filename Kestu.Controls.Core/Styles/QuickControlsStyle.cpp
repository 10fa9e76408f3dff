/*
 * Switches the application to the module's style only when another style is current. Window
 * accessibility is installed on every call, whatever style was selected before.
 */
#include "Kestu.Controls.Core/Styles/QuickControlsStyle.h"

#include "Kestu.Controls.Core/Windowing/WindowAccessible.h"

#include <QQuickStyle>

namespace Kestu::Controls::Core {

void SelectQuickControlsStyle() {
    const QString style = QStringLiteral("Kestu.Controls.Core.QuickControlsStyle");
    if (QQuickStyle::name() != style)
        QQuickStyle::setStyle(style);
    InstallWindowAccessibility();
}

} // namespace Kestu::Controls::Core
