import QtQuick
import QtQuick.Templates as T
import Kestu.Controls.Core

// "mainMenuBar": a window's menu bar, its entries (MainMenuItem) side by side on
// SolidBackgroundFillColorBase, centred on it. Its menus are DropdownMenus.
T.MenuBar {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset, contentHeight + topPadding + bottomPadding)

    delegate: MainMenuItem {
    }

    // The entries are centred on the bar, on whole pixels: taller entries stand out of it as much
    // above as below.
    contentItem: Item {
        implicitWidth: childrenRect.width
        implicitHeight: childrenRect.height

        Row {
            y: Math.round((parent.height - height) / 2)
            spacing: control.spacing

            Repeater {
                model: control.contentModel
            }
        }
    }

    background: Rectangle {
        color: Theme.solidBackgroundFillColorBase
    }
}
