import QtQuick
import Kestu.Controls.Core

// "contextMenuItem": an entry of a context menu; its icon is TextFillColorSecondary, primary on
// hover and press, TextFillColorDisabled when disabled. No state paints a highlight.
MenuItemBase {
    leftPadding: 15
    rightPadding: 0
    topPadding: 5
    bottomPadding: 5
    iconColor: !enabled ? Theme.textFillColorDisabled : down || pointerOver ? Theme.textFillColorPrimary : Theme.textFillColorSecondary
}
