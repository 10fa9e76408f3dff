import QtQuick
import QtQuick.Templates as T
import Kestu.Controls.Core

// The keyboard-focus look of a control: an outline in SystemAccentColor, 1.5 wide, that follows
// its parent's shape `outset` away from the parent's edge (outside it when positive, inside when
// negative). Kept apart from the control's own border, it reads as focus, not as the hover or
// selected look. Set `control` to show while that control has keyboard focus (KeyboardFocusShown),
// or bind `visible`.
Rectangle {
    id: ring

    property real outset: 3
    property real targetRadius: 0
    property T.Control control: null

    visible: control !== null && control.activeFocus && keyboardFocus.shown

    objectName: "FocusRing"
    anchors.fill: parent
    anchors.margins: -outset
    radius: Math.max(0, targetRadius + outset)
    color: "#00ffffff"
    border.width: 1.5
    border.color: Theme.systemAccentColor

    KeyboardFocusShown {
        id: keyboardFocus
    }

    Connections {
        function onActiveFocusChanged() {
            if (ring.control.activeFocus)
                keyboardFocus.focusArrived(ring.control.focusReason);
        }

        target: ring.control
    }
}
