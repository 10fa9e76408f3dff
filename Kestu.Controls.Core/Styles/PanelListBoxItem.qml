import QtQuick
import QtQuick.Templates as T
import Kestu.Controls.Core

// A list-box item inside a PanelListBox: at least minimumHeight (110) high, as wide as the list,
// without padding. Its presenter stays transparent in every state (the card it holds shows hover
// and selection); a click makes it the list's current item and focuses it, so the arrow keys
// move on from there. It tells the list how the focus came, and of pointer presses, so the list
// shows its keyboard focus only.
T.ItemDelegate {
    id: control

    required property int index
    property real minimumHeight: 110

    width: ListView.view ? ListView.view.width : implicitWidth
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: Math.max(minimumHeight, implicitContentHeight + topPadding + bottomPadding)
    padding: 0
    focusPolicy: Qt.ClickFocus
    hoverEnabled: true
    highlighted: ListView.isCurrentItem
    onClicked: ListView.view.currentIndex = index
    onActiveFocusChanged: if (activeFocus)
        (ListView.view as PanelListBox)?.focusArrived(focusReason)

    TapHandler {
        onPressedChanged: if (pressed)
            (control.ListView.view as PanelListBox)?.focusArrived(Qt.MouseFocusReason)
    }

    background: Rectangle {
        objectName: "PART_ContentPresenter"
        color: "#00ffffff"
        border.width: 0
    }
}
