import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Kestu.Controls.Core
import Kestu.Dialogs.Core

// The layout of the about window: icon and name, the version, a notice line and a Close button.
Window {
    id: aboutWindow

    required property BasicAboutDialogViewModel viewModel

    objectName: "BasicAboutDialogWindow"
    title: qsTr("About Dialog")
    width: 327
    height: 195
    minimumWidth: 327
    maximumWidth: 327
    minimumHeight: 195
    maximumHeight: 195
    color: Theme.systemChromeHighColor

    // Esc closes the window as the title bar does, as in the message dialog.
    Shortcut {
        sequence: "Esc"
        onActivated: aboutWindow.close()
    }

    AssetPathToImageConverter {
        id: assetPathToImageConverter
    }

    Item {
        id: dialogEntrance

        // The window is the dialog; this unnamed pane holds what a screen reader reads in it.
        Accessible.role: Accessible.Pane
        anchors.fill: parent
        anchors.leftMargin: 15
        anchors.topMargin: 10
        anchors.rightMargin: 15
        anchors.bottomMargin: 15

        ColumnLayout {
            width: parent.width
            spacing: 0

            RowLayout {
                Layout.fillWidth: true
                spacing: 0

                Item {
                    Layout.preferredWidth: 60
                    Layout.preferredHeight: 60

                    Image {
                        objectName: "ApplicationIconImage"
                        anchors.centerIn: parent
                        width: 60
                        height: 60
                        visible: aboutWindow.viewModel.hasIconAsset
                        source: assetPathToImageConverter.convert(aboutWindow.viewModel.iconAssetPath)
                        sourceSize.width: 120
                        sourceSize.height: 120
                        fillMode: Image.PreserveAspectFit
                        smooth: true
                        mipmap: true
                    }

                    PathIcon {
                        objectName: "ApplicationIconGlyph"
                        anchors.centerIn: parent
                        width: 60
                        height: 60
                        visible: !aboutWindow.viewModel.hasIconAsset
                        foreground: Theme.controlStrokeColorDefault
                        geometry: aboutWindow.viewModel.iconGeometry
                    }
                }

                // The name at 32 px where it fits the fixed window; a longer one is set smaller,
                // down to 20 px, and only beyond that ends in an ellipsis.
                // A screen reader reads the name, the version and the notice as one text when
                // the window opens: it passes over single words as labels of controls.
                Label {
                    objectName: "ApplicationNameLabel"
                    Accessible.name: text + "\n" + versionLabel.text + " " + versionText.text + "\n" + noticeLabel.text
                    Layout.fillWidth: true
                    Layout.leftMargin: 15
                    Layout.alignment: Qt.AlignLeft | Qt.AlignVCenter
                    leftPadding: 2
                    topPadding: 0
                    rightPadding: 2
                    bottomPadding: 2
                    text: aboutWindow.viewModel.applicationName
                    color: Theme.textFillColorPrimary
                    font.pixelSize: 32
                    font.weight: Font.Bold
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 20
                    elide: Text.ElideRight
                }
            }

            GridLayout {
                Layout.fillWidth: true
                Layout.topMargin: 10
                columns: 2
                columnSpacing: 0

                Label {
                    id: versionLabel

                    objectName: "VersionLabel"
                    Layout.preferredWidth: 100
                    Accessible.ignored: true
                    text: qsTr("Version:")
                    color: Theme.textFillColorPrimary
                    font.pixelSize: 16
                }

                Text {
                    id: versionText

                    objectName: "VersionText"
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignVCenter
                    clip: true
                    text: aboutWindow.viewModel.versionNumber
                    color: Theme.textFillColorPrimary
                    Accessible.ignored: true
                    font.pixelSize: 16
                }
            }

            Label {
                id: noticeLabel

                objectName: "NoticeLabel"
                Accessible.ignored: true
                Layout.topMargin: 10
                Layout.alignment: Qt.AlignLeft
                leftPadding: 4
                topPadding: 2
                rightPadding: 2
                bottomPadding: 2
                text: qsTr("Made with care for everyday desktop work.")
                color: Theme.textFillColorPrimary
                font.pixelSize: 12
            }

            RegularButton {
                objectName: "CloseButton"
                Layout.topMargin: 20
                Layout.alignment: Qt.AlignRight
                text: qsTr("Close")
                // Return and Enter press it: nothing else in the window takes the focus.
                focus: true
                onClicked: aboutWindow.close()
            }
        }
    }
}
