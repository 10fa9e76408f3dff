import QtQuick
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

        // The icon, with the name beside it centred on the icon's height.
        Item {
            id: header

            width: parent.width
            height: Math.max(iconCell.height, nameLabel.height)

            Item {
                id: iconCell

                width: 60
                height: 60
                y: Math.round((header.height - height) / 2)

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
            Text {
                id: nameLabel

                objectName: "ApplicationNameLabel"
                Accessible.role: Accessible.StaticText
                Accessible.name: text + "\n" + versionLabel.text + " " + versionText.text + "\n" + noticeLabel.text
                x: iconCell.width + 15
                y: Math.round((header.height - height) / 2)
                width: parent.width - x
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

        // "Version:" in a column 100 wide, the version in the rest.
        Text {
            id: versionLabel

            objectName: "VersionLabel"
            anchors.top: header.bottom
            anchors.topMargin: 10
            width: 100
            Accessible.ignored: true
            text: qsTr("Version:")
            color: Theme.textFillColorPrimary
            font.pixelSize: 16
        }

        Text {
            id: versionText

            objectName: "VersionText"
            anchors.left: versionLabel.right
            anchors.right: parent.right
            anchors.verticalCenter: versionLabel.verticalCenter
            clip: true
            text: aboutWindow.viewModel.versionNumber
            color: Theme.textFillColorPrimary
            Accessible.ignored: true
            font.pixelSize: 16
        }

        Text {
            id: noticeLabel

            objectName: "NoticeLabel"
            Accessible.ignored: true
            anchors.top: versionLabel.bottom
            anchors.topMargin: 10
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
            anchors.top: noticeLabel.bottom
            anchors.topMargin: 20
            anchors.right: parent.right
            text: qsTr("Close")
            // Return and Enter press it: nothing else in the window takes the focus.
            focus: true
            onClicked: aboutWindow.close()
        }
    }
}
