import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Kestu.Controls.Core
import Kestu.Dialogs.Core
import Kestu.DialogServices

// The layout of the about window: icon and name, the version, a notice line and a Close button.
Window {
    id: aboutWindow

    required property BasicAboutDialogViewModel viewModel

    objectName: "BasicAboutDialogWindow"
    title: qsTr("About Dialog")
    flags: Qt.Dialog
    width: 327
    height: 195
    minimumWidth: 327
    maximumWidth: 327
    minimumHeight: 195
    maximumHeight: 195
    color: Theme.systemChromeHighColor

    AssetPathToImageConverter {
        id: assetPathToImageConverter
    }

    Item {
        id: dialogEntrance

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
                        geometry: IconGeometries.appIconGeometry
                    }
                }

                // A name too long for the fixed window is cut off at its edge.
                Label {
                    objectName: "ApplicationNameLabel"
                    Layout.fillWidth: true
                    Layout.leftMargin: 15
                    clip: true
                    Layout.alignment: Qt.AlignLeft | Qt.AlignVCenter
                    leftPadding: 2
                    topPadding: 0
                    rightPadding: 2
                    bottomPadding: 2
                    text: aboutWindow.viewModel.applicationName
                    color: Theme.textFillColorPrimary
                    font.pixelSize: 32
                    font.weight: Font.Bold
                }
            }

            GridLayout {
                Layout.fillWidth: true
                Layout.topMargin: 10
                columns: 2
                columnSpacing: 0

                Label {
                    Layout.preferredWidth: 100
                    text: qsTr("Version:")
                    color: Theme.textFillColorPrimary
                    font.pixelSize: 16
                }

                Text {
                    objectName: "VersionText"
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignVCenter
                    clip: true
                    text: aboutWindow.viewModel.versionNumber
                    color: Theme.textFillColorPrimary
                    font.pixelSize: 16
                }
            }

            Label {
                objectName: "NoticeLabel"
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
                Accessible.name: text
                Accessible.onPressAction: aboutWindow.close()
                onClicked: aboutWindow.close()
            }
        }
    }
}
