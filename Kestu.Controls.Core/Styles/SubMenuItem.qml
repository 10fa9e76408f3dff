import QtQuick
import Kestu.Controls.Core

// "subMenuItem": an entry of a drop-down menu, 28 high, with a 14 by 14 icon in
// TextFillColorSecondary that turns primary on hover and press. Disabled, its text and icon turn
// TextFillColorDisabled and its presenters fade to 70 %. No state paints a highlight.
MenuItemBase {
    implicitHeight: 28
    topPadding: 0
    bottomPadding: 0
    presenterOpacity: enabled ? 1 : 0.7
    iconSize: 14
    iconColor: !enabled ? Theme.textFillColorDisabled : down || pointerOver ? Theme.textFillColorPrimary : Theme.textFillColorSecondary
    togglePresenterSize: 14
}
