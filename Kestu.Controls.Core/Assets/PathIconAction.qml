import QtQuick.Templates as T
import Kestu.Controls.Core

// An action whose icon is a geometry: the menu items that show it draw it with their path icon,
// in the action's icon.color when it sets one.
T.Action {
    property StreamGeometry iconGeometry: null
}
