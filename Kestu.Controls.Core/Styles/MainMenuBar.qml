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

    // The entries are centred on the bar, on whole pixels: the 28-high entries stand out of a
    // lower bar by the same amount above and below.
    contentItem: Item {
        implicitWidth: entries.implicitWidth
        implicitHeight: entries.implicitHeight

        Row {
            id: entries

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
