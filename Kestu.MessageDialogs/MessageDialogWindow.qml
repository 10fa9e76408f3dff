import QtQuick
import Kestu.Controls.Core
import Kestu.MessageDialogs

// The layout of MessageDialog: glyph and wrapped message above a right-aligned row of answer
// buttons. The window sizes itself to its content and cannot be resized.
Window {
    id: messageDialogWindow

    required property MessageDialog dialog
    readonly property int contentWidth: dialogEntrance.implicitWidth + 2 * dialogEntrance.x
    readonly property int contentHeight: dialogEntrance.implicitHeight + 2 * dialogEntrance.y

    objectName: "MessageDialog"
    title: messageDialogWindow.dialog.dialogTitle
    flags: Qt.Dialog
    color: Theme.solidBackgroundFillColorTertiary
    width: contentWidth
    height: contentHeight
    minimumWidth: contentWidth
    maximumWidth: contentWidth
    minimumHeight: contentHeight
    maximumHeight: contentHeight

    // Esc closes the dialog as the title bar does.
    Shortcut {
        sequence: "Esc"
        onActivated: messageDialogWindow.close()
    }

    Column {
        id: dialogEntrance

        Accessible.role: Accessible.Dialog
        Accessible.name: messageDialogWindow.title
        x: 15
        y: 15

        Row {
            height: Math.max(100, implicitHeight)

            PathIcon {
                objectName: "ErrorImage"
                width: 48
                height: 48
                anchors.verticalCenter: parent.verticalCenter
                visible: false
                foreground: Theme.systemChromeGrayColor
                geometry: messageDialogWindow.dialog.findResource("ErrorDialogGeometry") ?? null
            }

            PathIcon {
                objectName: "InformationImage"
                width: 48
                height: 48
                anchors.verticalCenter: parent.verticalCenter
                visible: false
                foreground: Theme.systemChromeGrayColor
                geometry: messageDialogWindow.dialog.findResource("InformationDialogGeometry") ?? null
            }

            PathIcon {
                objectName: "QuestionImage"
                width: 48
                height: 48
                anchors.verticalCenter: parent.verticalCenter
                visible: false
                foreground: Theme.systemChromeGrayColor
                geometry: messageDialogWindow.dialog.findResource("QuestionDialogGeometry") ?? null
            }

            // The message with its left margin of 15.
            Item {
                implicitWidth: messageText.x + messageText.width
                implicitHeight: messageText.height
                anchors.verticalCenter: parent.verticalCenter

                Text {
                    id: messageText

                    objectName: "MessageText"
                    x: 15
                    width: 280
                    wrapMode: Text.Wrap
                    font.pixelSize: 14
                    color: Theme.textFillColorPrimary
                    text: messageDialogWindow.dialog.message
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
            }
        }

        Row {
            objectName: "ButtonsPanel"
            anchors.right: parent.right
            topPadding: 20
            // Every button keeps 10 to its left.
            leftPadding: 10
            spacing: 10

            Repeater {
                model: messageDialogWindow.dialog.buttons

                delegate: RegularButton {
                    required property MessageDialogButton modelData

                    objectName: modelData.automationId
                    text: modelData.caption
                    // The default button has the focus, so Return and Enter press it.
                    focus: modelData.isDefault
                    onClicked: modelData.click()
                }
            }
        }
    }
}
