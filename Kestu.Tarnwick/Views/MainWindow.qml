import QtQuick
import QtQml.Models
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Window
import Kestu.Controls.Core
import Kestu.Tarnwick

Window {
    id: mainWindow

    required property MainViewModel viewModel

    objectName: "MainWindow"
    title: "Kestu.Tarnwick"
    width: 640
    minimumWidth: 600
    height: MainViewModel.DefaultWindowHeight
    minimumHeight: MainViewModel.MinimumWindowHeight
    color: Theme.solidBackgroundFillColorBase

    // Menu items with their action's glyph (a geometry resource served as an image) at 16 x 16,
    // in the action's icon colour when it sets one, else in the item's text colour.
    component GlyphMenuItem: MenuItem {
        id: glyphMenuItem

        icon.width: 16
        icon.height: 16
        icon.color: glyphMenuItem.action && glyphMenuItem.action.icon.color.a > 0 ? glyphMenuItem.action.icon.color : glyphMenuItem.palette.windowText
        spacing: Theme.resource("MenuIconPresenterMargin").right
    }

    // The global menu bar exists on macOS only.
    Instantiator {
        model: Qt.platform.os === "osx" ? [mainWindow] : []

        delegate: NativeMenu {
            required property var modelData

            window: modelData
            viewModel: modelData.viewModel
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.leftMargin: 15
        anchors.topMargin: 2
        anchors.rightMargin: 15
        anchors.bottomMargin: 15
        spacing: 0

        MenuBar {
            Layout.fillWidth: true
            Layout.preferredHeight: 24

            background: Rectangle {
                color: Theme.solidBackgroundFillColorBase
            }

            Menu {
                objectName: "FileMenuItem"
                title: qsTr("&File")
                MenuAccessKeys.enabled: true
                delegate: GlyphMenuItem {
                }

                Action {
                    objectName: "ExitMenuItem"
                    text: qsTr("E&xit")
                    icon.source: "image://geometry/ExitApplicationGeometry"
                    enabled: mainWindow.viewModel?.exitApplicationCmd.canExecute ?? false
                    onTriggered: mainWindow.viewModel.exitApplicationCmd.execute()
                }
            }

            Menu {
                objectName: "ViewMenuItem"
                title: qsTr("&View")
                MenuAccessKeys.enabled: true
                delegate: GlyphMenuItem {
                }

                Action {
                    objectName: "ToggleThemeMenuItem"
                    text: qsTr("&Toggle Theme")
                    icon.source: "image://geometry/ToggleGeometry"
                    icon.color: PathIconStyles.foreground(8, false, enabled, "transparent")
                    enabled: mainWindow.viewModel?.toggleThemeCmd.canExecute ?? false
                    onTriggered: mainWindow.viewModel.toggleThemeCmd.execute()
                }
            }

            Menu {
                objectName: "HelpMenuItem"
                title: qsTr("&Help")
                MenuAccessKeys.enabled: true
                delegate: GlyphMenuItem {
                }

                Action {
                    objectName: "AboutDialogMenuItem"
                    text: qsTr("&About Dialog")
                    icon.source: "image://geometry/InformationDialogGeometry"
                    enabled: mainWindow.viewModel?.openAboutDialogCmd.canExecute ?? false
                    onTriggered: mainWindow.viewModel.openAboutDialogCmd.execute()
                }

                Action {
                    objectName: "DocumentationMenuItem"
                    text: qsTr("&Documentation")
                    icon.source: "image://geometry/QuestionGeometry"
                    enabled: mainWindow.viewModel?.openDocumentationCmd.canExecute ?? false
                    onTriggered: mainWindow.viewModel.openDocumentationCmd.execute()
                }
            }
        }

        GridLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            columns: 1
            rowSpacing: 0

            // Tool area.
            RowLayout {
                Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
                Layout.leftMargin: 15
                Layout.topMargin: 2
                spacing: 0

                Button {
                    id: updateButton

                    objectName: "UpdateAvailableButton"
                    Layout.rightMargin: 10
                    Layout.preferredWidth: 23
                    Layout.preferredHeight: 23
                    visible: mainWindow.viewModel?.isUpdateAvailable ?? false
                    enabled: mainWindow.viewModel?.openUpdatePageCmd.canExecute ?? false
                    focusPolicy: Qt.NoFocus
                    Accessible.name: mainWindow.viewModel?.updateMessage ?? ""
                    ToolTip.visible: hovered
                    ToolTip.text: mainWindow.viewModel?.updateMessage ?? ""
                    padding: 5
                    horizontalPadding: 5
                    onClicked: mainWindow.viewModel.openUpdatePageCmd.execute()

                    contentItem: StyledPathIcon {
                        objectName: "UpdateAvailableIcon"
                        implicitWidth: 13
                        implicitHeight: 13
                        glyphType: 2
                        geometry: Theme.resource("DownloadGeometry")
                    }
                }

                ThemeSwitch {
                    objectName: "ThemeSwitchControl"
                    Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
                    activeFocusOnTab: false
                    checked: mainWindow.viewModel?.isDarkTheme ?? false
                    Accessible.name: qsTr("Dark theme")
                    onToggled: mainWindow.viewModel.isDarkTheme = checked
                }
            }

            ListView {
                id: applicationList

                objectName: "ApplicationListBox"
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.topMargin: 10
                clip: true
                focus: true
                spacing: 10
                keyNavigationEnabled: true
                highlightFollowsCurrentItem: false
                model: mainWindow.viewModel?.applications ?? []
                onCurrentIndexChanged: if (mainWindow.viewModel)
                    mainWindow.viewModel.selectedIndex = currentIndex
                Accessible.role: Accessible.List

                // Two-way: the view model's selection drives the list, the list's moves drive it.
                Binding on currentIndex  {
                    value: mainWindow.viewModel?.selectedIndex ?? -1
                }

                delegate: Rectangle {
                    id: card

                    required property ProductViewModel modelData
                    required property int index

                    objectName: modelData.automationId
                    width: ListView.view.width
                    implicitHeight: content.implicitHeight + 14
                    radius: 7
                    color: Theme.contentBackgroundColor
                    border.width: 2
                    border.color: modelData.isSelected ? Theme.systemAccentColor : hover.hovered ? Theme.controlStrokeColorSecondary : Theme.controlStrokeColorDefault
                    Accessible.role: Accessible.ListItem
                    Accessible.name: modelData.name
                    Accessible.selected: modelData.isSelected

                    HoverHandler {
                        id: hover
                    }

                    // The product's image, named by its asset locator.
                    AssetPathToImageConverter {
                        id: assetPathToImageConverter
                    }

                    TapHandler {
                        onTapped: card.ListView.view.currentIndex = card.index
                    }

                    GridLayout {
                        id: content

                        anchors.fill: parent
                        anchors.leftMargin: 10
                        anchors.topMargin: 7
                        anchors.rightMargin: 10
                        anchors.bottomMargin: 7
                        columns: 2
                        rowSpacing: 0

                        ColumnLayout {
                            Layout.columnSpan: 2
                            Layout.fillWidth: true
                            Layout.bottomMargin: 12
                            spacing: 0

                            Text {
                                Layout.fillWidth: true
                                text: card.modelData.name
                                color: Theme.textFillColorPrimary
                                font.pixelSize: 16
                                font.weight: Font.Medium
                            }

                            Text {
                                Layout.fillWidth: true
                                Layout.topMargin: 1
                                text: card.modelData.description
                                color: Theme.textFillColorSecondary
                                font.pixelSize: 12
                                elide: Text.ElideRight
                            }
                        }

                        Image {
                            Layout.preferredWidth: 34
                            Layout.preferredHeight: 34
                            Layout.alignment: Qt.AlignVCenter
                            source: assetPathToImageConverter.convert(card.modelData.iconAssetPath)
                            sourceSize.width: 68
                            sourceSize.height: 68
                            smooth: true
                            mipmap: true
                        }
                    }
                }
            }

            RowLayout {
                Layout.fillWidth: true
                Layout.topMargin: 5

                Item {
                    Layout.fillWidth: true
                }

                Button {
                    objectName: "CloseButton"
                    text: qsTr("Close")
                    enabled: mainWindow.viewModel?.exitApplicationCmd.canExecute ?? false
                    onClicked: mainWindow.viewModel.exitApplicationCmd.execute()
                }
            }
        }
    }
}
