import QtQuick
import QtQuick.Templates as T
import Kestu.Controls.Core

// "dropdownMenu": the menu a menu-bar entry opens, its items (SubMenuItem) in a column, 4 from its
// top and bottom, on MenuFlyoutPresenterBackground inside a 1-wide MenuFlyoutPresenterBorderBrush
// border; a menu taller than the window scrolls. The items of its actions are made when it first
// opens, not with the window.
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
    onAboutToShow: ControlInput.addActionItems(control, Qt.resolvedUrl("SubMenuItem.qml"))

    contentItem: ListView {
        implicitHeight: contentHeight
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
