#include "Kestu.Controls.Core/ControlStyle.h"

#include <QQuickStyle>

namespace Kestu::Controls::Core {

void SelectControlStyle() {
    QQuickStyle::setStyle(QStringLiteral("Kestu.Controls.Core.Style"));
}

} // namespace Kestu::Controls::Core
