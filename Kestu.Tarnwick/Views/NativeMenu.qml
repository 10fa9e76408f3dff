import QtQuick
import Qt.labs.platform as Platform
import Kestu.Tarnwick

// The platform's global menu bar with the application menu, where the platform has one.
Platform.MenuBar {
    id: menuBar

    required property MainViewModel viewModel

    Platform.Menu {
        title: qsTr("File")

        Platform.MenuItem {
            text: qsTr("Exit")
            onTriggered: menuBar.viewModel.exitApplicationCmd.execute()
        }
    }

    Platform.Menu {
        title: qsTr("View")

        Platform.MenuItem {
            text: qsTr("Toggle Theme")
            onTriggered: menuBar.viewModel.toggleThemeCmd.execute()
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
            onTriggered: menuBar.viewModel.openAboutDialogCmd.execute()
        }

        Platform.MenuItem {
            text: qsTr("Documentation")
            onTriggered: menuBar.viewModel.openDocumentationCmd.execute()
        }
    }
}
