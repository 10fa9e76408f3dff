import QtQuick
import QtQuick.Templates as T
import Kestu.Controls.Core

// "mainMenuBar": a window's menu bar, its entries (MainMenuItem) side by side on
// SolidBackgroundFillColorBase. Its menus are DropdownMenus.
T.MenuBar {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset, contentHeight + topPadding + bottomPadding)

    delegate: MainMenuItem {
    }

    contentItem: Row {
        spacing: control.spacing

        Repeater {
            model: control.contentModel
        }
    }

    background: Rectangle {
        color: Theme.solidBackgroundFillColorBase
    }
}
