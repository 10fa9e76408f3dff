import QtQuick
import QtQuick.Templates as T
import Kestu.Controls.Core

// "dropdownMenu": the menu a menu-bar entry opens, its items (SubMenuItem) in a column, 4 from its
// top and bottom, on MenuFlyoutPresenterBackground inside a 1-wide MenuFlyoutPresenterBorderBrush
// border; a menu taller than the window scrolls. The items of its actions are made when it first
// opens, not with the window. Opened by keyboard, it starts at its first item; typing an item's
// access key triggers it; Alt pressed and released alone closes it. However it closes, the
// keyboard focus goes back to where it was before it opened.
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
    AccessKey.text: title
    onAboutToShow: {
        // The items of its actions are made as it first shows: their type, and what it imports,
        // loads then, not with the window. Laid out at once, they stand where they show.
        if (count < actions.length) {
            if (!delegate)
                delegate = Qt.createComponent("SubMenuItem.qml", Component.PreferSynchronous, control);
            for (let i = count; i < actions.length; ++i)
                addAction(actions[i]);
            (contentItem as ListView).forceLayout();
        }
        focusBefore.keep(control.parent ? control.parent.Window.activeFocusItem : null);
    }
    // The keyboard opened it when its menu-bar entry is current but not under the pointer.
    onOpened: {
        // The open menu reads to screen readers as its title.
        contentItem.parent.Accessible.name = AccessKey.accessibleName;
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
        const item = focusBefore.item;
        if (item && [null, item.Window.contentItem].includes(item.Window.activeFocusItem))
            focusBefore.restore();
        focusBefore.item = null;
    }

    // Triggers the enabled item whose access key is typed, a key press's text, and closes the menus;
    // false when none is.
    function triggerAccessKey(typed: string, modifiers: int): bool {
        if (![Qt.NoModifier, Qt.AltModifier, Qt.ShiftModifier].includes(modifiers & ~Qt.KeypadModifier))
            return false;
        for (let i = 0; i < count; ++i) {
            const item = itemAt(i) as T.MenuItem;
            if (!item || !item.enabled || !item.AccessKey.matches(typed))
                continue;
            dismiss();
            if (item.action)
                item.action.trigger();
            else
                item.triggered();
            return true;
        }
        return false;
    }

    // Where the keyboard focus was as the menu opened.
    FocusMemory {
        id: focusBefore
    }

    QtObject {
        id: kept

        // Alt went down with no other key since.
        property bool altAlone: false
    }

    // Holds the focus while no item is current, so its keys reach the menu.
    contentItem: ListView {
        implicitHeight: contentHeight
        focus: true
        keyNavigationEnabled: false
        // Typing an item's access key triggers it.
        Keys.onPressed: event => {
            kept.altAlone = event.key === Qt.Key_Alt;
            event.accepted = control.triggerAccessKey(event.text, event.modifiers);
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
