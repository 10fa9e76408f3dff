/*
 * Selects the module's Qt Quick Controls style only when a different style is in force, then
 * installs the menu-bar entry accessibility support.
 */
#include "Kestu.Controls.Core/ControlStyle.h"

#include "Kestu.Controls.Core/MenuBarEntryAccessible.h"

#include <QQuickStyle>

namespace Kestu::Controls::Core {

void SelectControlStyle() {
    const QString style = QStringLiteral("Kestu.Controls.Core.Style");
    if (QQuickStyle::name() != style)
        QQuickStyle::setStyle(style);
    MenuBarEntryAccessible::Install();
}

} // namespace Kestu::Controls::Core
