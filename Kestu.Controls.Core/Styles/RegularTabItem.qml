import QtQuick
import QtQuick.Templates as T
import Kestu.Controls.Core

// "regularTabItem": a 30 high tab in primary text (13; large 16, medium 14, medium winning), in
// every state, disabled included; focus makes it medium weight. The accent bar under the selected
// tab ("PART_SelectedPipe") fades in over 150 ms.
T.TabButton {
    id: control

    // The focus look follows the control's state; a preview may set it.
    property bool focused: activeFocus
    property bool large: false
    property bool medium: false
    property color foreground: Theme.textFillColorPrimary

    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: 30
    leftPadding: 12
    rightPadding: 12
    topPadding: 0
    bottomPadding: 3
    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    font.pixelSize: medium ? 14 : large ? 16 : 13
    font.weight: focused ? Font.Medium : Font.Normal

    background: Rectangle {
        objectName: "PART_LayoutRoot"
        color: "#00ffffff"
        border.color: "#00ffffff"
        border.width: 0

        Rectangle {
            objectName: "PART_SelectedPipe"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.leftMargin: 12
            anchors.rightMargin: 12
            height: 3
            radius: 1.5
            color: control.checked ? Theme.systemAccentColor : "#00ffffff"

            Behavior on color  {
                ColorAnimation {
                    duration: 150
                }
            }
        }
    }

    contentItem: Text {
        text: control.text
        font: control.font
        color: control.foreground
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
}
