import QtQuick
import QtQuick.Templates as T
import Qt.labs.platform as Platform
import Kestu.Tarnwick

// The platform's global menu bar with the application menu, where the platform has one. Its
// items run the main window's actions, whose texts carry access keys the platform does not show.
Platform.MenuBar {
    id: menuBar

    required property T.Action exitAction
    required property T.Action toggleThemeAction
    required property T.Action aboutDialogAction
    required property T.Action documentationAction

    Platform.Menu {
        title: qsTr("File")

        Platform.MenuItem {
            text: qsTr("Exit")
            enabled: menuBar.exitAction.enabled
            onTriggered: menuBar.exitAction.trigger()
        }
    }

    Platform.Menu {
        title: qsTr("View")

        Platform.MenuItem {
            text: qsTr("Toggle Theme")
            enabled: menuBar.toggleThemeAction.enabled
            onTriggered: menuBar.toggleThemeAction.trigger()
        }
    }

    Platform.Menu {
        title: qsTr("Help")

        Platform.MenuItem {
            text: qsTr("About Kestu.Tarnwick")
            role: Platform.MenuItem.AboutRole
            onTriggered: App.aboutMenuItemClick()
        }

        Platform.MenuItem {
            text: qsTr("About")
            enabled: menuBar.aboutDialogAction.enabled
            onTriggered: menuBar.aboutDialogAction.trigger()
        }

        Platform.MenuItem {
            text: qsTr("Documentation")
            enabled: menuBar.documentationAction.enabled
            onTriggered: menuBar.documentationAction.trigger()
        }
    }
}
