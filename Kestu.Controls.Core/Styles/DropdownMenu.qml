import QtQuick
import QtQuick.Templates as T
import Kestu.Controls.Core

// "dropdownMenu": the menu a menu-bar entry opens, its items (SubMenuItem) in a column, 4 from its
// top and bottom, on MenuFlyoutPresenterBackground inside a 1-wide MenuFlyoutPresenterBorderBrush
// border; a menu taller than the window scrolls. The items of its actions are made when it first
// opens, not with the window. Opened by keyboard, it starts at its first item; Alt pressed and
// released alone closes it. However it closes, the keyboard focus goes back to where it was
// before it opened.
T.Menu {
    id: control

    // The actions it shows, one SubMenuItem each; a menu has either these or items declared in it.
    property list<T.Action> actions

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset, contentHeight + topPadding + bottomPadding)
    margins: 0
    topPadding: 4
    bottomPadding: 4
    overlap: 1
    MenuAccessKeys.enabled: true
    onAboutToShow: {
        ControlInput.addActionItems(control, Qt.resolvedUrl("SubMenuItem.qml"));
        const focused = control.parent ? control.parent.Window.activeFocusItem : null;
        kept.focusItem = focused;
        kept.focusReason = (focused as T.Control)?.focusReason ?? Qt.OtherFocusReason;
    }
    // The keyboard opened it when its menu-bar entry is current but not under the pointer.
    onOpened: {
        const entry = control.parent as T.MenuBarItem;
        if (currentIndex >= 0 || !entry || !entry.highlighted || entry.hovered)
            return;
        for (let i = 0; i < count; ++i) {
            if (itemAt(i)?.enabled) {
                currentIndex = i;
                return;
            }
        }
    }
    // The menu has given the focus to the window's content, not to a control; a control that
    // took it meanwhile (a click outside) keeps it.
    onClosed: {
        const item = kept.focusItem;
        kept.focusItem = null;
        if (item && item.visible && item.enabled && [null, item.Window.contentItem].includes(item.Window.activeFocusItem))
            item.forceActiveFocus(kept.focusReason);
    }

    QtObject {
        id: kept

        // Where the keyboard focus was as the menu opened, and why it had come there.
        property Item focusItem: null
        property int focusReason: Qt.OtherFocusReason
        // Alt went down with no other key since.
        property bool altAlone: false
    }

    // Holds the focus while no item is current, so its keys reach the menu.
    contentItem: ListView {
        implicitHeight: contentHeight
        focus: true
        keyNavigationEnabled: false
        Keys.onPressed: event => {
            kept.altAlone = event.key === Qt.Key_Alt;
            event.accepted = false;
        }
        Keys.onReleased: event => {
            if (event.key === Qt.Key_Alt && kept.altAlone)
                control.dismiss();
            event.accepted = false;
        }
        model: control.contentModel
        interactive: Window.window ? contentHeight + control.topPadding + control.bottomPadding > Window.window.height : false
        clip: true
        currentIndex: control.currentIndex
    }

    background: Rectangle {
        implicitWidth: 200
        color: Theme.menuFlyoutPresenterBackground
        border.color: Theme.menuFlyoutPresenterBorderBrush
    }
}
