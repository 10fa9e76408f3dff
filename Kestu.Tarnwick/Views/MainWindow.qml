import QtQuick
import QtQuick.Templates as T
import Kestu.Controls.Core
import Kestu.Tarnwick
import Kestu.Tarnwick.ResourceDictionaries

Window {
    id: mainWindow

    // The C++ half that built the window; it holds the view model.
    required property MainWindowHost host
    readonly property MainViewModel viewModel: host.viewModel

    objectName: "MainWindow"
    title: "Kestu.Tarnwick"
    width: 640
    minimumWidth: 600
    height: MainViewModel.DefaultWindowHeight
    minimumHeight: MainViewModel.MinimumWindowHeight
    color: Theme.solidBackgroundFillColorBase

    // A card's content, two rows as tall as their contents: the name and description with 12
    // below them, then the product's image.
    component ProductCardContent: Column {
        property alias name: title.text
        property alias description: description.text
        property alias icon: image.source

        Column {
            width: parent.width
            bottomPadding: 12

            PanelTitle {
                id: title

                width: parent.width
            }

            PanelDescription {
                id: description

                width: parent.width
            }
        }

        Image {
            id: image

            width: 34
            height: 34
            sourceSize.width: 68
            sourceSize.height: 68
            smooth: true
            mipmap: true
        }
    }

    // Each command's one action: its menu shows it, the Close button and the native menu use it,
    // its shortcut works from the start.
    PathIconAction {
        id: exitAction

        objectName: "ExitMenuItem"
        text: qsTr("E&xit")
        iconGeometry: IconGeometries.exitApplicationGeometry
        // QtQuick's StandardKey is unknown to the 6.4 linter.
        // qmllint disable unqualified
        shortcut: StandardKey.Quit
        // qmllint enable unqualified
        enabled: mainWindow.viewModel.exitApplicationCmd.canExecute
        onTriggered: mainWindow.viewModel.exitApplicationCmd.execute()
    }

    PathIconAction {
        id: toggleThemeAction

        objectName: "ToggleThemeMenuItem"
        text: qsTr("&Toggle Theme")
        iconGeometry: IconGeometries.toggleGeometry
        icon.color: PathIconStyles.foreground(8, false, enabled, "transparent")
        enabled: mainWindow.viewModel.toggleThemeCmd.canExecute
        onTriggered: mainWindow.viewModel.toggleThemeCmd.execute()
    }

    PathIconAction {
        id: aboutDialogAction

        objectName: "AboutDialogMenuItem"
        text: qsTr("&About Dialog")
        iconGeometry: IconGeometries.informationDialogGeometry
        enabled: mainWindow.viewModel.openAboutDialogCmd.canExecute
        onTriggered: mainWindow.viewModel.openAboutDialogCmd.execute()
    }

    PathIconAction {
        id: documentationAction

        objectName: "DocumentationMenuItem"
        text: qsTr("&Documentation")
        iconGeometry: IconGeometries.questionGeometry
        // qmllint disable unqualified
        shortcut: StandardKey.HelpContents
        // qmllint enable unqualified
        enabled: mainWindow.viewModel.openDocumentationCmd.canExecute
        onTriggered: mainWindow.viewModel.openDocumentationCmd.execute()
    }

    // The global menu bar exists on macOS only. It is loaded by address, so that elsewhere its
    // module (Qt.labs.platform, which brings Qt Widgets) is never loaded.
    Loader {
        active: Qt.platform.os === "osx"
        Component.onCompleted: setSource("NativeMenu.qml", {
                "window": mainWindow,
                "exitAction": exitAction,
                "toggleThemeAction": toggleThemeAction,
                "aboutDialogAction": aboutDialogAction,
                "documentationAction": documentationAction
            })
    }

    Item {
        anchors.fill: parent
        anchors.leftMargin: 15
        anchors.topMargin: 2
        anchors.rightMargin: 15
        anchors.bottomMargin: 15

        // One Tab stop: it takes the focus at its current entry (the first when none is); the
        // arrow keys move on, Down, Return or Space open that entry's menu.
        MainMenuBar {
            id: menuBar

            objectName: "MainMenuBar"
            anchors.left: parent.left
            anchors.right: parent.right
            height: 24
            activeFocusOnTab: true

            // File's entry has its own padding: 3 before the header, 12 after it.
            MainMenuItem {
                leftPadding: 3
                rightPadding: 12

                menu: DropdownMenu {
                    objectName: "FileMenuItem"
                    title: qsTr("&File")
                    actions: [exitAction]
                }
            }

            DropdownMenu {
                objectName: "ViewMenuItem"
                title: qsTr("&View")
                actions: [toggleThemeAction]
            }

            DropdownMenu {
                objectName: "HelpMenuItem"
                title: qsTr("&Help")
                actions: [aboutDialogAction, documentationAction]
            }
        }

        // Tool area.
        Row {
            id: toolArea

            anchors.top: menuBar.bottom
            anchors.topMargin: 2
            anchors.right: parent.right
            spacing: 10

            ToolbarButton {
                id: updateButton

                objectName: "UpdateAvailableButton"
                anchors.verticalCenter: parent.verticalCenter
                // Unlike other toolbar buttons, a Tab stop: it is the only way to the update.
                focusPolicy: Qt.TabFocus
                width: 23
                height: 23
                visible: mainWindow.viewModel.isUpdateAvailable
                enabled: mainWindow.viewModel.openUpdatePageCmd.canExecute
                Accessible.name: mainWindow.viewModel.updateMessage
                onClicked: mainWindow.viewModel.openUpdatePageCmd.execute()

                // The notice quotes the download server, so as plain text. Made while the pointer
                // rests on the button; the loader covers the button, above which it stands.
                Loader {
                    id: updateToolTipLoader

                    anchors.fill: parent
                    active: updateButton.hovered

                    sourceComponent: PlainTextToolTip {
                        objectName: "UpdateAvailableToolTip"
                        visible: true
                    }

                    Binding {
                        target: updateToolTipLoader.item
                        property: "text"
                        value: mainWindow.viewModel.updateMessage
                    }
                }

                // A 13 x 13 glyph, centred.
                contentItem: Item {
                    StyledPathIcon {
                        objectName: "UpdateAvailableIcon"
                        anchors.centerIn: parent
                        width: 13
                        height: 13
                        glyphType: 2
                        geometry: IconGeometries.downloadGeometry
                    }
                }
            }

            ThemeSwitch {
                objectName: "ThemeSwitchControl"
                anchors.verticalCenter: parent.verticalCenter
                checked: mainWindow.viewModel.isDarkTheme
                Accessible.name: qsTr("Dark theme")
                onToggled: mainWindow.viewModel.isDarkTheme = checked
            }
        }

        PanelListBox {
            id: applicationList

            objectName: "ApplicationListBox"
            anchors.top: toolArea.bottom
            anchors.topMargin: 10
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: closeButton.top
            anchors.bottomMargin: 5
            focus: true
            itemBottomMargin: 10
            model: mainWindow.viewModel.applications
            onCurrentIndexChanged: mainWindow.viewModel.selectedIndex = currentIndex
            Accessible.role: Accessible.List
            Accessible.name: qsTr("Applications")

            // Two-way: the view model's selection drives the list, the list's moves drive it.
            Binding on currentIndex  {
                value: mainWindow.viewModel.selectedIndex
            }

            delegate: PanelListBoxItem {
                id: entry

                required property ProductViewModel modelData

                objectName: modelData.automationId
                // In this window a card is as tall as its content.
                minimumHeight: 0
                Accessible.role: Accessible.ListItem
                Accessible.name: modelData.name
                Accessible.description: modelData.description
                Accessible.selected: modelData.isSelected

                // The product's image, named by its asset locator.
                AssetPathToImageConverter {
                    id: assetPathToImageConverter
                }

                // The item reads as the product's name and description; the card adds nothing.
                contentItem: ApplicationPanel {
                    selected: entry.modelData.isSelected
                    focused: entry.highlighted && ((entry.ListView.view as PanelListBox)?.visualFocus ?? false)
                    Accessible.ignored: true

                    contentItem: ProductCardContent {
                        name: entry.modelData.name
                        description: entry.modelData.description
                        icon: assetPathToImageConverter.convert(entry.modelData.iconAssetPath)
                    }
                }
            }
        }

        RegularButton {
            id: closeButton

            objectName: "CloseButton"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            action: exitAction
            text: qsTr("Close")
        }
    }
}
