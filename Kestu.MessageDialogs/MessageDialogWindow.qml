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
    color: Theme.solidBackgroundFillColorTertiary
    width: contentWidth
    height: contentHeight
    minimumWidth: contentWidth
    maximumWidth: contentWidth
    minimumHeight: contentHeight
    maximumHeight: contentHeight

    // One of the three glyphs; the dialog's kind shows one of them.
    component DialogGlyph: PathIcon {
        width: 48
        height: 48
        anchors.verticalCenter: parent.verticalCenter
        foreground: Theme.systemChromeGrayColor
    }

    // Esc closes the dialog as the title bar does.
    Shortcut {
        sequence: "Esc"
        onActivated: messageDialogWindow.close()
    }

    Column {
        id: dialogEntrance

        // The window is the dialog; this unnamed pane holds what a screen reader reads in it.
        Accessible.role: Accessible.Pane
        x: 15
        y: 15

        Row {
            height: Math.max(100, implicitHeight)

            DialogGlyph {
                objectName: "ErrorImage"
                visible: messageDialogWindow.dialog.glyph === MessageDialog.ErrorGlyph
                geometry: messageDialogWindow.dialog.errorDialogGeometry
            }

            DialogGlyph {
                objectName: "InformationImage"
                visible: messageDialogWindow.dialog.glyph === MessageDialog.InformationGlyph
                geometry: messageDialogWindow.dialog.informationDialogGeometry
            }

            DialogGlyph {
                objectName: "QuestionImage"
                visible: messageDialogWindow.dialog.glyph === MessageDialog.QuestionGlyph
                geometry: messageDialogWindow.dialog.questionDialogGeometry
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
                    // Messages quote addresses and errors from outside: never markup.
                    textFormat: Text.PlainText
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
