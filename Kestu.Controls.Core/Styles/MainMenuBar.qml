import QtQuick
import QtQuick.Templates as T
import Kestu.Controls.Core

// "mainMenuBar": a window's menu bar, its entries (MainMenuItem) side by side on
// SolidBackgroundFillColorBase, centred on it. Its menus are DropdownMenus. Taking the keyboard
// focus, it starts at an entry; Return, Enter and Space open the current entry's menu. Esc on the
// bar gives the keyboard focus back to the control beside it that had it before.
T.MenuBar {
    id: control

    // The keyboard's current (highlighted) entry; null when there is none.
    function currentEntry(): T.MenuBarItem {
        for (let i = 0; i < count; ++i) {
            const entry = itemAt(i) as T.MenuBarItem;
            if (entry?.highlighted)
                return entry;
        }
        return null;
    }

    // Whether item is ancestor or inside it.
    function holds(ancestor: Item, item: Item): bool {
        for (let inside = item; inside; inside = inside.parent) {
            if (inside === ancestor)
                return true;
        }
        return false;
    }

    // Taking the keyboard focus, the bar starts at an entry: when none is current, the first
    // becomes current as the Right key (Left when mirrored) makes it, so the arrow keys, Down and
    // Return go on from there.
    onActiveFocusChanged: if (activeFocus && !currentEntry())
        ControlInput.pressKey(control, mirrored ? Qt.Key_Left : Qt.Key_Right)
    Keys.onReturnPressed: ControlInput.click(currentEntry())
    Keys.onEnterPressed: ControlInput.click(currentEntry())
    Keys.onSpacePressed: ControlInput.click(currentEntry())
    Keys.onEscapePressed: event => {
        // The bar's own handling runs too: it leaves the current entry and gives up the focus.
        event.accepted = false;
        const item = focusBefore.item;
        const reason = focusBefore.reason;
        if (focusBefore.canRestore())
            Qt.callLater(() => item.forceActiveFocus(reason));
    }

    // The last control beside the bar that had the keyboard focus.
    FocusMemory {
        id: focusBefore

        fallbackReason: Qt.TabFocusReason
    }

    Connections {
        function onActiveFocusItemChanged() {
            const item = control.Window.activeFocusItem;
            // A control beside the bar: not the bar, nor an item of a menu.
            if (item && !control.holds(control, item) && control.holds(control.parent, item))
                focusBefore.keep(item);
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
