import QtQuick
import QtQuick.Templates as T
import Kestu.Controls.Core

// "mainMenuBar": a window's menu bar, its entries (MainMenuItem) side by side on
// SolidBackgroundFillColorBase, centred on it. Its menus are DropdownMenus. Esc on the bar gives the
// keyboard focus back to the control beside it that had it before.
T.MenuBar {
    id: control

    // The last control beside the bar that had the keyboard focus, and why it had come there.
    property Item focusBefore: null
    property int focusBeforeReason: Qt.OtherFocusReason

    // Whether item is ancestor or inside it.
    function holds(ancestor: Item, item: Item): bool {
        for (let inside = item; inside; inside = inside.parent) {
            if (inside === ancestor)
                return true;
        }
        return false;
    }

    Keys.onEscapePressed: event => {
        // The bar's own handling runs too: it leaves the current entry and gives up the focus.
        event.accepted = false;
        const item = control.focusBefore;
        if (item && item.visible && item.enabled)
            Qt.callLater(() => item.forceActiveFocus(control.focusBeforeReason));
    }

    Connections {
        function onActiveFocusItemChanged() {
            const item = control.Window.activeFocusItem;
            // A control beside the bar: not the bar, nor an item of a menu.
            if (item && !control.holds(control, item) && control.holds(control.parent, item)) {
                control.focusBefore = item;
                control.focusBeforeReason = (item as T.Control)?.focusReason ?? Qt.TabFocusReason;
            }
        }

        target: control.Window.window
    }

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
